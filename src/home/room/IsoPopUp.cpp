/*
 * Wires the popup's button to hand its piece to the selection manager, which does the actual
 * return.
 */
#include "home/room/IsoPopUp.h"

#include "engine/core/Log.h"
#include "home/room/IsoSelectionManager.h"
#include "shell/popups/Buttons.h"

void IsoPopUp::Start() {
    if (!isoGroupCenter) isoGroupCenter = GetObject().GetInParent<IsoPrefabFurniture>();
    SetOnClick(keepFurniturebutton, this, [this] { ReturnToBag(); });
}

void IsoPopUp::ReturnToBag() {
    engine::log::Info("[IsoPopUp] ReturnToBag called: {}", isoGroupCenter ? isoGroupCenter->GetObject().name : "null");
    if (!isoGroupCenter || !IsoSelectionManager::Instance) return;
    // Deselecting comes first, so the return runs with the piece no longer selected; the manager's
    // ReturnToBag allows for that.
    IsoSelectionManager::Instance->Deselect(isoGroupCenter.Get());
    IsoSelectionManager::Instance->ReturnToBag(*isoGroupCenter);
}
