#pragma once

#include "shell/text/UIText.h"

/// Gives text boxes the font and the size limits of the current language. Without an instance, it leaves them alone.
class LocalisationController : public engine::Component {
public:
    /// A size limit that is not set.
    static constexpr float kNoLimit = -1;

    struct FontSwitch {
        StringT::Language lang = StringT::Language::EN;
        /// Font asset names; the same position means the same role in every language.
        std::vector<std::string> fonts;
        float fontSizeMin = kNoLimit, fontSizeMax = kNoLimit;
    };

    static inline engine::Ref<LocalisationController> instance;

    std::vector<FontSwitch> fontSwitches;

    static void Apply(ui::Text& box, float defaultMin = kNoLimit, float defaultMax = kNoLimit);
    static void Apply(float defaultMin, float defaultMax, const std::vector<engine::Ref<ui::Text>>& boxes);
    static void SwitchFont(ui::Text& box);
    static void ApplyFontSize(ui::Text& box, float defaultMin, float defaultMax);
    static const FontSwitch* GetFontSwitch(StringT::Language lang);
    static void ResetText(const std::vector<engine::Ref<UIText>>& texts);

private:
    void Awake() override;
};

/// Writes every group and every bound text of the loaded scenes in the current language.
void RefreshLocalisedTexts();
