#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "shell/content/IsoFurnitureData.h"

class IsoPrefabFurniture;

/// One cell of the bag bar. Pulled upwards, it hands a new copy of its piece to the room, which places it or sends it
/// back; the slot itself never changes the bag.
class IsoBagSlot : public engine::Component, public ui::PressHandler, public ui::DragHandler {
public:
    engine::Ref<ui::RectTransform> iconRectTransform;
    engine::Ref<ui::Image> iconImage;
    engine::Ref<ui::Text> amountText;
    engine::Ref<engine::Object> quantityObject;
    /// Shown in place of the icon while the slot holds nothing.
    engine::Ref<engine::Object> emptyMark;
    float dragOutWorldDistance = 0.3f;
    float dragUpMinDot = 0.75f;
    std::string furnitureGuid;
    engine::Template furniturePrefab;

    bool IsEmpty() const { return _isEmpty; }
    std::string ContentId() const override { return furnitureGuid; }

    void Setup(const std::string& guid, const IsoFurnitureData::Data& def, int amount);
    void Clear();
    void SetAmount(int amount);
    int GetAmount() const { return _amount; }
    void SetButtonOpacity(float alpha);
    void Bob(float delay);
    engine::Vec2 ScreenToWorld(engine::Vec2 screenPos) const;
    void SpawnFurniture(engine::Vec2 screenPos);
    /// Authoring: binds the icon, the count text and the "Quantity" badge from the slot's own children.
    void GetComponentsFromChildren();

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;
    void OnBeginDrag(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnEndDrag(const ui::PointerEvent& event) override;

private:
    void Awake() override;

    int _amount = 0;
    bool _isEmpty = true;
    engine::Ref<engine::Camera> _worldCamera;
    engine::Vec2 _pressWorldPos{0};
    bool _spawned = false, _handlingSpawn = false;
    engine::Ref<IsoPrefabFurniture> _spawnedGroup;
};
