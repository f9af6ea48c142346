#pragma once

#include <optional>

#include "home/grid/IsoPrefabFurniture.h"

/// Moves a whole piece by cells of its grid, keeping a floor piece on the grid, and shifts its parts' cells with it.
class IsoGroupMover : public engine::Component {
public:
    engine::Ref<IsoPrefabFurniture> _group;
    IsoNudgeByGrid::IsoSurface surface = IsoNudgeByGrid::IsoSurface::Floor;

    void Left() { TryMoveGroup(-1, 0); }
    void Right() { TryMoveGroup(1, 0); }
    void Up() { TryMoveGroup(0, 1); }
    void Down() { TryMoveGroup(0, -1); }
    void TryMoveGroup(int gridX, int gridY);
    void OnValidate() { _group = Get<IsoPrefabFurniture>(); }

private:
    void OnEnable() override { OnValidate(); }
};

/// Builds a piece's outline collider from its parts' colliders, and centres its pivot on its footprint.
class IsoGroupSetup : public engine::Component {
public:
    using ExtremeMode = IsometricGrid::ExtremeMode;
    enum class GizmoSourceMode { OneChild = 0, TwoChild = 1, FourChild = 2 };
    enum class TwoChildLayout { Vertical = 0, Horizontal = 1 };

    engine::Ref<IsoPrefabFurniture> _group;
    bool hideinfo = true;
    ExtremeMode snapBottomLeft = ExtremeMode::BottomLeft, snapBottomRight = ExtremeMode::BottomRight;
    ExtremeMode snapTopRight = ExtremeMode::TopRight, snapTopLeft = ExtremeMode::TopLeft;
    int sortPivotIndex = 3;
    GizmoSourceMode gizmoSourceMode = GizmoSourceMode::FourChild;
    // These steer only the editor's drawing.
    bool showGizmoCornerPoints = true, showGizmoOutline = true, showGizmoLabels = true;
    engine::Vec2 sortAxis{-0.5f, 1};
    bool showGizmoSortAxis = false, showGizmoGridMinUV = true, showCornerDebug = false;
    float cornerDebugDuration = 2;
    int oneChildIndex = 0;
    TwoChildLayout twoChildLayout = TwoChildLayout::Vertical;
    int twoChildIndexA = 0, twoChildIndexB = 1;

    void PresetFloor();
    void PresetLeftWall();
    void PresetRightWall() { PresetLeftWall(); }

    /// From parts 0 to 3: bottom-left, bottom-right, top-left, top-right.
    void UpdateGroupPolygonCollider();
    void UpdateGroupPolygonCollider1Child();
    void UpdateGroupPolygonCollider2Child();

    std::optional<engine::Vec2> TryGetCenterForMode();
    /// Moves the piece's group of cells to the footprint's centre.
    void MoveCellGroupToGridCenter();
    /// Moves the piece's root, and with it its pivot, to the footprint's centre; the piece's `childTransforms` (all
    /// its children when it names none) stay where they are.
    void MovePivotToGridCenter();
    /// Names the piece after its sprite, and the sprite's object "FurnitureSprite".
    void RenameToSpriteName();

    static engine::Vec2 GetExtremePoint(const engine::PolygonCollider& collider, ExtremeMode mode);

private:
    void OnEnable() override { _group = Get<IsoPrefabFurniture>(); }

    engine::PolygonCollider* PartCollider(int index) const;
    engine::Vec2 CornerOf(int index, ExtremeMode mode) const;
    void SetOutline(engine::Vec2 bottomLeft, engine::Vec2 bottomRight, engine::Vec2 topRight, engine::Vec2 topLeft);
    int PartCount() const { return _group ? int(_group->children.size()) : 0; }
};

/// Nudges its object along the diagonals of a cell of its own scale.
class IsoNudge : public engine::Component {
public:
    engine::Vec2 worldPosition{0}, scale{1};
    engine::Ref<engine::PolygonCollider> polygonCollider2D;
    std::vector<engine::Vec2> worldPoints;

    void MoveIso(float dirX, float dirY);
    void Left(float value) { MoveIso(value, 0); }
    void Right(float value) { MoveIso(value, 0); }
    void Up(float value) { MoveIso(0, value); }
    void Down(float value) { MoveIso(0, value); }
    void OnValidate();
};
