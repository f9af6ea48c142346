// The lesson inside the house: the bed that it grants and the drag of it into the room, then the shop button and
// the shop's free random piece.

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "home/bag/IsoBagManager.h"
#include "home/bag/IsoBagPaginator.h"
#include "home/room/IsoSelectionManager.h"
#include "home/shop/IsometricShopManager.h"
#include "home/tutorials/TutorialMasking.h"
#include "home/tutorials/TutorialTownUI.h"
#include "shell/currency/LootController.h"
#include "shell/hub/GameManager.h"
#include "shell/save/SaveManager.h"

namespace {

// Indexed by the numeric value of a FurnitureType, so the order has to follow the enum's. A type
// added there needs a name here, or the log line in SetupBagForTutorial reads past the end.
constexpr const char* kTypeNames[] = {"Ground", "Surface", "Props", "Wall"};

const char* State(bool exists) { return exists ? "OK" : "NULL"; }

// Looked up afresh at each use and null while no such manager exists, so callers test the result
// before they follow it.
IsoSelectionManager* Room() { return IsoSelectionManager::Instance.Get(); }
IsoBagManager* Bag() { return IsoBagManager::Instance.Get(); }

}  // namespace

// The save's flags choose the entry: before the house tip is done nothing happens, with the room
// step done the shop tip is next, and otherwise the room step starts. A player who left between
// placing the piece and visiting the shop therefore resumes at the shop tip.
void TutorialTownUI::SetupRoom() {
    const SaveManager::Data& save = SaveManager::data;
    engine::log::Info("[TutorialTownUI] Step 3: SetupRoom called, tutorialIsoRoom={}",
                      engine::BoolText(save.tutorialIsoRoom));
    if (!save.tutorialTownHome) return;
    if (save.tutorialIsoRoom) return SetupIsoShop();
    // Raised before the tip is scheduled, so the room's controls are already held while the tip
    // waits.
    isRoomTutorialActive_ = true;
    ScheduleTip([this] { StartIsoRoomTutorial(); });
}

// The gate is set again because it is static and may have been lowered by ClearGates while the tip
// was waiting. The bed flag decides only whether the grant runs; the loot popup follows either
// way.
void TutorialTownUI::StartIsoRoomTutorial() {
    isRoomTutorialActive_ = true;
    SendStep("Onboarding_IsoRoom_Started", 14);
    const GameManager* hub = GameManager::instance.Get();
    engine::log::Info(
        "[TutorialTownUI] Step 3: StartIsoRoomTutorial | bedGiven={} | tutorialBedGuid='{}' | "
        "IsoBagManager={} | GameManager={} | lootController={}",
        engine::BoolText(SaveManager::data->tutorialBedGiven), tutorialBedGuid, State(Bag()), State(hub),
        State(hub && hub->lootController));
    if (SaveManager::data->tutorialBedGiven)
        engine::log::Info("[TutorialTownUI] Step 3: bed already given, skipping AddBagItem");
    else
        GiveBed();
    ShowBedLoot();
}

// Clears first and grants afterwards: ClearIsoProgress can empty the furniture bag and would take
// a bed added earlier with it.
void TutorialTownUI::GiveBed() {
    engine::log::Info("[TutorialTownUI] Step 3: StageForRoomTutorial — clearing room, bag, shop");
    if (Room()) Room()->ClearAllPlacedFurniture();
    ClearIsoProgress();
    // A run broken off between this save and the last one finds tutorialBedGiven still false, so
    // the next start clears and grants again.
    SaveManager::SaveGame();
    if (IsoBagPaginator::Instance) IsoBagPaginator::Instance->Refresh();

    if (tutorialBedGuid.empty()) {
        engine::log::Warning("[TutorialTownUI] Step 3: tutorialBedGuid is empty — assign it in the Inspector!");
    } else if (!Bag()) {
        engine::log::Warning("[TutorialTownUI] Step 3: IsoBagManager.Instance is null — cannot give bed!");
    } else {
        Bag()->AddBagItem(tutorialBedGuid, 1, false);
        engine::log::Info("[TutorialTownUI] Step 3: AddBagItem called for guid={}", tutorialBedGuid);
        SendStep("Onboarding_Bed_Granted", 15);
    }
    // Stored even when the grant failed, so that no later start grants a second bed.
    SaveManager::data->tutorialBedGiven = true;
    SaveManager::SaveGame();
}

/// The popup shows on every run of the step, also when the bed was granted before.
void TutorialTownUI::ShowBedLoot() {
    // Without a loot controller there is no popup whose end could lead on, so the drag tip is
    // called directly.
    GameManager* hub = GameManager::instance.Get();
    if (!hub || !hub->lootController) return ShowIsoRoomDragTooltip();
    // Stays default-constructed when no entry is found for the guid; the popup opens all the same,
    // and its callback still leads to the drag tip.
    engine::Sprite icon;
    if (const auto* entry =
            Bag() && Bag()->isoFurnitureData ? Bag()->isoFurnitureData->GetByGuid(tutorialBedGuid) : nullptr)
        icon = entry->icon;
    else if (Bag() && !tutorialBedGuid.empty())
        engine::log::Warning("[TutorialTownUI] Step 3: no IsoFurnitureData def found for guid={}", tutorialBedGuid);
    Hold();
    hub->NewLoot().ShowFurniture(icon, {this, [this] { ShowIsoRoomDragTooltip(); }});
}

void TutorialTownUI::ShowIsoRoomDragTooltip() {
    engine::log::Info("[TutorialTownUI] Step 3: ShowIsoRoomDragTooltip");
    SendStep("Onboarding_BedDrag_Shown", 16);
    isRoomTutorialActive_ = true;
    ShowCanvas(2);
    StartHandLoop();
    // Both subscriptions are keyed by this component, and OnFurniturePlaced removes them by the
    // same key. A piece that goes back to the bag only restarts the hand; a placed one ends the
    // step.
    IsoSelectionManager::OnFurniturePlaced->Add(this, [this] { OnFurniturePlaced(); });
    IsoSelectionManager::OnFurnitureReturnedToBag->Add(this, [this] { OnPlacementFailed(); });
    Animate().Call(kBagDelay, [this] { SetupBagForTutorial(); });
}

/// The bag opens on the bed's tab and page, and the hand sets off from the bed.
void TutorialTownUI::SetupBagForTutorial() {
    engine::log::Info("[TutorialTownUI] Step 3: SetupBagForTutorial, filter={}",
                      kTypeNames[size_t(tutorialBedFilterType)]);
    IsoBagPaginator* bar = IsoBagPaginator::Instance.Get();
    if (!bar) return;
    // The filter is set before Items is read, because the bed's index has to count within the tab
    // that is shown.
    bar->SetFilter(tutorialBedFilterType);
    bar->SetVisible(true);
    const auto& items = bar->Items();
    const auto bed = std::ranges::find(items, tutorialBedGuid, &IsoBagPaginator::Item::guid);
    // Integer division turns the index into a page counted from zero: with 4 items per page, index
    // 3 gives page 0 and index 9 gives page 2. ItemsPerPage must be above zero. When the bed is
    // not in the list, the page stays as it is.
    if (bed != items.end()) bar->GoToPage(int(bed - items.begin()) / bar->ItemsPerPage());
}

// Stopping first cancels the running tweens; a bare StartHandLoop would set a second cycle going
// beside the first, both moving the same hand.
void TutorialTownUI::OnPlacementFailed() {
    engine::log::Info("[TutorialTownUI] Step 3: placement failed — restarting hand loop");
    StopHandLoop();
    StartHandLoop();
}

// The event brings no piece along, so whichever piece is placed completes the step, not just the
// bed. The subscriptions go first, so that a further placement cannot complete it twice.
void TutorialTownUI::OnFurniturePlaced() {
    SendStep("Onboarding_Bed_Placed", 17);
    IsoSelectionManager::OnFurniturePlaced->Remove(this);
    IsoSelectionManager::OnFurnitureReturnedToBag->Remove(this);
    StopHandLoop();
    if (Room()) Room()->Deselect(nullptr);
    // Holds the room still between the end of this step and the shop tip. It comes down again in
    // CompleteIsoShopTutorial, or through AbandonRoomTip when the tip cannot show.
    isIsoInteractionLocked_ = true;
    CompleteIsoRoomTutorial();
}

// The flag is stored before the shop tip is set up, so a session that ends in between does not
// repeat the drag. The room gate stays raised across the change of step.
void TutorialTownUI::CompleteIsoRoomTutorial() {
    engine::log::Info("[TutorialTownUI] Step 3: CompleteIsoRoomTutorial");
    SendStep("Onboarding_IsoRoom_Done", 18);
    Store(SaveManager::data->tutorialIsoRoom);
    HideCanvas();
    SetupIsoShop();
}

void TutorialTownUI::SetupIsoShop() {
    engine::log::Info("[TutorialTownUI] Step 4: SetupIsoShop called, tutorialIsoShop={}",
                      engine::BoolText(SaveManager::data->tutorialIsoShop));
    // With the shop tip done already, the room step's gates have nothing left to wait for.
    if (SaveManager::data->tutorialIsoShop) return AbandonRoomTip();
    // Already up when the room step leads here, but not when SetupRoom comes straight to the shop
    // tip.
    isRoomTutorialActive_ = true;
    if (!Spotlight()) return AbandonRoomTip();
    ScheduleTip([this] { ShowIsoShopTooltip(); });
}

// Runs after a delay, so the target and the spotlight are looked up now and not taken over from
// SetupIsoShop. Each way out without a tip passes through AbandonRoomTip, or the gates would keep
// the room's controls dead.
void TutorialTownUI::ShowIsoShopTooltip() {
    engine::log::Info("[TutorialTownUI] Step 4: ShowIsoShopTooltip");
    SendStep("Onboarding_IsoShop_Shown", 19);
    ui::RectTransform* target = shopSpotlightTarget.Get();
    if (!target && Room() && Room()->furnitureShopButton) target = &Room()->furnitureShopButton->Rectangle();
    if (!target || !Spotlight()) return AbandonRoomTip();
    // Needed for a resumed lesson, where no piece was placed in this session and OnFurniturePlaced
    // has not raised the lock.
    isIsoInteractionLocked_ = true;
    ShowCanvas(3);
    // The target lies on a canvas, not in the world, and the press ends the spotlight once the
    // action has run. A false result means that no spotlight went up, so no press could ever lower
    // the gates.
    if (!Spotlight()->MaskTargetOnCanvas(target, &shopSprite, false, true,
                                         {this, [this] { CompleteIsoShopTutorial(); }}))
        AbandonRoomTip();
}

/// The gates go first: the room's shop button refuses while they are raised.
void TutorialTownUI::CompleteIsoShopTutorial() {
    engine::log::Info("[TutorialTownUI] Step 4: CompleteIsoShopTutorial");
    SendStep("Onboarding_IsoShop_Done", 20);
    // Has to be stored before GoToShop, since SetupIsoRandom shows nothing in the shop while this
    // flag is unset.
    Store(SaveManager::data->tutorialIsoShop);
    isRoomTutorialActive_ = isIsoInteractionLocked_ = false;
    End();
    if (Room()) Room()->GoToShop();
}

// Does nothing until the shop tip is done, and nothing again once the free piece has been claimed.
// The shop is kept for the later steps, which point at its button, ask it for the piece and close
// it.
void TutorialTownUI::SetupIsoRandom(IsometricShopManager* shopManager) {
    const SaveManager::Data& save = SaveManager::data;
    engine::log::Info("[TutorialTownUI] Step 5: SetupIsoRandom called, tutorialIsoRandom={}",
                      engine::BoolText(save.tutorialIsoRandom));
    if (save.tutorialIsoRandom || !save.tutorialIsoShop) return;
    _shopManagerRef = shopManager;
    // Keeps the shop from being closed by its button while the tip is still waiting to show.
    isShopTutorialActive_ = true;
    if (!Spotlight()) return AbandonRoomTip();
    ScheduleTip([this] { ShowIsoRandomTooltip(); });
}

void TutorialTownUI::ShowIsoRandomTooltip() {
    engine::log::Info("[TutorialTownUI] Step 5: ShowIsoRandomTooltip");
    SendStep("Onboarding_RandomTip_Shown", 21);
    IsometricShopManager* shop = _shopManagerRef.Get();
    ui::RectTransform* target = randomSpotlightTarget.Get();
    // The shop's own button serves only while it is active in the hierarchy; a target assigned to
    // the component is taken without that test.
    if (!target && shop && shop->randomFurnitureButton && shop->randomFurnitureButton->GetObject().ActiveInHierarchy())
        target = &shop->randomFurnitureButton->Rectangle();
    // A shop that was closed in the meantime has nothing left to point at.
    if (!target || !Spotlight() || (shop && !shop->IsShown())) return AbandonRoomTip();
    isShopTutorialActive_ = true;
    ShowCanvas(4);
    if (!Spotlight()->MaskTargetOnCanvas(target, &randomSprite, false, true,
                                         {this, [this] { CompleteIsoRandomTutorial(); }}))
        AbandonRoomTip();
}

// The flag is stored and the tip ended before the piece is asked for, so reopening the shop does
// not bring the tip back. If the shop has gone by now, the lesson still counts as finished.
void TutorialTownUI::CompleteIsoRandomTutorial() {
    engine::log::Info("[TutorialTownUI] Step 5: CompleteIsoRandomTutorial");
    SendStep("Onboarding_Random_Done", 22);
    isShopTutorialActive_ = false;
    Store(SaveManager::data->tutorialIsoRandom);
    End();
    if (_shopManagerRef) _shopManagerRef->GiveFreeRandomFurniture([this] { OnRandomLootComplete(); });
}

// Called back by the shop after the loot, so the shop and the bag bar are tested again here. The
// bar goes to the Ground tab whatever piece was drawn.
void TutorialTownUI::OnRandomLootComplete() {
    engine::log::Info("[TutorialTownUI] Step 5: loot complete — closing shop, switching to Ground tab");
    if (_shopManagerRef) _shopManagerRef->Close();
    if (IsoBagPaginator::Instance) IsoBagPaginator::Instance->SetFilter(FurnitureType::Ground);
}
