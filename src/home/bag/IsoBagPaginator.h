#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/content/IsoFurnitureData.h"

class IsoBagSlot;
class IsoBagTabButton;

/// The bag bar of a room: the pieces the player owns and has not placed, a page at a time, filtered by type.
class IsoBagPaginator : public engine::Component {
public:
    using FurnitureType = IsoFurnitureData::Data::FurnitureType;
    struct Item {
        std::string guid;
        const IsoFurnitureData::Data* entry = nullptr;
        int amount = 0;
    };

    static inline engine::Ref<IsoBagPaginator> Instance;

    std::vector<engine::Ref<IsoBagSlot>> slots;
    std::vector<engine::Ref<IsoBagTabButton>> tabButtons;
    engine::Ref<ui::Button> prevButton, nextButton, shopButton;
    engine::Ref<ui::Text> pageLabel;
    engine::Ref<engine::Object> bagObject;
    FurnitureType defaultFilter = FurnitureType::Ground;

    int ItemsPerPage() const { return std::max(int(slots.size()), 1); }
    int TotalPages() const;
    int Page() const { return _page; }
    std::optional<FurnitureType> ActiveFilter() const { return _activeFilter; }
    const std::vector<Item>& Items() const { return _items; }

    void Refresh();
    void SetFilter(FurnitureType type);
    void ClearFilter();
    void SetVisible(bool visible);
    void GoToPage(int page);
    void OnPrev() { GoToPage(_page - 1); }
    void OnNext() { GoToPage(_page + 1); }
    void OnShop();
    void UpdateTabSelection();
    /// Authoring: every slot below the bar, hidden ones too, becomes one of its cells.
    void GetSlotsFromChildren();

private:
    void Awake() override;
    void Start() override;

    void BuildItemList();
    void DrawPage();
    void UpdateNavButtons();

    int _page = 0;
    std::optional<FurnitureType> _activeFilter;
    std::vector<Item> _items;
};
