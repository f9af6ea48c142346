/*
 * Shows the decoration bag as pages of slots with type filters. Refresh rebuilds the filtered list
 * from the save data, clamps the page and redraws, and filter changes end in it too. Turning a
 * page only redraws from the list already built, so a change to the bag needs a Refresh to show.
 */
#include "home/bag/IsoBagPaginator.h"

#include "engine/core/Log.h"
#include "home/bag/IsoBagManager.h"
#include "home/bag/IsoBagSlot.h"
#include "home/bag/IsoBagTabButton.h"
#include "home/room/IsoSelectionManager.h"
#include "home/tutorials/TutorialTownUI.h"
#include "shell/popups/Buttons.h"
#include "shell/save/SaveManager.h"

namespace {

constexpr float kHopStagger = 0.04f;

}  // namespace

void IsoBagPaginator::Awake() {
    if (Instance && Instance != this) return DestroyComponent();
    Instance = this;
}

void IsoBagPaginator::Start() {
    SetOnClick(prevButton, this, [this] { OnPrev(); });
    SetOnClick(nextButton, this, [this] { OnNext(); });
    SetOnClick(shopButton, this, [this] { OnShop(); });
    // Also does the first draw, so the bag opens on the default filter, not on all items.
    SetFilter(defaultFilter);
}

int IsoBagPaginator::TotalPages() const {
    // Rounds up: 17 items at 8 a page give (17 + 7) / 8 = 3. An empty list still counts as one
    // page, which keeps the upper bound of the clamps at 0 or more.
    return _items.empty() ? 1 : (int(_items.size()) + ItemsPerPage() - 1) / ItemsPerPage();
}

void IsoBagPaginator::Refresh() {
    BuildItemList();
    // The list may have shrunk: at 8 a page, going from 17 items to 16 moves page index 2 back to
    // 1.
    _page = std::clamp(_page, 0, TotalPages() - 1);
    DrawPage();
    UpdateNavButtons();
}

void IsoBagPaginator::SetFilter(FurnitureType type) {
    _activeFilter = type;
    // Reset before Refresh draws, since a page of the old filter means nothing in the new list.
    _page = 0;
    UpdateTabSelection();
    Refresh();
}

void IsoBagPaginator::ClearFilter() {
    _activeFilter.reset();
    _page = 0;
    UpdateTabSelection();
    Refresh();
}

void IsoBagPaginator::SetVisible(bool visible) {
    if (bagObject) bagObject->SetActive(visible);
}

void IsoBagPaginator::GoToPage(int page) {
    // A page out of range goes to the nearest end.
    _page = std::clamp(page, 0, TotalPages() - 1);
    DrawPage();
    UpdateNavButtons();
}

void IsoBagPaginator::OnShop() {
    // The click is ignored while the room tutorial runs.
    if (TutorialTownUI::IsRoomTutorialActive()) return;
    if (IsoSelectionManager::Instance) IsoSelectionManager::Instance->GoToShop();
}

void IsoBagPaginator::UpdateTabSelection() {
    // With the filter cleared, the empty optional equals no type, so no tab stays selected.
    for (const auto& tab : tabButtons)
        if (tab) tab->SetSelected(_activeFilter == tab->filterType);
}

void IsoBagPaginator::BuildItemList() {
    _items.clear();
    // The list is already cleared, so without a catalogue the bag shows one page of empty slots.
    if (!IsoBagManager::Instance || !IsoBagManager::Instance->isoFurnitureData) return;
    const IsoFurnitureData& catalogue = *IsoBagManager::Instance->isoFurnitureData;
    for (const SaveManager::IsoFurniture& record : SaveManager::data->furnitureBag) {
        // Used-up records and guids unknown to the catalogue are left out here, so they leave no
        // gaps on a page.
        const auto* entry = record.amount > 0 ? catalogue.GetByGuid(record.guid) : nullptr;
        if (!entry || (_activeFilter && entry->furnitureType != *_activeFilter)) continue;
        _items.push_back({record.guid, entry, record.amount});
    }
}

void IsoBagPaginator::DrawPage() {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        // Page index 2 at 8 a page starts at item 16, so slot 3 shows item 19.
        const size_t item = size_t(_page * ItemsPerPage()) + i;
        if (item < _items.size()) {
            slots[i]->Setup(_items[item].guid, *_items[item].entry, _items[item].amount);
            slots[i]->Bob(float(i) * kHopStagger);
        } else {
            // Slots past the end of the list would otherwise keep what the last page put there.
            slots[i]->Clear();
        }
    }
    // _page counts from 0, the label from 1.
    if (pageLabel) pageLabel->SetText(std::to_string(_page + 1) + " / " + std::to_string(TotalPages()));
}

void IsoBagPaginator::UpdateNavButtons() {
    // On a single page both arrows are hidden.
    if (prevButton) prevButton->GetObject().SetActive(_page > 0);
    if (nextButton) nextButton->GetObject().SetActive(_page < TotalPages() - 1);
}

// The order in which the slots are found is the order in which DrawPage fills them.
void IsoBagPaginator::GetSlotsFromChildren() {
    slots.clear();
    for (IsoBagSlot* slot : GetObject().GetAllInChildren<IsoBagSlot>(true)) slots.emplace_back(slot);
    engine::log::Info("[IsoBagPaginator] Found {} slots from children", slots.size());
}
