/*
 * Ties each language to its JSON name and its text member through one table, which loading, lookup
 * and naming share. `ForDevice` stands apart and maps the device's language to a starting one.
 */
#include "shell/text/StringT.h"

#include "engine/storage/Json.h"

namespace {

struct Field {
    const char* name;
    std::string StringT::*text;
};

// The order must match `Language`, because `FieldOf` uses its number as the index. A forgotten row
// would still compile and leave null pointers at the end.
constexpr Field kFields[StringT::kLanguageCount] = {
    {"EN", &StringT::EN},
    {"SP", &StringT::SP},
    {"FR", &StringT::FR},
    {"ptBR", &StringT::ptBR},
    {"RU", &StringT::RU},
    {"CNSimplified", &StringT::CNSimplified},
    {"CNTaiwan", &StringT::CNTaiwan},
    {"JPN", &StringT::JPN},
    {"GER", &StringT::GER},
    {"ITA", &StringT::ITA},
    {"KOR", &StringT::KOR},
    {"VIET", &StringT::VIET},
    {"MY", &StringT::MY},
    {"THAI", &StringT::THAI},
};

// A number outside the enum, such as 99 cast from a save, gets row 0, English, instead of reading
// past the table.
const Field& FieldOf(StringT::Language language) { return kFields[StringT::IsKnown(language) ? int(language) : 0]; }

}  // namespace

StringT StringT::FromJson(const engine::Json& json) {
    StringT result;
    json.Read("ID", result.ID);
    for (const Field& field : kFields) json.Read(field.name, result.*field.text);
    return result;
}

const std::string& StringT::In(Language wanted) const {
    const std::string& translation = this->*FieldOf(wanted).text;
    // The reference points into this `StringT` and mustn't outlive it.
    return translation.empty() ? EN : translation;
}

const char* StringT::NameOf(Language named) { return FieldOf(named).name; }

StringT::Language StringT::ForDevice(engine::DeviceLanguage device) {
    using enum engine::DeviceLanguage;
    switch (device) {
        case Spanish: return Language::SP;
        case French: return Language::FR;
        case Portuguese: return Language::ptBR;
        case Russian: return Language::RU;
        case ChineseSimplified: return Language::CNSimplified;
        case ChineseTraditional: return Language::CNTaiwan;
        case Japanese: return Language::JPN;
        case German: return Language::GER;
        case Italian: return Language::ITA;
        case Korean: return Language::KOR;
        case Vietnamese: return Language::VIET;
        case Thai: return Language::THAI;
        default: return Language::EN;
    }
}
