#pragma once

#include <string_view>

namespace engine {

/// The device languages that are told apart. `Chinese` is Chinese with neither script nor region.
enum class DeviceLanguage {
    Unknown,
    English,
    Spanish,
    French,
    Portuguese,
    Russian,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    German,
    Italian,
    Korean,
    Vietnamese,
    Malay,
    Thai,
};

/// The language of a tag such as "fr", "pt-BR", "zh-Hant" or "zh_CN".
DeviceLanguage LanguageOfTag(std::string_view tag);
/// The enumerator's name: "ChineseSimplified".
std::string_view ToString(DeviceLanguage language);

}  // namespace engine
