/*
 * Fills or empties one cell of the bar and turns an upward pull on it into a piece in the room. A
 * press stores its world position; later drags are measured from there and go to the handler above
 * until one is long and steep enough. Then a copy is spawned and offered to the room's
 * IsoSelectionManager, which finishes it on release. The press state lives in _spawned,
 * _handlingSpawn and _spawnedGroup, which a press on a filled slot resets.
 */
#include "home/bag/IsoBagSlot.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "home/grid/SceneCamera.h"
#include "home/room/IsoSelectionManager.h"

namespace {

constexpr float kHopHeight = 12, kHopSeconds = 0.1f, kEmptyOpacity = 0.5f;
// Below this length a drag has no usable direction, and dividing by it could divide by zero.
constexpr float kStill = 1e-4f;
constexpr engine::Vec2 kUp{0, 1};

std::string NameOf(const engine::Object* object) { return object ? object->name : "null"; }

template <class T>
std::string NameOf(const engine::Ref<T>& part) {
    return NameOf(part ? &part->GetObject() : nullptr);
}

}  // namespace

void IsoBagSlot::Awake() { _worldCamera = SceneCamera(GetObject()); }

void IsoBagSlot::Setup(const std::string& guid, const IsoFurnitureData::Data& def, int amount) {
    furnitureGuid = guid;
    furniturePrefab = def.prefab;
    _isEmpty = false;
    if (emptyMark) emptyMark->SetActive(false);
    if (iconImage) {
        iconImage->GetObject().SetActive(true);
        iconImage->SetSprite(def.icon);
    }
    SetAmount(amount);
    SetButtonOpacity(1);
}

// Dims the icon as well as hiding it; Setup brings the alpha back to 1.
void IsoBagSlot::Clear() {
    furnitureGuid.clear();
    furniturePrefab = {};
    _isEmpty = true;
    _amount = 0;
    if (iconImage) iconImage->GetObject().SetActive(false);
    if (emptyMark) emptyMark->SetActive(true);
    if (amountText) amountText->SetText("");
    if (quantityObject) quantityObject->SetActive(false);
    SetButtonOpacity(kEmptyOpacity);
}

// A single piece shows no number: 1 gives an empty text and a hidden badge, 2 gives "2" and a
// visible one.
void IsoBagSlot::SetAmount(int amount) {
    _amount = amount;
    if (amountText) amountText->SetText(amount < 2 ? "" : std::to_string(amount));
    if (quantityObject) quantityObject->SetActive(amount > 1);
}

void IsoBagSlot::SetButtonOpacity(float alpha) {
    if (iconImage) iconImage->SetAlpha(alpha);
}

// Hops up 12 and back, 0.1 s each way. Any hop still running is cancelled and the icon put back to
// 0 first, so repeated calls never leave it raised.
void IsoBagSlot::Bob(float delay) {
    if (!iconRectTransform) return;
    engine::Object& icon = iconRectTransform->GetObject();
    engine::CancelTweens(icon);
    iconRectTransform->SetAnchoredY(0);
    const engine::Ref<ui::RectTransform> rect = iconRectTransform;
    const auto setY = [rect](float y) {
        if (rect) rect->SetAnchoredY(y);
    };
    Animate(icon)
        .Value(0, kHopHeight, kHopSeconds, setY)
        .SetDelay(delay)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([this, rect, setY] {
            if (rect)
                Animate(rect->GetObject()).Value(kHopHeight, 0, kHopSeconds, setY).SetEase(engine::Ease::InOutSine);
        });
}

// Without a camera the screen position comes back unchanged, and drag distances are then in screen
// units.
engine::Vec2 IsoBagSlot::ScreenToWorld(engine::Vec2 screenPos) const {
    return _worldCamera ? _worldCamera->ScreenToWorldPoint(screenPos) : screenPos;
}

void IsoBagSlot::OnPointerDown(const ui::PointerEvent& event) {
    if (_isEmpty) return;
    _pressWorldPos = ScreenToWorld(event.position);
    _spawnedGroup = nullptr;
    _spawned = _handlingSpawn = false;
}

void IsoBagSlot::OnBeginDrag(const ui::PointerEvent& event) {
    if (!_handlingSpawn) ui::PassUp(GetObject(), &ui::DragHandler::OnBeginDrag, event);
}

void IsoBagSlot::OnEndDrag(const ui::PointerEvent& event) {
    if (!_handlingSpawn) ui::PassUp(GetObject(), &ui::DragHandler::OnEndDrag, event);
}

// With the default limits, a pull of (0.3, 0.4) has length 0.5 and alignment 0.8, so it spawns;
// (0.4, 0.3) is as long but aligns at only 0.6 and goes to the handler above.
void IsoBagSlot::OnDrag(const ui::PointerEvent& event) {
    if (_isEmpty || _spawned) return;
    const engine::Vec2 delta = ScreenToWorld(event.position) - _pressWorldPos;
    const float distance = glm::length(delta);
    const float alignment = distance <= kStill ? 0 : glm::dot(delta / distance, kUp);
    if (distance < dragOutWorldDistance || alignment < dragUpMinDot)
        return ui::PassUp(GetObject(), &ui::DragHandler::OnDrag, event);
    // Stays set after the release, so an end of drag that arrives later is not passed up either.
    _handlingSpawn = true;
    SpawnFurniture(event.position);
}

void IsoBagSlot::SpawnFurniture(engine::Vec2 screenPos) {
    IsoSelectionManager* room = IsoSelectionManager::Instance.Get();
    if (!furniturePrefab || !room) return;
    engine::Object& copy = engine::Instantiate(furniturePrefab, room->content.Get());
    copy.SetPosition(engine::Vec3{ScreenToWorld(screenPos), 0});
    auto* group = copy.Get<IsoPrefabFurniture>();
    if (!group) return copy.Destroy();
    _spawnedGroup = group;
    // Set before the room answers: after a refusal it still blocks a second copy during the same
    // press, while the null _spawnedGroup leaves OnPointerUp nothing to finalize.
    _spawned = true;
    // A piece that the room does not take would stand in it unregistered and unsaved: it goes at once.
    if (!room->BeginSpawnDrag(*group, furnitureGuid, screenPos)) {
        copy.Destroy();
        _spawnedGroup = nullptr;
    }
}

void IsoBagSlot::OnPointerUp(const ui::PointerEvent& /*event*/) {
    if (_spawned && _spawnedGroup && IsoSelectionManager::Instance)
        IsoSelectionManager::Instance->FinalizeSpawnedFurniture(*_spawnedGroup);
    _spawnedGroup = nullptr;
    _spawned = false;
}

// The icon image must already be assigned, as its rect is derived from it. The button is looked up
// for the log line alone.
void IsoBagSlot::GetComponentsFromChildren() {
    if (iconImage) iconRectTransform = &ui::RectOf(iconImage->GetObject());
    amountText = GetObject().GetInChildren<ui::Text>(true);
    quantityObject = GetObject().Find("Quantity");
    const auto* button = GetObject().GetInChildren<ui::Button>(true);
    engine::log::Info("[IsoBagSlot] Found — button:{}, icon:{}, amountText:{}, quantityObject:{}",
                      NameOf(button ? &button->GetObject() : nullptr), NameOf(iconImage), NameOf(amountText),
                      NameOf(quantityObject.Get()));
}
