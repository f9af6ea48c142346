/*
 * Shows one line of dialogue at a time. ShowText sets the speaker and starts a routine that sizes
 * the panel, waits a frame and hands the message to the typewriter. After that, Update turns each
 * press into either a skip or a request for the next line, asking the guess story before the
 * replay one.
 */
#include "story/screen/DialogTextController.h"

#include "engine/core/Log.h"
#include "engine/scene/Input.h"
#include "engine/ui/Layout.h"
#include "shell/hub/GameManager.h"
#include "shell/text/LocalisationController.h"
#include "story/guess/GuessStoryController.h"
#include "story/replay/StoryController.h"

void DialogTextController::Start() {
    // A line may have been shown before Start runs, and must not be hidden again.
    if (!hasLine_) canvasGroup->alpha = 0;
}

void DialogTextController::Update() {
    if (!started || !engine::Input().PointerWentDown()) return;
    if (typewriter->IsShowingText())
        typewriter->Skip();
    else if (GuessStoryController::instance)
        GuessStoryController::instance->NextDialog();
    else if (StoryController::instance)
        StoryController::instance->NextDialog();
}

void DialogTextController::ShowText(const std::vector<Dialog>& listDialog, int listDialogIndex, int dialogIndex) {
    // An index out of range throws here, before the box has changed.
    const std::string message = listDialog.at(size_t(listDialogIndex)).dialog.at(size_t(dialogIndex)).Get();
    engine::log::Info("ShowText, message: {}, dialogIndex: {}", message, dialogIndex);
    ShowSpeaker();
    LocalisationController::Apply(*nameTMP);
    LocalisationController::Apply(*messageTMP);
    hasLine_ = true;
    if (canvasGroup->alpha == 0) canvasGroup->alpha = 1;
    ForceUpdate(*messageTMP);
    // Ends an earlier line's routine, so that two can't type into the same box.
    _showRoutine.Stop();
    _showRoutine = StartRoutine(Type(message));
}

void DialogTextController::SetTextAndAdjustSize(std::string_view message) const {
    const float height = messageTMP->SetText(message).PreferredHeight() + padding;
    // A text 120 high with padding 50 wants 170; a `maxHeight` of 150 cuts that to 150, and 0 sets
    // no limit.
    panel->SetSize(ui::kVertical, maxHeight > 0 ? std::min(height, maxHeight) : height);
}

void DialogTextController::ForceUpdate(const ui::Text& box) {
    ui::RebuildLayout(box.Rectangle());
    ui::UpdateLayout();
}

void DialogTextController::ShowSpeaker() const {
    if (!GameManager::instance || !GameManager::instance->characterData) return;
    const StringT* name = GameManager::instance->characterData->GetName(characterIndex);
    nameTMP->SetText(name ? name->Get() : "");
}

engine::Routine DialogTextController::Type(std::string message) {
    // Measured with the whole message, so the panel has its final height before typing starts.
    SetTextAndAdjustSize(message);
    typewriter->Hide();
    AWAIT(engine::NextFrame());
    typewriter->ShowText(message);
    started = true;
}
