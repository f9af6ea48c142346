#include "shell/popups/GamePopUp.h"

void GamePopUp::Show() {
    CancelHide();
    baseObject->SetActive(true);
    animator->Play(manner_.openState);
}

void GamePopUp::Hide(std::function<void()> onHidden) {
    if (IsClosing()) return;
    if (IsShown()) animator->Play(manner_.closeState);
    pendingHide_ = After(manner_.hideSeconds, [this, onHidden = std::move(onHidden)] {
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
