/*
 * Runs a popup of cheat sections picked from a dropdown, and shows their results in one text.
 * Awake collects the child sections and deactivates them; Start then adds their names in the same
 * order, so a dropdown index serves directly as an index into the list. Choosing a section clears
 * the old result and disables the previous section first.
 */
#include "qa/popup/CheatsController.h"

#include "engine/core/Log.h"
#include "engine/ports/Device.h"
#include "engine/storage/Preferences.h"
#include "qa/cheats/CheatsManager.h"

namespace VeloFramework::Cheats {
namespace {

constexpr std::string_view kMenuKey = "QA_MENU", kResultPrefix = "Cheat Result: ";

}  // namespace

void CheatsController::Awake() {
    sectionsDropdown->onValueChanged.Add(this, [this](int index) { OnSectionDropdownChanged(index); });
    if (ShowOnMenu) {
        // Restores the switch from the stored key without notifying, so opening the popup doesn't
        // count as a change by the user.
        ShowOnMenu->SetOnWithoutNotify(engine::Prefs().HasKey(kMenuKey));
        ShowOnMenu->onValueChanged.Add(this, [this](bool on) { OnMenuToggleChanged(on); });
    }
    for (CheatsUISection* section : GetObject().GetAllInChildren<CheatsUISection>(true)) {
        sections.emplace_back(section);
        section->onResultChanged = {this, [this](const std::string& result) { OnSectionResultChanged(result); }};
        CheatsManager::OnResultNotifyCheatSystem->Add(
            section, [section](const std::string& result) { section->NotifyResult(result); });
        section->GetObject().SetActive(false);
    }
}

void CheatsController::Start() {
    for (const auto& section : sections) sectionsDropdown->AddOption(section->name);
    // Opens the first section unless one was already chosen; with no sections nothing is opened.
    if (!lastOpenedSection && !sections.empty()) OnSectionDropdownChanged(0);
}

void CheatsController::OnEnable() {
    engine::log::Info("Open");
    OnShow->Invoke();
}

void CheatsController::OnDisable() {
    engine::log::Info("Close");
    OnClose->Invoke();
}

void CheatsController::OnSectionDropdownChanged(int sectionIndex) {
    resultText->SetText(kResultPrefix);
    if (lastOpenedSection) lastOpenedSection->Disable();
    if (sectionIndex < 0 || sectionIndex >= int(sections.size())) return;
    sections[size_t(sectionIndex)]->Enable();
    lastOpenedSection = sections[size_t(sectionIndex)];
}

void CheatsController::OnSectionResultChanged(const std::string& result) {
    resultText->SetText(std::string(kResultPrefix) + result);
}

void CheatsController::OnMenuToggleChanged(bool selection) {
    CheatsManager* manager = CheatsManager::Hub();
    if (selection) {
        // The key's presence is what Awake reads back as the switch state, not its value. It is
        // stored even when there is no manager to show the button.
        engine::Prefs().SetString(kMenuKey, engine::ThisDevice().Info().uniqueId);
        if (manager) manager->ShowButtonInMenu();
    } else {
        engine::Prefs().DeleteKey(kMenuKey);
        if (manager) manager->HideButtonMenu();
    }
}

}  // namespace VeloFramework::Cheats
