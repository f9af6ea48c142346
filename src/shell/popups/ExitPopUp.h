#pragma once

#include "engine/ui/Button.h"
#include "shell/popups/GamePopUp.h"

/// The quit confirmation, the last stop of the back key.
class ExitPopUp : public GamePopUp {
public:
    static inline engine::Ref<ExitPopUp> instance;

    engine::Ref<ui::Button> confirmButton, cancelButton;

    ExitPopUp() : GamePopUp({.openState = "Show", .closeState = "Hide"}) {}

    void Open() { Show(); }
    void Close() { Hide(); }
    void OnConfirm();

private:
    void Awake() override { instance = this; }
    void Start() override;
};
