#pragma once

#include <string>

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/town/TownData.h"

/// A building of the town: locked, with its price and a purchase button, or open, with a way in.
class TownUnlock : public engine::Component {
public:
    /// The key of its save record and of its catalogue record.
    std::string ID;
    std::string interiorScene;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<ui::Text> priceTMP;
    engine::Ref<ui::Button> purchaseButton, enterButton;

    std::string ContentId() const override { return ID; }

    std::string GetBuildingSaveID() const;
    const TownData::TownMapBuilding* GetConfiguredBuilding() const;
    int GetBuildingGoldCost() const;
    bool ShouldUnlockByDefaultOnFirstInitialization() const;
    bool IsUnlocked() const;
    void Initialize();
    void PurchasePopUp();
    void PurchaseBuilding();
    void ClosePopUp();
    void ActivateInteractBtn();
    void GoToHome();

private:
    void Start() override;
};
