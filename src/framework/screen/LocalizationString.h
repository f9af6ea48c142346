#pragma once

#include "engine/ports/DeviceLanguage.h"
#include "engine/ui/Text.h"

/// Gives its label a text chosen by the device's language, with the game's name and other words put in.
class LocalizationString : public engine::Component {
public:
    struct LocalizationData {
        engine::DeviceLanguage lang = engine::DeviceLanguage::English;
        std::string textValue;
    };
    struct ReplaceString {
        std::string before, after;
    };

    /// The first is the default, whatever its language.
    std::vector<LocalizationData> mydata;
    std::vector<ReplaceString> replaceStrings;
    engine::Ref<ui::Text> myText, myTMPText;
    bool useTmpText = false;

    /// The text for a device language; none without entries.
    std::optional<std::string> TextFor(engine::DeviceLanguage language) const;

private:
    void Awake() override;
};
