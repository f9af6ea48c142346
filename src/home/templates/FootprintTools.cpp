// The authoring operations of footprint parts and their cell quads.
#include "engine/core/Log.h"
#include "home/grid/IsoPrefabFurniture.h"
#include "home/templates/TemplateGeometry.h"

namespace {

using engine::Vec2;
using namespace iso::templates;

/// The mesh in the quad's own space, from points about `centre` in world space.
engine::Mesh ToLocal(engine::Mesh mesh, const engine::Object& quad, Vec2 centre) {
    for (Vec2& vertex : mesh.vertices) vertex = quad.InverseTransformPoint(centre + vertex);
    return mesh;
}

void GiveMesh(engine::Object& quad, engine::Mesh mesh) { quad.GetOrAdd<engine::MeshRenderer>().mesh = std::move(mesh); }

}  // namespace

// Moves the object onto its cell and gives it a mesh of that one cell. Calculate comes first so
// that the centre and both cell vectors reflect the grid's current settings.
void IsoCellQuadFitter::FitToCell() {
    if (!gridCellCalc) return;
    gridCellCalc->Calculate();
    const Vec2 centre = Vec2(gridCellCalc->CellToWorldCenter(cellX, cellY));
    // The object must be in place before ToLocal runs, because the inverse transform depends on
    // its position.
    GetObject().SetPosition(engine::Vec3{centre, 0});
    const std::string name =
        "IsoCellQuad_" + GetObject().name + "_" + std::to_string(cellX) + "x" + std::to_string(cellY);
    GiveMesh(GetObject(), ToLocal(CellQuad(name, gridCellCalc->cellWidthVector, gridCellCalc->cellHeightVector),
                                  GetObject(), centre));
}

// Unlike FitToCell, this leaves the object where it stands and builds the mesh about its current
// position.
void IsoCellQuadFitter::GenerateNewMeshToSize() {
    if (!gridCellCalc) return;
    gridCellCalc->Calculate();
    const std::string name = meshNamePrefix + "Plane_" + std::to_string(sizeX) + "x" + std::to_string(sizeY);
    // Counts the steps from the first cell to the last, so a size of 3 by 2 gives a span of 2 by
    // 1.
    const Vec2 span{float(sizeX - 1), float(sizeY - 1)};
    GiveMesh(GetObject(), ToLocal(BlockQuad(name, span, gridCellCalc->cellWidthVector, gridCellCalc->cellHeightVector),
                                  GetObject(), Vec2(GetObject().Position())));
}

// Takes the size in whole cells, without the subtraction made in GenerateNewMeshToSize, and also
// builds about the object's current position.
void IsoCellQuadFitter::FitToSize() {
    if (!gridCellCalc) return;
    gridCellCalc->Calculate();
    const std::string name = "IsoCellQuad_" + std::to_string(sizeX) + "x" + std::to_string(sizeY);
    GiveMesh(GetObject(), ToLocal(NineSliceQuad(name, {sizeX, sizeY}, gridCellCalc->cellWidthVector,
                                                gridCellCalc->cellHeightVector, borderPixels / textureSize),
                                  GetObject(), Vec2(GetObject().Position())));
}

void IsoCellQuadFitter::PullSizeFromParentFurniture() {
    IsoPrefabFurniture* piece = GetObject().GetInParent<IsoPrefabFurniture>();
    if (!piece) {
        engine::log::Warning("[PullSizeFromParentFurniture] No IsoPrefabFurniture found in parent.");
        return;
    }
    piece->RecalculateGroupBoundsUV();
    // The group's size counts steps between cells, so one is added to get the number of cells: 2
    // steps become a size of 3.
    sizeX = piece->groupSizeCells.x + 1;
    sizeY = piece->groupSizeCells.y + 1;
    engine::log::Info("[PullSizeFromParentFurniture] sizeX:{} sizeY:{} from {}", sizeX, sizeY, piece->GetObject().name);
}

// Moves the object by whole cells and then records the new position.
void IsoNudgeByGrid::MoveGrid(int gridX, int gridY) {
    if (!gridCellCalc) return;
    gridCellCalc->Calculate();
    const IsometricGrid& grid = *gridCellCalc;
    // On the floor both directions follow the cell vectors. On a wall gridX runs against the
    // height vector and gridY goes straight up by the length of the width vector: with a width
    // vector of (3, 4), gridY = 2 rises by 10.
    const Vec2 move =
        surface == IsoSurface::Floor
            ? float(gridX) * grid.cellWidthVector + float(gridY) * grid.cellHeightVector
            : float(gridX) * -grid.cellHeightVector + float(gridY) * Vec2{0, glm::length(grid.cellWidthVector)};
    GetObject().SetPosition(Vec2(GetObject().Position()) + move);
    Record();
}

// Takes the outline from the fitted quad. Without a quad of at least four vertices it returns
// early and the existing outline stays.
void IsoNudgeByGrid::UpdatePolygonCollider() {
    if (!isoCellQuadFitter) return;
    const auto* quad = isoCellQuadFitter->Get<engine::MeshRenderer>();
    if (!quad || quad->mesh.vertices.size() < 4) return;
    std::vector<Vec2> corners;
    // Each corner goes from the quad's space to world space and then into this object's space,
    // since the two objects can have different transforms.
    for (const Vec2& vertex : QuadCorners(quad->mesh))
        corners.push_back(GetObject().InverseTransformPoint(isoCellQuadFitter->GetObject().TransformPoint(vertex)));
    // An outline joins its points in order, so corners out of turn would make its edges cross.
    corners = SortedAroundMean(std::move(corners));
    // The collider is dereferenced on the next line, so one is added if none exists yet.
    if (!Outline()) polygonCollider2D = GetObject().Add<engine::PolygonCollider>();
    Outline()->paths = {corners};
    worldPoints.clear();
    for (const Vec2& corner : corners) worldPoints.push_back(GetObject().TransformPoint(corner));
}

// Looks up only the references that are empty, so those assigned by hand are kept.
void IsoNudgeByGrid::OnValidate() {
    Record();
    if (!polygonCollider2D) polygonCollider2D = Get<engine::PolygonCollider>();
    if (!isoCellQuadFitter) isoCellQuadFitter = Get<IsoCellQuadFitter>();
}

void IsoNudgeByGrid::Record() {
    worldPosition = Vec2(GetObject().Position());
    scale = GetObject().LocalScale();
}
