/*
 * Maps a language tag to a DeviceLanguage, and a DeviceLanguage to its name, through one table
 * that both directions scan from the top. Several rows may share a language. Whatever has no row
 * comes out as Unknown.
 */
#include "engine/ports/DeviceLanguage.h"

#include "engine/core/Strings.h"

namespace engine {
namespace {

struct Entry {
    std::string_view tag;
    DeviceLanguage language;
    std::string_view name;
};

using enum DeviceLanguage;

// The first match wins, so the longer tags of a language come first.
constexpr Entry kLanguages[] = {
    {"en", English, "English"},
    {"es", Spanish, "Spanish"},
    {"fr", French, "French"},
    {"pt", Portuguese, "Portuguese"},
    {"ru", Russian, "Russian"},
    {"zh-hans", ChineseSimplified, "ChineseSimplified"},
    {"zh-cn", ChineseSimplified, "ChineseSimplified"},
    {"zh-sg", ChineseSimplified, "ChineseSimplified"},
    {"zh-hant", ChineseTraditional, "ChineseTraditional"},
    {"zh-tw", ChineseTraditional, "ChineseTraditional"},
    {"zh-hk", ChineseTraditional, "ChineseTraditional"},
    {"zh-mo", ChineseTraditional, "ChineseTraditional"},
    {"zh", Chinese, "Chinese"},
    {"ja", Japanese, "Japanese"},
    {"de", German, "German"},
    {"it", Italian, "Italian"},
    {"ko", Korean, "Korean"},
    {"vi", Vietnamese, "Vietnamese"},
    {"ms", Malay, "Malay"},
    {"th", Thai, "Thai"},
};

}  // namespace

DeviceLanguage LanguageOfTag(std::string_view tag) {
    // The tag takes the table's form: "zh_Hant_HK" becomes "zh-hant-hk-". The closing hyphen makes
    // a match end at a whole subtag, so "en" matches but "eng" does not. An empty tag becomes "-"
    // and matches no row.
    const std::string subtags = ReplaceAll(ToLower(tag), "_", "-") + '-';
    for (const Entry& entry : kLanguages)
        if (subtags.starts_with(std::string(entry.tag) + '-')) return entry.language;
    return Unknown;
}

std::string_view ToString(DeviceLanguage language) {
    // Rows that share a language carry the same name, so the first one will do.
    for (const Entry& entry : kLanguages)
        if (entry.language == language) return entry.name;
    return "Unknown";
}

}  // namespace engine
