#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "platform/desktop/graphics/Sdl.h"

namespace platform {

/// The blend mode for premultiplied colours.
SDL_BlendMode PremultipliedBlending();

/// The engine's textures on the graphics card. Each comes when it is first wanted and goes once it has lain unused.
class TextureCache {
public:
    TextureCache(SDL_Renderer& renderer, std::filesystem::path dataFolder)
        : renderer_(renderer), dataFolder_(std::move(dataFolder)) {}

    /// See engine::TextureLoader.
    bool Prepare(const engine::Texture& page);
    /// Up to date, waiting for the decoder if need be. Null, after one logged error, for a page that cannot be read.
    SDL_Texture* Get(const engine::Texture& texture);
    void EndFrame();
    /// Drops at once what the last frame did not draw, unless it is still being decoded.
    void ReleaseUnused();

private:
    struct Entry {
        std::future<std::optional<engine::Bitmap>> decoding;
        SdlPtr<SDL_Texture> uploaded;
        bool isSettled = false;
        int idleFrames = 0;
    };

    Entry& Want(const engine::Texture& texture);
    void Settle(Entry& entry, const engine::Texture& texture);
    SdlPtr<SDL_Texture> Upload(const engine::Bitmap& bitmap);

    SDL_Renderer& renderer_;
    std::filesystem::path dataFolder_;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace platform
