#pragma once

#include "shell/text/LocalisationController.h"

/// A set of texts that is written again after a change of language.
class LocalisationGroup : public engine::Component {
public:
    std::vector<engine::Ref<UIText>> uiTexts;

    void SwitchLanguage() const { ResetReferencedText(); }
    void ResetReferencedText() const { ResetText(uiTexts); }
    static void ResetText(const std::vector<engine::Ref<UIText>>& texts) { LocalisationController::ResetText(texts); }
};
