// The shop's offer cells and tabs.

#include "home/bag/IsoBagTabButton.h"
#include "home/shop/IsometricShopManager.h"
#include "shell/popups/Buttons.h"

// Switches each part back on because ShowNothing may have hidden it for an earlier listing. The
// bought flag and the button's interactable state are left as they were, which is why ShowOffers
// calls ToggleBoughtState straight afterwards.
void IsoShopFurniture::Setup(const IsoFurnitureData::Data& data, std::function<void()> action) {
    guid = data.guid;
    if (icon) {
        icon->GetObject().SetActive(true);
        icon->SetSprite(data.icon);
    }
    if (costTMP) {
        costTMP->GetObject().SetActive(true);
        costTMP->SetText(std::to_string(data.price));
    }
    if (button) {
        button->GetObject().SetActive(true);
        SetOnClick(button, this, std::move(action));
    }
}

// Has to follow Setup: for a bought piece the label replaces the price that Setup wrote and the
// handler it attached is removed. With false only the flag and the button change, and the text is
// left alone.
void IsoShopFurniture::ToggleBoughtState(bool state) {
    isBought = state;
    if (state && costTMP) costTMP->SetText(boughtLabel.Get());
    if (!button) return;
    button->interactable = !state;
    if (state) button->onClick.RemoveAll();
}

// Hides the parts but not the cell's own object.
void IsoShopFurniture::ShowNothing() {
    guid.clear();
    for (engine::Object* part : {icon ? &icon->GetObject() : nullptr, costTMP ? &costTMP->GetObject() : nullptr,
                                 button ? &button->GetObject() : nullptr})
        if (part) part->SetActive(false);
}

void IsoShopTabButton::Start() {
    if (!button) button = Get<ui::Button>();
}

void IsoShopTabButton::BuildPivot() { pivot = &BuildTabPivot(GetObject()); }

void IsoShopTabButton::SetSelected(bool selected) {
    if (selectedLook) selectedLook->SetActive(selected);
    RaiseTabPivot(*this, pivot, selected, selectedRaiseY, animDuration);
}
