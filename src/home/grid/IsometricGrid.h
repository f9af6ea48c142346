#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "home/grid/IsoRules.h"

class IsoPrefabFurniture;

/// A cell grid on a room object or on top of a piece. Its corners follow its object, so a carrier's top moves with it.
class IsometricGrid : public engine::Component {
public:
    /// Which extreme point of a corner marker's outline the corner takes.
    enum class ExtremeMode { Top, Down, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

    bool showInfo = true;
    bool autoCalculate = true;
    /// An authoring reference; nothing at run time reads it.
    engine::Ref<engine::Object> range;
    /// Its identity in saved layouts; unique among the grids of a room. A carrier's top adds where the carrier stands.
    std::string gridGuid;
    engine::Vec2 bottomLeft{0}, topLeft{0}, topRight{0}, bottomRight{0};
    int width = 1, height = 1;
    engine::Vec2 cellWidthVector{0}, cellHeightVector{0};
    float cellWidthSize = 0, cellHeightSize = 0;
    engine::Vec2 gridCenter{0};
    /// Each corner from the object's world position.
    engine::Vec2 offsetBottomLeft{0}, offsetTopLeft{0}, offsetTopRight{0}, offsetBottomRight{0};
    /// Markers that authoring tools place the corners by.
    engine::Ref<engine::PolygonCollider> cornerTop, cornerDown, cornerLeft, cornerRight;
    ExtremeMode cornerTopMode = ExtremeMode::Top, cornerDownMode = ExtremeMode::Down;
    ExtremeMode cornerLeftMode = ExtremeMode::Left, cornerRightMode = ExtremeMode::Right;

    void Calculate();
    /// Keeps the corners where they are now as offsets from the object, for authoring.
    void SetCornersFromCornerColliders();
    /// As last calculated.
    iso::GridFrame Frame() const { return {bottomLeft, cellWidthVector, cellHeightVector, {width, height}}; }
    engine::Vec3 GridPointToWorld(int gx, int gy) const;
    engine::Vec3 CellToWorldCenter(int x, int y) const;
    /// The carrier whose top this is, or null for a grid of the room.
    IsoPrefabFurniture* GetFurnitureInParent() const;

private:
    void Update() override;
};

/// A grid offered to pieces, with the kind of grid it is and, when the list is not empty, the only filters it takes.
class IsometricSurface : public engine::Component {
public:
    engine::Ref<IsometricGrid> surfaceGrid;
    GridType gridType = GridType::Floor;
    std::vector<FurniturePlacementFilter> acceptedFilters;

    bool AcceptsFurniture(FurniturePlacementFilter filter) const;
    /// The whole rule: the list, else the grid's type, for a piece of this filter.
    bool Accepts(FurniturePlacementFilter filter, bool onFurniture) const {
        return iso::SurfaceAccepts(acceptedFilters, gridType, filter, onFurniture);
    }
};
