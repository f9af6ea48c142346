#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/shop/ShopRolls.h"
#include "shell/popups/GamePopUp.h"
#include "shell/text/UIText.h"

/// One offer of the furniture shop.
class IsoShopFurniture : public engine::Component {
public:
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> costTMP;
    engine::Ref<ui::Button> button;
    bool isBought = false;
    std::string guid;
    StringT boughtLabel{"Bought"};

    std::string ContentId() const override { return guid; }
    void Setup(const IsoFurnitureData::Data& data, std::function<void()> action);
    void ToggleBoughtState(bool state);
    /// An empty cell.
    void ShowNothing();
};

/// A tab of the furniture shop, raised while it is shown.
class IsoShopTabButton : public engine::Component {
public:
    engine::Ref<ui::Button> button;
    engine::Ref<ui::RectTransform> pivot;
    float selectedRaiseY = 10, animDuration = 0.15f;
    engine::Ref<engine::Object> selectedLook;

    void SetSelected(bool selected);
    /// Authoring: puts the tab's children under a new stretched "Pivot", which then rises.
    void BuildPivot();

private:
    void Start() override;
};

/// The furniture shop: four tabs of seven offers each, drawn again every day, bought with gold into the bag.
class IsometricShopManager : public GamePopUp {
public:
    enum class IsoShopTab { Ground, Surface, Props, Wall };
    static constexpr int ListingCount = shop::kListingCount;
    static constexpr double RefreshHours = shop::kRefreshHours;

    engine::Ref<ui::Button> closeButton, currencyButton;
    engine::Ref<ui::Text> currencyTMP;
    engine::Ref<IsoShopTabButton> buttonGround, buttonSurface, buttonProps, buttonWall;
    engine::Ref<ui::Button> refreshTabButton, randomFurnitureButton;
    engine::Ref<ui::Image> randomFurnitureIcon;
    engine::Ref<ui::Text> refreshTimeTMP;
    /// Entry 1 is shown when new offers are due.
    engine::Ref<UIText> uiText;
    std::vector<engine::Ref<IsoShopFurniture>> shopFurnitureList;
    engine::Ref<engine::Object> isoShopFurniture;
    IsoShopTab isoShopTab = IsoShopTab::Ground;

    void Open();
    void Close();
    void SetupTab(IsoShopTab newTab);
    void SwitchTab(IsoShopTab newTab) { SetupTab(newTab); }
    void RefreshListingsForCheat();
    void UpdateGold();
    /// The tab's offers drawn again for a rewarded ad; its random piece stays as it is.
    void RefreshTabListing();
    /// The tab's random piece for a rewarded ad.
    void RandomFurniture();
    void GiveFreeRandomFurniture(std::function<void()> onLootComplete);
    void BuyFurniture(const IsoFurnitureData::Data& entry);
    void GoToCurrency();
    SaveManager::IsoShopTab& GetOrCreateTabSave(IsoShopTab tab);
    bool IsTabExpired(const SaveManager::IsoShopTab& tabSave) const;
    /// Catalogue positions of the pieces that the tab may offer.
    std::vector<int> GetFilteredData(IsoShopTab tab) const;
    std::vector<int> ApplyVersionFilter(IsoShopTab tab) const { return GetFilteredData(tab); }
    std::vector<int> FilterToNewestVersion(IsoShopTab tab) const;
    bool DoesTabListingMatchFilteredPool(const SaveManager::IsoShopTab& tabSave, const std::vector<int>& pool) const {
        return Catalogue() && shop::ListingMatchesPool(tabSave, pool);
    }
    static bool ShouldForceNewestFurnitureForQATest();
    void RollNewListing(IsoShopTab tab, SaveManager::IsoShopTab& tabSave);
    void MarkSlotAsBoughtAndReload(const IsoFurnitureData::Data& entry);
    void UpdateTabSelection(IsoShopTab activeTab);

private:
    void Start() override;

    const IsoFurnitureData* Catalogue() const;
    const IsoFurnitureData::Data* EntryAt(int position) const;
    void ShowOffers(const SaveManager::IsoShopTab& record, size_t poolSize);
    void ShowRandomPiece(const SaveManager::IsoShopTab& record);
    void MarkSlotAsBought(const IsoFurnitureData::Data& entry);
    engine::Routine Countdown(IsoShopTab tab);

    engine::RoutineHandle _countdown;
};
