/*
 * Builds the popup's text from templates in uiText, in two steps: a Setup method picks the
 * template, and Describe fills in the book's name and sets both texts.
 */
#include "shell/popups/RequirementPopUp.h"

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "shell/popups/Buttons.h"
#include "shell/text/LocalisationController.h"

namespace {

// These serve as positions in uiText, so their order must match its entries.
enum Entry { kTitle, kLevelRequirement, kBookRequirement };

}  // namespace

void RequirementPopUp::Start() {
    SetOnClick(closeButton, this, [this] { Close(); });
}

void RequirementPopUp::SetupRequirement(const std::string& bookName, const std::string& levelName) {
    const std::string requirement = TextAt(uiText, kLevelRequirement, "Complete {bookName}'s {levelName} to unlock");
    // Leaves {bookName} for Describe. With the book "Meadow" and the level "Pond", the default
    // text ends as "Complete Meadow's Pond to unlock".
    Describe(engine::ReplaceAll(requirement, "{levelName}", levelName), bookName);
}

void RequirementPopUp::SetupBookRequirement(const std::string& bookName) {
    Describe(TextAt(uiText, kBookRequirement, "Clear {bookName} to unlock"), bookName);
}

void RequirementPopUp::Describe(std::string_view requirement, std::string_view bookName) {
    LocalisationController::Apply(titleTMP->SetText(TextAt(uiText, kTitle, "Locked")));
    LocalisationController::Apply(descriptionTMP->SetText(engine::ReplaceAll(requirement, "{bookName}", bookName)));
}
