/*
 * Each popup closes through its block button, wired in Start; amount, icon and text are filled in
 * separately, and a widget that is not attached is skipped so the rest still works.
 */
#include "services/shop/ShopPopUps.h"

#include "shell/audio/AudioManager.h"
#include "shell/popups/Buttons.h"

void OfferwallReward::Start() {
    SetOnClick(block, this, [this] {
        AudioManager::PlaySFX("select");
        Hide();
    });
}

void OfferwallReward::Show(int goldAmount) {
    if (amountTMP) amountTMP->SetText(std::to_string(goldAmount));
    GetObject().SetActive(true);
}

void InformationPopUp::Start() {
    SetOnClick(block, this, [this] { Hide(); });
}

void InformationPopUp::Populate(const engine::Sprite& iconSprite, const std::string& description) {
    if (icon) icon->SetSprite(iconSprite);
    if (descriptionTMP) descriptionTMP->SetText(description);
}
