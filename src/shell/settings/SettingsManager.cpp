/*
 * Connects the popup's controls to the settings in the save tree. Each toggle goes through `Flip`,
 * which changes the value, saves, and then redraws all three indicators. A language choice updates
 * the live language and both stored copies, saves, and then rewrites the texts on screen. `Start`
 * wires the controls and brings the indicators and the music in line with the stored values.
 */
#include "shell/settings/SettingsManager.h"

#include "engine/core/Log.h"
#include "engine/ports/Device.h"
#include "framework/consent/LegalPages.h"
#include "shell/audio/MusicManager.h"
#include "shell/hub/Absence.h"
#include "shell/hub/GameManager.h"
#include "shell/menu/BookManager.h"
#include "shell/popups/Buttons.h"
#include "shell/save/SaveManager.h"
#include "shell/text/LocalisationController.h"

namespace {

/// Each in its own language, in the order of `StringT::Language`.
constexpr const char* kLanguageNames[StringT::kLanguageCount] = {
    "English", "Español",  "Français", "Português (Brasil)", "Русский",       "中文 (简体)", "中文 (繁體)", "日本語",
    "Deutsch", "Italiano", "한국어",   "Tiếng Việt",         "Bahasa Melayu", "ภาษาไทย"};

// Looked up on each call, so it follows the tree when a load replaces it; a kept reference would
// go on pointing at the old one.
SaveManager::SettingData& Settings() { return SaveManager::data->settingData; }

}  // namespace

void SettingsManager::Start() {
    SetOnClick(closeButton, this, [this] { OnClose(); });
    SetOnClick(toggleMusicButton, this, [this] { ToggleMusic(); });
    SetOnClick(toggleSoundButton, this, [this] { ToggleSound(); });
    SetOnClick(toggleVibrateButton, this, [this] { ToggleVibrate(); });
    UpdateToggle();
    ProcessMusicToggle();
    SetupLanguageDropdown();
}

void SettingsManager::ToggleSound() { Flip(Settings().sound); }

void SettingsManager::ToggleMusic() {
    Flip(Settings().music);
    // Comes after the flip, so the music manager receives the new value.
    ProcessMusicToggle();
}

void SettingsManager::ToggleVibrate() { Flip(Settings().vibrate); }

// `setting` refers into the save tree itself, so the change is already part of what `SaveGame`
// writes.
void SettingsManager::Flip(bool& setting) {
    setting = !setting;
    SaveManager::SaveGame();
    UpdateToggle();
}

void SettingsManager::UpdateToggle() {
    soundToggle->SetActive(Settings().sound);
    musicToggle->SetActive(Settings().music);
    vibrateToggle->SetActive(Settings().vibrate);
}

void SettingsManager::ProcessMusicToggle() { MusicManager::Instance().ApplyMusicSetting(Settings().music); }

void SettingsManager::SetupLanguageDropdown() {
    if (!languageDropdown) return;
    languageDropdown->ClearOptions();
    for (const char* name : kLanguageNames) languageDropdown->AddOption(name);
    // The option's position is the enum's number: GER is 8 and selects the ninth name, "Deutsch".
    // Setting it without notifying keeps the setup from counting as a player's choice.
    languageDropdown->SetValueWithoutNotify(int(Settings().language));
    // Leaves one listener however often this runs; otherwise a single choice would save and
    // refresh several times.
    languageDropdown->onValueChanged.RemoveAll();
    languageDropdown->onValueChanged.Add(this, [this](int index) { OnLanguageChanged(index); });
}

void SettingsManager::OnLanguageChanged(int index) {
    const auto language = StringT::Language(index);
    // Must change before the refresh below, because texts read this value through `StringT::Get`.
    StringT::language = language;
    SaveManager::data->language = language;
    Settings().language = language;
    SaveManager::SaveGame();

    RefreshLocalisedTexts();
    const auto& hub = GameManager::instance;
    if (hub && hub->bookManager) hub->bookManager->UpdatePageSprite();
}

void SettingsManager::SettingCheck() {
    // Both conditions are needed: 23 hours after creation the entry is hidden, and after 25 it
    // shows only if `openCount` is above 0.
    if (promoCodeObj) promoCodeObj->SetActive(TimeSince(SaveManager::data->createdOA).Days() >= 1 && openCount > 0);
}

void SettingsManager::ConfirmSetting() {
    engine::log::Info("Saved Settings");
    SaveManager::SaveGame();
}

void SettingsManager::OpenSupportURL() { engine::log::Info("You hear ringing on the phone"); }

std::string SettingsManager::privacyPolicyURL() { return PrivacyPolicyUrl(); }

void SettingsManager::OpenPrivacyPolicyURL() {
    engine::log::Info("OpenPrivacyPolicyURL");
    const auto open = [] { engine::ThisDevice().OpenUrl(privacyPolicyURL()); };
    // The popup ignores its action, so the page opens once, from the direct call below. If
    // `ShowExitPopup` came to run the action, that call would open it a second time.
    ShowExitPopup({this, open});
    open();
}

void SettingsManager::ShowExitPopup(const engine::Action& /*onConfirm*/) { engine::log::Info("ShowExitPopup"); }
