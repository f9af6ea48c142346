/*
 * Builds an age of up to two digits from button taps, unlocks the OK button while it is above
 * zero, and on acceptance stores it and hides the gate.
 */
#include "framework/consent/AgeGateNumpad.h"

#include "engine/storage/Preferences.h"
#include "framework/consent/AgeEntry.h"
#include "framework/consent/CCPA.h"
#include "shell/popups/Buttons.h"

void AgeGateNumpad::Awake() {
    ageInt = 0;
    // A key of 0 leaves the age at 0, which sets the empty label and locks the OK button.
    SetAgeButton(0);
    for (const auto& button : numPadButtons) SetOnClick(button, this, [this, button] { OnNumberTap(*button); });
    SetOnClick(backButton, this, [this] { OnBackTap(); });
    okButton->onClick.Add(this, [this] { OnAcceptTap(); });
}

void AgeGateNumpad::SetAgeButton(int value) {
    ageInt = AgeAfterKey(ageInt, value);
    ageText->SetText(AgeLabel(ageInt));
    okButton->interactable = ageInt > 0;
}

void AgeGateNumpad::OnNumberTap(const ui::Button& btn) {
    const engine::Ref<ui::Text> label = btn.GetObject().GetInChildren<ui::Text>();
    // The label must hold a digit: std::stoi throws on text without a number.
    SetAgeButton(std::stoi(label->GetText()));
}

void AgeGateNumpad::OnAcceptTap() {
    // Stored as typed, at most 99, so it cannot equal kAgeNeverAsked.
    engine::Prefs().SetInt(CCPA::kAgeKey, ageInt);
    (agegateUI ? *agegateUI : GetObject()).SetActive(false);
}
