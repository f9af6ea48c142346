#include "platform/desktop/graphics/FramePainter.h"

namespace platform {
namespace {

SdlPtr<SDL_Renderer> OpenGlRenderer(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED), "cannot draw with OpenGL");
}

/// Plain colour is drawn through a white pixel, with the same shader as the pages: a software driver builds each
/// shader that it is asked for at its first use, which is in the first frame. Null when there is no room for it.
SdlPtr<SDL_Texture> WhitePixel(SDL_Renderer& renderer) {
    SdlPtr<SDL_Texture> pixel(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
    if (!pixel) return nullptr;
    const engine::Pixel white{255, 255, 255, 255};
    SDL_UpdateTexture(pixel.get(), nullptr, &white, int(sizeof(white)));
    SDL_SetTextureBlendMode(pixel.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(pixel.get(), SDL_ScaleModeLinear);
    return pixel;
}

}  // namespace

FramePainter::FramePainter(SDL_Window& window, const std::filesystem::path& dataFolder,
                           std::vector<TextureCache::HeadStart> headStarts)
    : renderer_(OpenGlRenderer(window)),
      whitePixel_(WhitePixel(*renderer_)),
      textures_(*renderer_, dataFolder, std::move(headStarts)) {
    SDL_SetRenderDrawBlendMode(Renderer(), PremultipliedBlending());
}

void FramePainter::Paint(const engine::DrawList& list) {
    // Pages that no scene prepared at least decode side by side.
    for (const auto& batch : list.Batches())
        if (batch.texture) textures_.Prepare(*batch.texture);

    const engine::Pixel clear = engine::Premultiply(list.ClearColor().WithAlpha(1));
    SDL_SetRenderDrawColor(Renderer(), clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(Renderer());
    for (const auto& batch : list.Batches()) PaintBatch(batch, list.ScreenSize().y);
    textures_.EndFrame();
}

void FramePainter::PaintBatch(const engine::DrawList::Batch& batch, float screenHeight) {
    SDL_Texture* texture = batch.texture ? textures_.Get(*batch.texture) : whitePixel_.get();
    if (batch.texture && !texture) return;

    vertices_.clear();
    for (const engine::Quad& quad : batch.quads) {
        for (const auto& [position, uv, color] : quad) {
            // SDL refuses the whole batch for one coordinate that rounding has pushed off the texture.
            vertices_.push_back({{position.x, screenHeight - position.y},
                                 {color.r, color.g, color.b, color.a},
                                 {engine::Clamp01(uv.x), engine::Clamp01(uv.y)}});
        }
    }
    const int vertexCount = int(vertices_.size());
    for (int first = int(indices_.size()) / 6 * 4; first < vertexCount; first += 4)
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    SDL_RenderGeometry(Renderer(), texture, vertices_.data(), vertexCount, indices_.data(), vertexCount / 4 * 6);
}

}  // namespace platform
