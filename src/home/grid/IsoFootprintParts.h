#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"

class IsometricGrid;

/// The whole cell that a footprint part stands on, kept in step as its piece moves. The authoring operations below
/// build the quad that draws that cell, or a block of cells, over the reference grid.
class IsoCellQuadFitter : public engine::Component {
public:
    static constexpr float borderPixels = 32.0f, textureSize = 256.0f;
    static constexpr const char* meshSavePath = "Assets/Common/Scripts/Isometric/Meshes";

    engine::Ref<IsometricGrid> gridCellCalc;
    int cellX = 0, cellY = 0;
    int sizeX = 1, sizeY = 1;
    std::string objSavePath = meshSavePath;
    std::string meshNamePrefix = "F_";

    // Authoring: each gives the quad's mesh renderer a new mesh.
    /// Centres the quad on cell (cellX, cellY) and fits it to that cell.
    void FitToCell();
    /// A plain quad of (sizeX - 1) by (sizeY - 1) cells about the quad's centre.
    void GenerateNewMeshToSize();
    /// A nine-slice quad of sizeX by sizeY cells, whose border cells show the texture's frame.
    void FitToSize();
    /// Takes the size from the footprint of the piece above it.
    void PullSizeFromParentFurniture();
    /// Meshes are editor assets; the running game keeps them in memory only.
    void SaveMeshAsset() {}
};

/// One part of a piece's footprint: its collider's points are where the piece stands. The authoring operations nudge
/// it by cells of its reference grid and derive its collider from its cell quad.
class IsoNudgeByGrid : public engine::Component {
public:
    enum class IsoSurface { Floor = 0, LeftWall = 1, RightWall = 2 };

    engine::Vec2 worldPosition{0}, scale{1};
    /// The collider on this object when not set.
    engine::Ref<engine::PolygonCollider> polygonCollider2D;
    /// The collider's corners in world space, as the last rebuild left them.
    std::vector<engine::Vec2> worldPoints;
    engine::Ref<IsometricGrid> gridCellCalc;
    engine::Ref<IsoCellQuadFitter> isoCellQuadFitter;
    IsoSurface surface = IsoSurface::Floor;

    engine::PolygonCollider* Outline() const {
        return polygonCollider2D ? polygonCollider2D.Get() : Get<engine::PolygonCollider>();
    }

    // Authoring.
    void Left() { MoveGrid(-1, 0); }
    void Right() { MoveGrid(1, 0); }
    void Up() { MoveGrid(0, 1); }
    void Down() { MoveGrid(0, -1); }
    void MoveGrid(int gridX, int gridY);
    /// The collider from the corners of the cell quad's mesh.
    void UpdatePolygonCollider();
    /// Records the placement and fills missing references from its own object.
    void OnValidate();

private:
    void Record();
};
