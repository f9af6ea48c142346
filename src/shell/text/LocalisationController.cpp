/*
 * Looks up the current language in the instance's `fontSwitches` and gives a text box that entry's
 * font, then its size limits. `GetFontSwitch` is the shared lookup and returns null without an
 * instance or an entry, which its callers must handle.
 */
#include "shell/text/LocalisationController.h"

#include "engine/ui/Text.h"
#include "shell/text/LocalisationGroup.h"

namespace {

using FontSwitch = LocalisationController::FontSwitch;

/// The position in `target` of the font that plays the role of `font`; its first when it has none.
size_t RoleOf(const std::string& font, const std::vector<FontSwitch>& switches, const FontSwitch& target) {
    // Searches every language's list, since the box may already carry a font from an earlier
    // language. A font at position 1 in one of them gives 1. The shorter list bounds the loop, so
    // a match is a valid position in `target`.
    for (const FontSwitch& entry : switches)
        for (size_t role = 0; role < std::min(entry.fonts.size(), target.fonts.size()); ++role)
            if (entry.fonts[role] == font) return role;
    return 0;
}

}  // namespace

void LocalisationController::Awake() {
    if (!instance) instance = this;
}

void LocalisationController::Apply(ui::Text& box, float defaultMin, float defaultMax) {
    SwitchFont(box);
    ApplyFontSize(box, defaultMin, defaultMax);
}

void LocalisationController::Apply(float defaultMin, float defaultMax,
                                   const std::vector<engine::Ref<ui::Text>>& boxes) {
    for (const auto& box : boxes)
        if (box) Apply(*box, defaultMin, defaultMax);
}

void LocalisationController::SwitchFont(ui::Text& box) {
    if (*StringT::language == StringT::Language::EN) return;
    const FontSwitch* target = GetFontSwitch(StringT::language);
    // A non-null target implies an instance, and the check for an empty list keeps the fallback
    // position 0 valid.
    if (target && !target->fonts.empty())
        box.SetFont(target->fonts[RoleOf(box.GetFont(), instance->fontSwitches, *target)]);
}

void LocalisationController::ApplyFontSize(ui::Text& box, float defaultMin, float defaultMax) {
    // With neither default given, the box keeps its sizes even when the language has limits, so
    // `UIText::Refresh` changes no size.
    if (!instance || (defaultMin < 0 && defaultMax < 0)) return;
    const FontSwitch* entry = GetFontSwitch(StringT::language);
    // Each end is chosen separately: defaults of 10 and 40 with an entry of 12 and `kNoLimit` give
    // 12 and 40.
    const float min = entry && entry->fontSizeMin >= 0 ? entry->fontSizeMin : defaultMin;
    const float max = entry && entry->fontSizeMax >= 0 ? entry->fontSizeMax : defaultMax;
    if (min >= 0) box.SetFontSizeMin(min);
    if (max >= 0) box.SetFontSizeMax(max);
}

const FontSwitch* LocalisationController::GetFontSwitch(StringT::Language lang) {
    if (!instance) return nullptr;
    const auto found = std::ranges::find(instance->fontSwitches, lang, &FontSwitch::lang);
    return found == instance->fontSwitches.end() ? nullptr : &*found;
}

void LocalisationController::ResetText(const std::vector<engine::Ref<UIText>>& texts) {
    for (const auto& text : texts)
        if (text) text->Refresh();
}

void RefreshLocalisedTexts() {
    for (const LocalisationGroup* group : engine::FindComponents<LocalisationGroup>()) group->SwitchLanguage();
    for (const UIText* text : engine::FindComponents<UIText>()) text->Refresh();
}
