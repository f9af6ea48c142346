#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/town/TownUnlock.h"

/// The town map: its buildings' records in the save, the way into each interior, the gold, and taps on cars.
class TownController : public engine::Component {
public:
    static inline engine::Ref<TownController> instance;

    std::vector<engine::Ref<TownUnlock>> townUnlocks;
    engine::Ref<ui::Button> homeButton, settingsButton, currencyButton;
    engine::Ref<ui::Text> currencyTMP;
    /// Set when an interior has been asked for; the town then asks for no other.
    bool isLeaving = false;

    std::vector<std::string> GetConfiguredTownUnlockIDs() const;
    void UpdateTown();
    void UpdateGold();
    void GoToHome(const std::string& homeName);
    void GoToMain();
    void GoToSetting();
    void GoToCurrency();

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    void InitializeSave();
    void CheckForSaveUpdate();

    std::vector<engine::Collider*> _hits;
};
