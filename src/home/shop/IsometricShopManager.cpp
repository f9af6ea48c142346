/*
 * Runs the furniture shop popup: it keeps the saved record of the current tab up to date, fills
 * the cells and the random piece from it, and shows the time left. SetupTab is the centre of it,
 * reached from opening, tab clicks, purchases, ad refreshes and the random gift, so the view is
 * rebuilt from the record after a change. Records hold catalogue positions, with -1 for an empty
 * slot, and the draws themselves are left to the functions in namespace shop. The handlers that
 * change a record save the game before they call SetupTab.
 */
#include "home/shop/IsometricShopManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "home/bag/IsoBagManager.h"
#include "home/bag/IsoBagTabButton.h"
#include "home/tutorials/TutorialTownUI.h"
#include "qa/panel/CheatPanel.h"
#include "services/prompts/AdsManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/HapticManager.h"
#include "shell/currency/LootController.h"
#include "shell/hub/GameManager.h"
#include "shell/popups/Buttons.h"

namespace {

// The countdown text has no seconds, so one update a minute is enough.
constexpr float kCountdownStepSeconds = 60;
constexpr size_t kDueText = 1;
/// The shop has settled before the lesson offers its random piece.
constexpr float kLessonDelay = 0.3f;

// Time is counted in days here: the shop functions multiply differences by 24 to get hours and add
// 1 to reach the next draw.
double Now() { return SaveManager::GetDateTimeNow(); }

}  // namespace

void IsometricShopManager::Start() {
    const std::pair<engine::Ref<IsoShopTabButton>, IsoShopTab> tabs[] = {{buttonGround, IsoShopTab::Ground},
                                                                         {buttonSurface, IsoShopTab::Surface},
                                                                         {buttonProps, IsoShopTab::Props},
                                                                         {buttonWall, IsoShopTab::Wall}};
    for (const auto& tab : tabs) {
        const IsoShopTab type = tab.second;
        if (tab.first)
            SetOnClick(tab.first->button, this, [this, type] {
                // The lesson state is read at the click, not when the handler is attached, so tabs
                // and the close button work again as soon as the lesson ends.
                if (!TutorialTownUI::IsShopTutorialActive()) SetupTab(type);
            });
    }
    SetOnClick(closeButton, this, [this] {
        if (!TutorialTownUI::IsShopTutorialActive()) Close();
    });
    SetOnClick(currencyButton, this, [this] { GoToCurrency(); });
    SetOnClick(refreshTabButton, this, [this] { RefreshTabListing(); });
    SetOnClick(randomFurnitureButton, this, [this] { RandomFurniture(); });
    if (isoShopFurniture) isoShopFurniture->SetActive(false);
}

// Starts on the Ground tab, whichever tab was shown last.
void IsometricShopManager::Open() {
    Show();
    SetupTab(IsoShopTab::Ground);
    UpdateGold();
    Animate().Call(kLessonDelay, [this] {
        // The popup can be closed during the delay, so its state is checked again before the
        // lesson starts.
        if (IsShown() && TutorialTownUI::instance) TutorialTownUI::instance->SetupIsoRandom(this);
    });
}

// Ends the minute loop along with the popup; SetupTab starts a new one at the next opening.
void IsometricShopManager::Close() {
    _countdown.Stop();
    Hide();
}

void IsometricShopManager::RefreshListingsForCheat() {
    if (IsShown()) SetupTab(isoShopTab);
}

void IsometricShopManager::UpdateGold() {
    if (currencyTMP) currencyTMP->SetText(std::to_string(SaveManager::data->gold));
}

const IsoFurnitureData* IsometricShopManager::Catalogue() const {
    return GameManager::instance ? GameManager::instance->isoFurnitureData : nullptr;
}

// Turns a saved position into a catalogue entry. An empty slot (-1), a position past the end of
// the catalogue and a missing catalogue all give null, so callers need just one check.
const IsoFurnitureData::Data* IsometricShopManager::EntryAt(int position) const {
    const IsoFurnitureData* catalogue = Catalogue();
    if (!catalogue || position < 0 || size_t(position) >= catalogue->data.size()) return nullptr;
    return &catalogue->data[size_t(position)];
}

// Returns the live record inside the save data, so changes made through the reference are what
// SaveGame writes. A tab without a record gets one with seven empty slots.
SaveManager::IsoShopTab& IsometricShopManager::GetOrCreateTabSave(IsoShopTab tab) {
    for (SaveManager::IsoShopTab& record : SaveManager::data->furnitureShopTabs)
        if (record.tabID == int(tab)) return record;
    return SaveManager::data->furnitureShopTabs.emplace_back(
        SaveManager::IsoShopTab{.tabID = int(tab), .ids = std::vector<int>(size_t(ListingCount), -1)});
}

bool IsometricShopManager::IsTabExpired(const SaveManager::IsoShopTab& tabSave) const {
    return shop::IsTabExpired(tabSave, Now());
}

bool IsometricShopManager::ShouldForceNewestFurnitureForQATest() { return engine::App().IsDevelopment(); }

// The tab's number is cast straight to a furniture type, so both enums must keep the same order. A
// forced version wins over the newest-only switch inside PoolOf.
std::vector<int> IsometricShopManager::GetFilteredData(IsoShopTab tab) const {
    if (!Catalogue()) return {};
    return shop::PoolOf(*Catalogue(), IsoFurnitureData::Data::FurnitureType(tab),
                        Pemblenook::CheatsManager::ForcedIsoFurnitureVersionId(),
                        ShouldForceNewestFurnitureForQATest());
}

// Ignores a forced version, unlike GetFilteredData.
std::vector<int> IsometricShopManager::FilterToNewestVersion(IsoShopTab tab) const {
    if (!Catalogue()) return {};
    return shop::PoolOf(*Catalogue(), IsoFurnitureData::Data::FurnitureType(tab), std::nullopt, true);
}

void IsometricShopManager::RollNewListing(IsoShopTab tab, SaveManager::IsoShopTab& tabSave) {
    shop::Roll(tabSave, GetFilteredData(tab), Now(), engine::Random());
    SaveManager::SaveGame();
}

void IsometricShopManager::UpdateTabSelection(IsoShopTab activeTab) {
    const std::pair<engine::Ref<IsoShopTabButton>, IsoShopTab> tabs[] = {{buttonGround, IsoShopTab::Ground},
                                                                         {buttonSurface, IsoShopTab::Surface},
                                                                         {buttonProps, IsoShopTab::Props},
                                                                         {buttonWall, IsoShopTab::Wall}};
    for (const auto& [tab, type] : tabs)
        if (tab) tab->SetSelected(type == activeTab);
}

// The record is renewed first, then padded, shown and given a random piece, because each step
// reads what the one before it left in the record.
void IsometricShopManager::SetupTab(IsoShopTab newTab) {
    isoShopTab = newTab;
    UpdateTabSelection(newTab);
    SaveManager::IsoShopTab& record = GetOrCreateTabSave(newTab);
    const std::vector<int> pool = GetFilteredData(newTab);
    // Normally a listing lives until its day is over, even if the pool has changed since. Only
    // with a forced version or the newest-only switch does a piece outside the pool cause an early
    // draw.
    if (IsTabExpired(record) ||
        ((ShouldForceNewestFurnitureForQATest() || Pemblenook::CheatsManager::ForcedIsoFurnitureVersionId()) &&
         !DoesTabListingMatchFilteredPool(record, pool)))
        RollNewListing(newTab, record);
    // ShowOffers indexes the first seven ids without checking the length, so a shorter saved list
    // is padded: five ids become seven, the last two -1.
    if (record.ids.size() < size_t(ListingCount)) record.ids.resize(size_t(ListingCount), -1);
    engine::log::Info("SetupTab: {}", std::array{"Ground", "Surface", "Props", "Wall"}[size_t(newTab)]);
    ShowOffers(record, pool.size());
    // A new roll leaves -1 here, so the random piece is drawn after the offers and can avoid them.
    // If nothing is left to draw, the id stays -1 and the next SetupTab tries again.
    if (record.randomFurnitureId == -1) {
        const int drawn = shop::DrawRandomPiece(record, pool, engine::Random());
        if (drawn != -1) {
            record.randomFurnitureId = drawn;
            SaveManager::SaveGame();
        }
    }
    ShowRandomPiece(record);
    // The old loop must end first, or two loops for different tabs would write to the same text.
    _countdown.Stop();
    _countdown = StartRoutine(Countdown(newTab));
}

void IsometricShopManager::ShowOffers(const SaveManager::IsoShopTab& record, size_t poolSize) {
    for (size_t i = 0; i < shopFurnitureList.size(); ++i) {
        IsoShopFurniture* cell = shopFurnitureList[i].Get();
        if (!cell) continue;
        cell->GetObject().SetActive(true);
        // The index is tested before the id is read. With a pool of 5, the cells at index 5 and 6
        // are emptied, and so is any cell beyond the seventh.
        const auto* entry = i < std::min(poolSize, size_t(ListingCount)) ? EntryAt(record.ids[i]) : nullptr;
        if (!entry) {
            // Clears the bought state that the previous tab may have left on this cell.
            cell->ToggleBoughtState(false);
            cell->ShowNothing();
            continue;
        }
        // The handler keeps a pointer into the catalogue, not a copy, and MarkSlotAsBought relies
        // on that to work out the position.
        cell->Setup(*entry, [this, entry] { BuyFurniture(*entry); });
        // Purchases are remembered by slot index, not by piece, so the marks mean something only
        // for the current listing.
        cell->ToggleBoughtState(std::ranges::find(record.boughtSlots, int(i)) != record.boughtSlots.end());
    }
}

// Without a valid piece the button is hidden and the icon gets an empty sprite, so no earlier
// picture remains.
void IsometricShopManager::ShowRandomPiece(const SaveManager::IsoShopTab& record) {
    const auto* entry = EntryAt(record.randomFurnitureId);
    if (randomFurnitureButton) randomFurnitureButton->GetObject().SetActive(entry != nullptr);
    if (randomFurnitureIcon) randomFurnitureIcon->SetSprite(entry ? entry->icon : engine::Sprite{});
}

// Looks the record up again on every pass instead of holding a reference across the wait. When the
// time is up it only shows the due text; the new draw waits for the next SetupTab.
engine::Routine IsometricShopManager::Countdown(IsoShopTab tab) {
    for (;;) {
        const auto left = shop::CountdownText(GetOrCreateTabSave(tab), Now());
        if (!left) break;
        if (refreshTimeTMP) refreshTimeTMP->SetText(*left);
        AWAIT(engine::WaitSeconds(kCountdownStepSeconds));
    }
    if (refreshTimeTMP) refreshTimeTMP->SetText(uiText ? TextAt(uiText, kDueText, "Now") : "Now");
}

void IsometricShopManager::RefreshTabListing() {
    if (!AdsManager::instance) return;
    AdsManager::instance->OpenAndStageAdsAction("shop_refresh_tab",
                                                [this] {
                                                    // The tab is read when the ad's action runs, so the
                                                    // refresh applies to the tab selected at that
                                                    // moment.
                                                    SaveManager::IsoShopTab& record = GetOrCreateTabSave(isoShopTab);
                                                    // Roll clears the random piece and its redeemed
                                                    // flag, so both are set aside and put back. The id
                                                    // is still in the record during the roll, which
                                                    // keeps that piece out of the new offers: with piece
                                                    // 12 kept, 12 is not among the seven.
                                                    const int piece = record.randomFurnitureId;
                                                    const bool isRedeemed = record.randomFurnitureRedeemed;
                                                    RollNewListing(isoShopTab, record);
                                                    record.randomFurnitureId = piece;
                                                    record.randomFurnitureRedeemed = isRedeemed;
                                                    // RollNewListing has already saved the record
                                                    // without the random piece, so the restored values
                                                    // need a save of their own.
                                                    SaveManager::SaveGame();
                                                    SetupTab(isoShopTab);
                                                },
                                                {});
}

void IsometricShopManager::RandomFurniture() {
    if (!AdsManager::instance) return;
    AdsManager::instance->OpenAndStageAdsAction("shop_random_furniture", [this] { GiveFreeRandomFurniture({}); }, {});
}

void IsometricShopManager::GiveFreeRandomFurniture(std::function<void()> onLootComplete) {
    SaveManager::IsoShopTab& record = GetOrCreateTabSave(isoShopTab);
    const auto* entry = EntryAt(record.randomFurnitureId);
    if (entry && IsoBagManager::Instance) {
        IsoBagManager::Instance->AddBagItem(entry->guid, 1, !onLootComplete);
        // With a callback the piece is presented as loot and the callback is handed on; without a
        // loot controller it runs at once, so the caller is not left waiting.
        if (onLootComplete && GameManager::instance && GameManager::instance->lootController)
            GameManager::instance->NewLoot().ShowFurniture(entry->icon, {this, onLootComplete});
        else if (onLootComplete)
            onLootComplete();
    }
    // Only the offers on sale are left out of this draw, so the piece just given can come up
    // again.
    record.randomFurnitureId = shop::DrawRandomPiece(record, GetFilteredData(isoShopTab), engine::Random());
    if (record.randomFurnitureId == -1) engine::log::Info("RandomFurniture: no items left to roll");
    SaveManager::SaveGame();
    SetupTab(isoShopTab);
}

void IsometricShopManager::BuyFurniture(const IsoFurnitureData::Data& entry) {
    engine::log::Info("Try Purchase: {}", entry.name.Get());
    // Checked before any gold is taken, so a missing bag cannot cost the player the price.
    if (!IsoBagManager::Instance || !GameManager::instance)
        return engine::log::Info("IsoBagManager instance is null, cannot add furniture to inventory");
    // Gold equal to the price is enough: 100 gold buys a piece for 100.
    if (SaveManager::data->gold < entry.price) {
        HapticManager::Play(HapticManager::Type::Light);
        return GoToCurrency();
    }
    // The gold, the piece and the bought mark reach the disk in one save, so that no kill can part them.
    GameManager::instance->DeductGold(entry.price, false);
    engine::log::Info("Purchase successful: {}", entry.name.Get());
    HapticManager::Play(HapticManager::Type::Heavy);
    IsoBagManager::Instance->AddBagItem(entry.guid, 1, true);
    MarkSlotAsBoughtAndReload(entry);
    UpdateGold();
}

// The save here also covers the gold and the bag item changed just before by BuyFurniture.
void IsometricShopManager::MarkSlotAsBoughtAndReload(const IsoFurnitureData::Data& entry) {
    MarkSlotAsBought(entry);
    SaveManager::SaveGame();
    SetupTab(isoShopTab);
}

void IsometricShopManager::MarkSlotAsBought(const IsoFurnitureData::Data& entry) {
    const IsoFurnitureData* catalogue = Catalogue();
    if (!catalogue) return;
    // Pointer arithmetic gives the position, so the entry must be an element of the catalogue's
    // own array: the address of data[4] gives 4, while a copy would give nonsense.
    const int position = int(&entry - catalogue->data.data());
    SaveManager::IsoShopTab& record = GetOrCreateTabSave(isoShopTab);
    // Marks the first matching slot that is not yet marked and stops there; a piece that is not in
    // the listing changes nothing.
    for (size_t i = 0; i < record.ids.size(); ++i)
        if (record.ids[i] == position && std::ranges::find(record.boughtSlots, int(i)) == record.boughtSlots.end())
            return record.boughtSlots.push_back(int(i));
}

/// Refused while the lesson holds the shop open, also when a purchase finds the gold short.
void IsometricShopManager::GoToCurrency() {
    if (TutorialTownUI::IsShopTutorialActive()) return;
    engine::log::Info("GoToCurrencyShop called");
    if (GameManager::instance) GameManager::instance->GoToCurrencyShop();
}
