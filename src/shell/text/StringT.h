#pragma once

#include <string>

#include "engine/core/Resettable.h"
#include "engine/ports/DeviceLanguage.h"

namespace engine {
class Json;
}

/// A text in all fourteen languages. Used as a string, it is the text of the current language.
struct StringT {
    /// Stored in the save as these numbers, which are also the positions in the settings' list.
    enum class Language { EN, SP, FR, ptBR, RU, CNSimplified, CNTaiwan, JPN, GER, ITA, KOR, VIET, MY, THAI };
    static constexpr int kLanguageCount = 14;

    static inline engine::Resettable<Language> language{Language::EN};

    /// An authoring label, never shown.
    std::string ID;
    std::string EN, SP, FR, ptBR, RU, CNSimplified, CNTaiwan, JPN, GER, ITA, KOR, VIET, MY, THAI;

    StringT() = default;
    explicit StringT(std::string english) : EN(std::move(english)) {}
    static StringT FromJson(const engine::Json& json);

    /// The text in one language; English when there is no translation or no such language.
    const std::string& In(Language wanted) const;
    const std::string& Get() const { return In(*language); }
    const std::string& ToString() const { return Get(); }
    operator const std::string&() const { return Get(); }

    static bool IsKnown(Language candidate) { return int(candidate) >= 0 && int(candidate) < kLanguageCount; }
    /// The language that a new player starts in. Malay is only ever picked in the settings.
    static Language ForDevice(engine::DeviceLanguage device);
    /// The enumerator's name: "ptBR".
    static const char* NameOf(Language named);
};
