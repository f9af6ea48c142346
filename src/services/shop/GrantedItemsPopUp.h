#pragma once

#include <set>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/content/IsoFurnitureData.h"
#include "shell/text/UIText.h"

/// One card of the granted-items popup: a piece's icon, its name and a "new" badge.
class IsoFurniturePurchaseGroup : public engine::Component {
public:
    engine::Ref<ui::CanvasGroup> canvasGroup;
    engine::Ref<ui::Image> iconImage;
    engine::Ref<ui::Text> nameTMP;
    engine::Ref<engine::Object> newObject;
    engine::Ref<ui::RectTransform> newTransform, rootTransform, nameTransform;
    float enterDuration = 0.22f, enterOffsetY = 22, namePunchScale = 1.05f, newPopScale = 1.18f;

    /// A null piece hides the card.
    void Setup(const IsoFurnitureData::Data* data, bool isNew);
    void SetNewState(bool isNew);
    void PlayEnter(float delay);
};

/// What the mega sticker pack put into the bag, nine cards a page; one button pages on and, on the last page, closes.
class IsoFurniturePurchasePopUp : public engine::Component {
public:
    static constexpr int MaxSpawnGroups = 9;

    engine::Ref<engine::Object> baseObject;
    engine::Ref<ui::CanvasGroup> popupCanvasGroup, contentCanvasGroup;
    engine::Ref<ui::Button> closeButton;
    engine::Ref<ui::Text> closeButtonTMP;
    /// Entry 0 labels the button while pages follow, entry 1 on the last page.
    engine::Ref<UIText> uiText;
    engine::Ref<ui::RectTransform> rootTransform, titleTransform, buttonTransform;
    float popupEnterDuration = 0.24f, popupExitDuration = 0.16f, groupStagger = 0.035f;
    engine::Template purchaseGroupTemplate;
    engine::Ref<ui::RectTransform> purchaseGroupContent;
    std::vector<engine::Ref<IsoFurniturePurchaseGroup>> purchaseGroups;

    void SetupGroups(std::vector<const IsoFurnitureData::Data*> items, std::set<std::string> boughtGuids);
    void Open(std::function<void()> onCloseCallback);
    void OnCloseButtonPressed();
    void Close();
    bool IsShown() const { return baseObject && baseObject->ActiveInHierarchy(); }
    int CurrentPage() const { return currentPage; }
    int TotalPages() const { return totalPages; }

private:
    void Start() override;
    void RenderCurrentPage();
    void RefreshCloseButtonState();
    void HideAllCards();
    std::vector<engine::Ref<IsoFurniturePurchaseGroup>>& Cards();
    void Finish();

    std::vector<engine::Ref<IsoFurniturePurchaseGroup>> spawnedPurchaseGroups;
    std::vector<const IsoFurnitureData::Data*> pagedItems;
    std::set<std::string> pagedBoughtGuids;
    int currentPage = 0, totalPages = 1;
    std::function<void()> onClose;
    bool isClosing_ = false;
};
