/*
 * Turns a mesh's index list into screen triangles, all in one tint, for the draw list.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::Draw(DrawList& list, const Affine& worldToScreen) {
    if (color.a <= 0) return;
    const Affine toScreen = worldToScreen * GetObject().LocalToWorld();
    const Patch& frame = sprite.Data().frame;
    const Pixel pixel = Premultiply(color);
    const auto corner = [&](std::size_t position) {
        const int index = mesh.triangles[position];
        const Vec2 uv = sprite ? glm::mix(frame.uv.min, frame.uv.max, mesh.uv.at(index)) : Vec2(0);
        return Vertex{toScreen.Apply(mesh.vertices.at(index)), uv, pixel};
    };
    // Adding 2 to `i`, rather than taking it from the size, keeps an empty mesh from wrapping
    // round. Of 7 indices, the seventh is ignored.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        list.AddTriangle(frame.texture.get(), corner(i), corner(i + 1), corner(i + 2));
}

}  // namespace engine
