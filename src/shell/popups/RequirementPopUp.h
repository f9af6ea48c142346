#pragma once

#include "engine/ui/Button.h"
#include "shell/popups/GamePopUp.h"
#include "shell/text/UIText.h"

/// Tells the player what must be finished before a book or the town opens.
class RequirementPopUp : public GamePopUp {
public:
    engine::Ref<ui::Button> closeButton;
    engine::Ref<ui::Text> titleTMP, descriptionTMP;
    /// The title, the level requirement and the book requirement.
    engine::Ref<UIText> uiText;

    void SetupRequirement(const std::string& bookName, const std::string& levelName);
    void SetupBookRequirement(const std::string& bookName);
    void Open() { Show(); }
    void Close() { Hide(); }

private:
    void Start() override;
    void Describe(std::string_view requirement, std::string_view bookName);
};
