#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Resettable.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "home/grid/IsoPrefabFurniture.h"
#include "home/room/CellOccupancy.h"
#include "shell/save/SaveManager.h"

namespace ui {
class Text;
}
class IsoGridVisualizer;

/// The controller of a decoration room: its grids and who holds which cells, the selection and the drag of a piece,
/// pieces taken from and given back to the bag, and the room's saved layout. One per room scene.
class IsoSelectionManager : public engine::Component {
public:
    static constexpr float DragThreshold = 10.0f;

    struct RiderEntry {
        engine::Ref<IsoPrefabFurniture> group;
        engine::Vec2 offsetFromCarrier{0};
    };
    struct GridOccupancyDebugEntry {
        std::string gridName;
        std::vector<std::string> occupiedCells;
    };

    static engine::Ref<IsoSelectionManager> Instance;
    /// A piece has been placed; a piece has gone back to the bag.
    static engine::Resettable<engine::Event<>> OnFurniturePlaced, OnFurnitureReturnedToBag;

    /// Where spawned pieces and smoke go.
    engine::Ref<engine::Object> content;
    engine::Template smokeParticle;
    /// The room's own grids; the floor is among them.
    std::vector<engine::Ref<IsometricSurface>> staticRoomGrids;
    engine::Ref<IsometricSurface> roomSurfaceGrid;
    float snapProximityThreshold = 0.5f;
    float normalObjectDepthMultiplier = 2, normalObjectXDepthInfluenceMultiplier = -0.25f;
    float carrierRiderDepthOffset = 0.05f;
    bool debugInput = false;
    bool showOccupancyDebug = false;
    std::vector<GridOccupancyDebugEntry> occupancyDebugView;
    /// The physics layers that picking sees.
    engine::LayerMask furnitureMask = engine::kAllLayers;
    /// A piece drawn from the bag rides this far above the finger.
    float bagDragYOffset = 0.4f;

    /// The key of this room's saved layout.
    std::string roomName;
    engine::Ref<ui::Button> homeButton, settingsButton, furnitureShopButton, currencyButton;
    engine::Ref<ui::Text> currencyTMP;

    // Registry and rules.
    void RegisterFurniture(IsoPrefabFurniture& group);
    void UnregisterFurniture(IsoPrefabFurniture& group);
    void RegisterSurface(IsometricSurface* surface);
    void UnregisterSurface(IsometricSurface* surface);
    bool RegisterCells(IsoPrefabFurniture& group);
    /// Frees exactly the cells that the piece holds, where it took them.
    void UnregisterCells(IsoPrefabFurniture& group);
    CellOccupancy& GetOccupied(const IsometricGrid& grid, bool isCarpet);
    std::vector<engine::IVec2> GetGroupCells(const IsoPrefabFurniture& group) const;
    bool WouldOverlap(const IsoPrefabFurniture& group, int snappedU, int snappedV);
    static bool IsPointInsideGrid(engine::Vec2 worldPos, IsometricGrid& grid);
    IsometricGrid* FindBestGrid(const IsoPrefabFurniture& group, engine::Vec2 worldPos);
    float GetNormalObjectSortDepth(float worldX, float worldY) const { return DepthRule().Normal({worldX, worldY}); }
    float GetCarrierRiderSortDepth(float carrierSortDepth) const { return DepthRule().Rider(carrierSortDepth); }
    iso::DepthRule DepthRule() const {
        return {normalObjectDepthMultiplier, normalObjectXDepthInfluenceMultiplier, carrierRiderDepthOffset};
    }
    bool HasRiders(const IsoPrefabFurniture& carrier) const;
    void RefreshOccupancyDebugView();
    bool IsSpawningFromBag(const IsoPrefabFurniture& group) const { return _isSpawnedFromBag && _selected == &group; }
    IsoPrefabFurniture* Selected() const { return _selected.Get(); }
    const std::vector<engine::Ref<IsoPrefabFurniture>>& AllFurniture() const { return _allFurniture; }

    // Touch and selection.
    IsoPrefabFurniture* RaycastForGroup(engine::Vec2 screenPos);
    engine::Vec3 ScreenToWorld(engine::Vec2 screenPos) const;
    void Select(IsoPrefabFurniture& target);
    void Deselect(IsoPrefabFurniture* target);
    void CollectAndLiftRiders();
    void MoveRiders(engine::Vec2 carrierDesiredWorld);
    void SnapAndRegisterRiders();
    void ShowGridsForFurniture(const IsoPrefabFurniture& group);
    void HideAllGrids();
    void ReturnToBag(IsoPrefabFurniture& group);
    /// A piece just pulled out of the bag, to follow the finger. False when the room does not take it.
    bool BeginSpawnDrag(IsoPrefabFurniture& group, const std::string& guid, engine::Vec2 screenPos);
    void FinalizeSpawnedFurniture(IsoPrefabFurniture& group);
    void SwitchBagTabToGuid(const std::string& guid);

    // The saved layout.
    void SavePlacedFurniture();
    void LoadPlacedFurniture();
    IsometricGrid* FindGridByGuid(const std::string& guid) const;
    /// What a layout calls the grid: a carrier's top is named after the top and where the carrier stands.
    std::string SavedGuidOf(const IsometricGrid& grid) const;

    // The room's screen.
    void RebuildRegistry();
    void UpdateGold();
    void GoToMain();
    void GoToSetting();
    void GoToShop();
    void GoToCurrency();
    void ClearAllPlacedFurniture();

private:
    struct HeldCells {
        engine::Ref<IsometricGrid> grid;
        bool isCarpet = false;
        std::vector<engine::IVec2> cells;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void HandleTouch(const engine::Touch& touch);
    void OnTouchBegan(const engine::Touch& touch);
    void OnTouchMoved(const engine::Touch& touch);
    void OnTouchEnded(const engine::Touch& touch);
    void Drop(bool onFinalize);
    void Place();
    void ReturnRider(IsoPrefabFurniture& rider);
    void Retire(IsoPrefabFurniture& group);
    void AnimateAway(IsoPrefabFurniture& group);
    IsoPrefabFurniture* CarrierOf(const IsometricGrid* grid) const;
    std::vector<IsoPrefabFurniture*> RidersOf(const IsoPrefabFurniture& carrier) const;
    bool IsOffered(const IsometricSurface& surface, const IsoPrefabFurniture& group, bool onFurniture) const;
    void ShowBag(bool visible) const;
    void RestoreRecord(const SaveManager::IsoPlacedFurniture& record,
                       std::vector<engine::Ref<IsoPrefabFurniture>>& spawned);
    engine::Routine FinalizeStackedSortNextFrame(std::vector<engine::Ref<IsoPrefabFurniture>> spawnedGroups);

    engine::Ref<engine::Camera> _cam;
    engine::Ref<IsoPrefabFurniture> _selected;
    bool _isDragging = false, _justSelected = false, _touchStartedOnObject = false;
    /// The current touch began here, so that its end is ours even where the gate would ignore it.
    bool _tracksTouch = false;
    std::string _activeGridName, _lastTouchPhase, _lastHitObject, _lastHitCollider, _lastHitLayer;
    engine::Vec2 _touchWorldPos{0};
    float _dragDistance = 0;
    bool _lastRaycastHit = false;
    engine::Vec2 _dragOffset{0}, _touchStartScreen{0};
    std::map<const IsometricGrid*, CellOccupancy> _occupiedCells, _carpetOccupiedCells;
    std::vector<engine::Ref<IsometricSurface>> _surfaceGrids;
    std::vector<engine::Ref<IsoPrefabFurniture>> _allFurniture;
    std::map<const IsoPrefabFurniture*, HeldCells> _registeredGroups;
    bool _isSpawnedFromBag = false;
    std::string _spawnGuid;
    std::vector<RiderEntry> _riders;
    std::vector<engine::Ref<IsoGridVisualizer>> _activeVisualizers;
    /// Records whose piece the catalogue no longer has: kept in the save for a later version.
    std::vector<SaveManager::IsoPlacedFurniture> _unknownRecords;
    std::vector<engine::Collider*> _hits;
};
