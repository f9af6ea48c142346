/*
 * Turns the cheat server's JSON into records. A reply read through ParseData must be an object,
 * while ReadReplyObject gives nothing for a text it cannot use, so its callers need no exception
 * handling for that case. The bundle holds the cheat as JSON text inside the JSON, so it takes a
 * second parse to become a cheat.
 */
#include "qa/cheats/CheatDefinition.h"

namespace VeloFramework::Cheats {

using engine::Json;

CheatDefinition::cheat CheatDefinition::cheat::FromJson(const Json& json) {
    if (!json.IsObject()) json.Fail("expected an object");
    cheat remote;
    json.Read("Variables", remote.Variables);
    json.Read("Methods", remote.Methods);
    return remote;
}

CheatDefinition::CheatResponse CheatDefinition::CheatResponse::FromJson(const Json& json) {
    if (!json.IsObject()) json.Fail("expected an object");
    CheatResponse response;
    json.Read("success", response.success);
    json.Read("code", response.code);
    json.Read("message", response.message);
    json.Read("insertId", response.insertId);
    json.Read("bundle", response.bundle);
    return response;
}

CheatDefinition::CheatResponse CheatDefinition::CheatResponseParser::ParseData(std::string_view text) {
    return Json::Parse(text, "cheat server reply").As<CheatResponse>();
}

std::optional<Json> ReadReplyObject(std::string_view text, std::string_view source) {
    std::optional<Json> json = Json::TryParse(text, source);
    // Valid JSON of another kind is dropped too: "[1]" parses but gives nothing.
    if (json && !json->IsObject()) json.reset();
    return json;
}

}  // namespace VeloFramework::Cheats
