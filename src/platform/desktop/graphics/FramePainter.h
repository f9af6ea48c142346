#pragma once

#include <filesystem>
#include <vector>

#include "engine/ports/TextureLoader.h"
#include "engine/render/DrawList.h"
#include "platform/desktop/graphics/TextureCache.h"

namespace platform {

/// Paints the engine's draw lists with SDL's OpenGL renderer. The window must outlive it.
class FramePainter : public engine::TextureLoader {
public:
    /// Throws when the window cannot be drawn on with OpenGL.
    FramePainter(SDL_Window& window, const std::filesystem::path& dataFolder,
                 std::vector<TextureCache::HeadStart> headStarts = {});

    SDL_Renderer* Renderer() const { return renderer_.get(); }
    bool Prepare(const engine::Texture& page) override { return textures_.Prepare(page); }
    void ReleaseUnused() override { textures_.ReleaseUnused(); }
    /// See TextureCache::SetScreenScale; pages come at their full size until this is called.
    void SetScreenScale(float scale) { textures_.SetScreenScale(scale); }
    /// Onto the renderer's current target.
    void Paint(const engine::DrawList& list);

private:
    void PaintBatch(const engine::DrawList::Batch& batch, float screenHeight);

    SdlPtr<SDL_Renderer> renderer_;
    SdlPtr<SDL_Texture> whitePixel_;  ///< for plain colour
    TextureCache textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  ///< two triangles for each quad, the same for every batch
};

}  // namespace platform
