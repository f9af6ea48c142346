#include "shell/popups/ExitPopUp.h"

#include "engine/scene/Application.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/Buttons.h"

void ExitPopUp::Start() {
    SetOnClick(confirmButton, this, [this] { OnConfirm(); });
    SetOnClick(cancelButton, this, [this] { Close(); });
}

void ExitPopUp::OnConfirm() {
    if (IsClosing()) return;  // the player has chosen to stay, and the button is fading from sight
    AudioManager::PlaySFX("select");
    engine::App().Quit();
}
