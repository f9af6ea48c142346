#include "platform/desktop/graphics/TextureCache.h"

#include <SDL_opengl.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "platform/desktop/SdlImageDecoder.h"

namespace platform {
namespace {

constexpr int kIdleFramesBeforeRelease = 20 * 60;
constexpr int kSmallestMipLevel = 2;  // as far as the atlases' padding reaches
constexpr float kSharpeningBias = -0.5f;

std::optional<engine::Bitmap> DecodeFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return SdlImageDecoder().Decode(bytes.view());
}

void Update(SDL_Texture& target, const engine::Bitmap& bitmap, const engine::PixelRegion& region) {
    if (region.IsEmpty()) return;
    const SDL_Rect rect{region.x, region.y, region.width, region.height};
    SDL_UpdateTexture(&target, &rect, &bitmap.At(region.x, region.y), bitmap.width * int(sizeof(engine::Pixel)));
}

template <class Function>
Function GlFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// SDL has no mipmaps of its own, and without them a sprite drawn at under half its size shimmers.
void AddMipmaps(SDL_Texture& texture) {
    if (SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
    const auto setInteger = GlFunction<decltype(&glTexParameteri)>("glTexParameteri");
    const auto setFloat = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
    const auto generate = GlFunction<PFNGLGENERATEMIPMAPPROC>("glGenerateMipmap");
    if (setInteger && setFloat && generate) {
        setInteger(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
        generate(GL_TEXTURE_2D);
        setInteger(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpeningBias);
    }
    SDL_GL_UnbindTexture(&texture);
}

}  // namespace

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool TextureCache::Prepare(const engine::Texture& page) {
    Entry& entry = Want(page);
    if (entry.decoding.valid() && entry.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    Settle(entry, page);
    return true;
}

SDL_Texture* TextureCache::Get(const engine::Texture& texture) {
    Entry& entry = Want(texture);
    Settle(entry, texture);
    if (entry.uploaded) Update(*entry.uploaded, texture.Pixels(), texture.TakeDirtyRegion());
    return entry.uploaded.get();
}

void TextureCache::EndFrame() {
    for (auto& [id, entry] : entries_) ++entry.idleFrames;
    std::erase_if(entries_, [](const auto& item) { return item.second.idleFrames > kIdleFramesBeforeRelease; });
}

void TextureCache::ReleaseUnused() {
    std::erase_if(entries_, [](const auto& item) {
        const Entry& entry = item.second;
        const bool isDecoding =
            entry.decoding.valid() && entry.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        return entry.idleFrames > 1 && !isDecoding;
    });
}

TextureCache::Entry& TextureCache::Want(const engine::Texture& texture) {
    const auto [place, isNew] = entries_.try_emplace(texture.Id());
    Entry& entry = place->second;
    if (isNew && !texture.File().empty())
        entry.decoding = std::async(std::launch::async, DecodeFile, dataFolder_ / texture.File());
    entry.idleFrames = 0;
    return entry;
}

void TextureCache::Settle(Entry& entry, const engine::Texture& texture) {
    if (std::exchange(entry.isSettled, true)) return;
    if (texture.File().empty()) {
        entry.uploaded = Upload(texture.Pixels());
        return;
    }
    const std::optional<engine::Bitmap> page = entry.decoding.get();
    if (!page) return engine::log::Error("data/{}: the image is missing or damaged", texture.File());
    entry.uploaded = Upload(*page);
    if (entry.uploaded) AddMipmaps(*entry.uploaded);
}

SdlPtr<SDL_Texture> TextureCache::Upload(const engine::Bitmap& bitmap) {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (!texture) {
        engine::log::Error("No room for a texture of {} x {}: {}", bitmap.width, bitmap.height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Update(*texture, bitmap, {0, 0, bitmap.width, bitmap.height});
    return texture;
}

}  // namespace platform
