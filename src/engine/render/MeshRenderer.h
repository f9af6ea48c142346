#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Triangles in an object's own units.
struct Mesh {
    std::string name;
    std::vector<Vec2> vertices;
    /// For each vertex, from (0, 0) at the sprite's bottom left to (1, 1).
    std::vector<Vec2> uv;
    /// Three positions in `vertices` for each.
    std::vector<int> triangles;
};

/// Draws a mesh, covered with a sprite or in plain colour.
class MeshRenderer : public Renderer {
public:
    Mesh mesh;
    Sprite sprite;
    Color color = kWhite;
    Material material;

    std::optional<Rect> WorldBounds() const override { return BoundsAround(mesh.vertices, GetObject().LocalToWorld()); }
    float Opacity() const override { return color.a; }
    void Draw(DrawList& list, const Affine& worldToScreen) override;
};

}  // namespace engine
