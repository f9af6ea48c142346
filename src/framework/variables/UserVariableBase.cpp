/*
 * Converts lists of stored ids and values to and from JSON text. Reading ignores the case of
 * member names and unknown members, but one JSON error discards the whole list. Writing puts
 * readable ids into one form, so a text that is read and written back can change in form.
 */
#include "framework/variables/UserVariableBase.h"

#include "engine/core/Strings.h"

namespace Velomark::VeloFramework {
namespace {

using engine::Json;

UserVariableBase ReadPair(const Json& json) {
    UserVariableBase pair;
    for (const auto& [name, member] : json.Members()) {
        // A null leaves the field as constructed, so a null value stays none, which is not the
        // same as an empty text.
        if (member.IsNull()) continue;
        if (engine::EqualsIgnoreCase(name, "value")) pair.value = member.AsString();
        if (engine::EqualsIgnoreCase(name, "IdVariable")) pair.idVariable = member.AsString();
    }
    return pair;
}

}  // namespace

std::string WriteValuePairs(const std::vector<UserVariableBase>& pairs) {
    Json list = Json::Array();
    for (const UserVariableBase& pair : pairs) {
        // An id that is no GUID is written as it stands, not dropped.
        const auto id = engine::Guid::Parse(pair.idVariable);
        list.Add(Json::Object({{"value", pair.value ? Json(*pair.value) : Json()},
                               {"IdVariable", id ? id->ToString() : pair.idVariable}}));
    }
    // The stored form also escapes the three line breaks beyond ASCII.
    std::string text = engine::ReplaceAll(list.Dump(), "\u0085", "\\u0085");
    text = engine::ReplaceAll(text, "\u2028", "\\u2028");
    return engine::ReplaceAll(text, "\u2029", "\\u2029");
}

std::optional<std::vector<UserVariableBase>> ReadValuePairs(std::string_view text) {
    try {
        std::vector<UserVariableBase> pairs;
        const Json list = Json::Parse(text);
        // The text "null" counts as an empty list, not as a failure.
        if (list.IsNull()) return pairs;
        for (const Json& item : list.Items()) pairs.push_back(ReadPair(item));
        return pairs;
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace Velomark::VeloFramework
