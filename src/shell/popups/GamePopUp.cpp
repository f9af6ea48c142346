/*
 * Opens and closes a popup around one timer, pendingHide_, which marks a closing under way and
 * switches baseObject off when it runs out.
 */
#include "shell/popups/GamePopUp.h"

#include "shell/audio/AudioManager.h"

void GamePopUp::Show() {
    // Otherwise the timer of an earlier Hide would switch off the popup just opened.
    CancelHide();
    if (!manner_.isSilent) AudioManager::PlaySFX("select");
    baseObject->SetActive(true);
    animator->Play(manner_.openState);
}

void GamePopUp::Hide(std::function<void()> onHidden) {
    if (IsClosing()) return;
    if (!manner_.isSilent) AudioManager::PlaySFX("deselect");
    if (IsShown()) animator->Play(manner_.closeState);
    pendingHide_ = After(manner_.hideSeconds, [this, onHidden = std::move(onHidden)] {
        // Cleared before onHidden runs, so that the callback may call Hide again without being
        // refused.
        pendingHide_ = nullptr;
        baseObject->SetActive(false);
        if (onHidden) onHidden();
    });
}

void GamePopUp::HideAtOnce() {
    CancelHide();
    baseObject->SetActive(false);
}

void GamePopUp::CancelHide() {
    if (pendingHide_) pendingHide_->Cancel();
}
