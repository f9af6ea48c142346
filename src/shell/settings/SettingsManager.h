#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "shell/popups/GamePopUp.h"

/// The settings popup: sound, music, vibration and the language. Each change is saved at once.
class SettingsManager : public GamePopUp {
public:
    static inline engine::Ref<SettingsManager> instance;

    engine::Ref<ui::Button> closeButton, toggleSoundButton, toggleMusicButton, toggleVibrateButton;
    /// The scene binds these two.
    engine::Ref<ui::Button> supportButton, privacyPolicyButton;
    /// Each shows while its setting is on.
    engine::Ref<engine::Object> soundToggle, musicToggle, vibrateToggle;
    engine::Ref<ui::Dropdown> languageDropdown;
    /// The entry to redeem codes.
    engine::Ref<engine::Object> promoCodeObj;
    /// For a question before a link leaves the game, which is not asked at present.
    engine::Ref<engine::Object> exitingAppPopUp;
    engine::Ref<ui::Button> confirmExitAppBtn;
    int openCount = 0;

    static std::string privacyPolicyURL();

    void OnOpen() { Show(); }
    void OnClose() { Hide(); }

    void ToggleSound();
    void ToggleMusic();
    void ToggleVibrate();
    void UpdateToggle();
    void ProcessMusicToggle();

    void SetupLanguageDropdown();
    /// `index` is a `StringT::Language`.
    void OnLanguageChanged(int index);

    /// Offers redeem codes from the player's second day on.
    void SettingCheck();
    void ConfirmSetting();
    void OpenSupportURL();
    void OpenPrivacyPolicyURL();
    /// Only logs: nothing is shown, and `onConfirm` never runs.
    void ShowExitPopup(const engine::Action& onConfirm);

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Flip(bool& setting);
};
