#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "home/grid/IsoFootprintParts.h"
#include "home/grid/IsometricGrid.h"

/// A decoration piece in a room: its footprint on the grid it stands on, its snapping and its depth. The room's
/// `IsoSelectionManager` registers it when it starts and moves it.
class IsoPopUp;

class IsoPrefabFurniture : public engine::Component {
public:
    /// Shows authoring details; nothing at run time reads it.
    bool showInfo = true;
    /// Plays "Pop" when the piece lands or is restored.
    engine::Ref<engine::Animator> animator;
    /// The footprint overlay, shown while the piece is selected.
    engine::Ref<engine::Object> range;
    /// The outline of the whole piece, for the authoring tools.
    engine::Ref<engine::PolygonCollider> polygonCollider2D;
    std::vector<engine::Ref<IsoNudgeByGrid>> children;
    /// Authoring data: what the tools re-centre the piece's pivot under.
    std::vector<engine::Ref<engine::Object>> childTransforms;
    std::string furnitureGuid;
    engine::Ref<IsometricGrid> gridCellCalc;
    FurniturePlacementFilter placementFilter = FurniturePlacementFilter::Floor;
    engine::Vec2 gridMinUV{0}, gridMaxUV{0};
    engine::IVec2 groupSizeCells{0}, groupSizePoints{0};
    engine::Vec2 groupCenterWorld{0};
    /// Authoring data: the group of the footprint's cells.
    engine::Ref<engine::Object> totalCellGroup;
    engine::IVec2 cellAtDragStart{0};
    bool isOnSurface = false;
    /// Its own top, for a piece that carries others.
    engine::Ref<IsometricSurface> isoSurfaceGrid;
    /// The highlight shown while selected.
    engine::Ref<engine::Object> selected;
    /// Template references that the run time leaves alone; the authoring tools name the piece after its sprite.
    engine::Ref<engine::SortingGroup> furnitureSortingGroup;
    engine::Ref<engine::SpriteRenderer> furnitureSpriteRenderer;
    engine::Ref<engine::SortingGroup> selectSortingGroup;
    engine::Ref<IsoPopUp> isoPopUp;
    engine::Ref<engine::Object> isoPivot;
    /// What draws the piece, when its depth among the riders of one carrier must be told apart.
    engine::Ref<engine::Object> picture;
    /// Skips the depth step of its start once; the layout's restore sets it.
    bool suppressStartSort = false;
    bool useManualGroupSize = false;
    /// In grid points, one more than cells.
    engine::IVec2 manualGroupSize{1, 1};

    std::string ContentId() const override { return furnitureGuid; }
    bool IsCarpet() const { return placementFilter == FurniturePlacementFilter::Carpet; }
    iso::Footprint Footprint() const { return {gridMinUV, gridMaxUV, groupSizeCells}; }
    engine::IVec2 OriginCell() const { return Footprint().Origin(); }
    /// The grid of its own top, or null.
    IsometricGrid* TopGrid() const { return isoSurfaceGrid ? isoSurfaceGrid->surfaceGrid.Get() : nullptr; }

    bool AllowsGridType(GridType gridType, bool onFurniture) const {
        return iso::AllowsGridType(placementFilter, gridType, onFurniture);
    }
    /// The footprint on `gridCellCalc` from where the parts are now; false, changing nothing, when there is none.
    bool RecalculateGroupBoundsUV();
    bool AllCornersInsideGrid() const;
    engine::Vec3 ClampedSnappedWorldPos() const;
    void SnapToGrid();
    void SyncChildrenCellIndices();
    void CacheCellAtDragStart();
    /// Follows a finger: snapped from cell to cell wherever it fits, drawn at the depth of where it is.
    void SetWorldPosition(engine::Vec3 worldPos, bool onSurface, const IsoPrefabFurniture* surfaceParent);
    float CalculateSortOrder() const;
    float CalculateStackedSortOrder(const IsoPrefabFurniture& parent) const;
    /// Writes the depth into z; a carpet keeps its own.
    void ApplySortingOrder(float gridPointY, bool onSurface);
    void SetActiveGrid(IsometricGrid* grid) { gridCellCalc = grid; }
    void OnSelected();
    void OnDeselected();
    void SetRangeToggle(bool state);
    void AnimatePop();
    void ApplyRangeShaderGrid();
    void ApplyRangeShaderGridInternal(int gridX, int gridY);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::vector<engine::Vec2> PartPoints() const;
    void BreakRiderTie();

    bool hasRangeMaterial_ = false;
    float selectedDepth_ = 0;
};
