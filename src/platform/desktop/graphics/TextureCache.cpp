#include "platform/desktop/graphics/TextureCache.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <fstream>
#include <semaphore>
#include <sstream>

#include "engine/core/Log.h"
#include "platform/desktop/SdlImageDecoder.h"
#include "platform/desktop/graphics/PageReader.h"

namespace platform {
namespace {

constexpr int kIdleFramesBeforeRelease = 20 * 60;
constexpr int kSmallestMipLevel = 2;  // as far as the atlases' padding reaches
constexpr float kSharpeningBias = -0.5f;
/// How much of a page goes to the card in a frame while it loads: four megabytes.
constexpr int kPixelsAFrame = 1 << 20;

/// Pages that are read side by side, each with its pixels in memory.
std::counting_semaphore<2> decoders(2);

/// Each pixel the mean of a block of four, the edges' blocks cut short: a page at half its size, of the given sides.
engine::Bitmap BlockMeans(const engine::Bitmap& page, int width, int height) {
    engine::Bitmap half(width, height);
    for (int y = 0; y < half.height; ++y) {
        const int top = std::min(2 * y, page.height - 1), bottom = std::min(2 * y + 1, page.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, page.width - 1), right = std::min(2 * x + 1, page.width - 1);
            const engine::Pixel* block[] = {&page.At(left, top), &page.At(right, top), &page.At(left, bottom),
                                            &page.At(right, bottom)};
            const auto mean = [&](std::uint8_t engine::Pixel::*channel) {
                int sum = 2;
                for (const engine::Pixel* pixel : block) sum += pixel->*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.At(x, y) = {mean(&engine::Pixel::r), mean(&engine::Pixel::g), mean(&engine::Pixel::b),
                             mean(&engine::Pixel::a)};
        }
    }
    return half;
}

/// What the card would sample at half the size.
engine::Bitmap HalfSize(const engine::Bitmap& page) {
    return BlockMeans(page, (page.width + 1) / 2, (page.height + 1) / 2);
}

/// The next smaller size of a page as the card counts it, each side halved and rounded down.
engine::Bitmap SmallerLevel(const engine::Bitmap& level) {
    return BlockMeans(level, std::max(level.width / 2, 1), std::max(level.height / 2, 1));
}

/// The next smaller size of a page in bands, which the card counts as for a whole page: its bands of an even number of
/// rows halve apart.
engine::Bitmap SmallerLevel(const PageBands& page) {
    engine::Bitmap smaller(std::max(page.width / 2, 1), std::max(page.height / 2, 1));
    int row = 0;
    for (const engine::Bitmap& band : page.bands) {
        const int rows = page.height == 1 ? 1 : band.height / 2;
        if (rows == 0) continue;
        const engine::Bitmap half = BlockMeans(band, smaller.width, rows);
        std::ranges::copy(half.pixels, &smaller.At(0, row));
        row += rows;
    }
    return smaller;
}

/// A page that the page reader does not take is decoded whole first, and then cut into bands.
std::optional<PageBands> DecodeWhole(const std::filesystem::path& file, bool isHalved, int pixelsABand) {
    std::optional<engine::Bitmap> whole;
    {
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        whole = SdlImageDecoder().Decode(bytes.view());
    }
    if (!whole) return std::nullopt;
    if (isHalved) whole = HalfSize(*whole);
    PageBands page{whole->width, whole->height, {}};
    const int rowsABand = std::max(pixelsABand / page.width / 2 * 2, 2);
    for (int first = 0; first < page.height; first += rowsABand) {
        engine::Bitmap& band = page.bands.emplace_back(page.width, std::min(rowsABand, page.height - first));
        std::copy_n(&whole->At(0, first), band.pixels.size(), band.pixels.begin());
    }
    return page;
}

std::optional<TextureCache::Decoded> DecodeFile(const std::filesystem::path& file, bool isHalved) {
    decoders.acquire();
    std::optional<PageBands> page = ReadPage(file, isHalved, kPixelsAFrame);
    if (!page) page = DecodeWhole(file, isHalved, kPixelsAFrame);
    decoders.release();
    if (!page) return std::nullopt;
    // The smaller sizes are made here, beside the game, rather than by the card: the software drivers take longer
    // to set up their own making of them than the whole page takes to send.
    TextureCache::Decoded decoded{std::move(*page), {}};
    const int smallestLevel = isHalved ? kSmallestMipLevel - 1 : kSmallestMipLevel;
    for (int level = 1; level <= smallestLevel; ++level)
        decoded.smaller.push_back(level == 1 ? SmallerLevel(decoded.page) : SmallerLevel(decoded.smaller.back()));
    return decoded;
}

/// `region` of the bitmap onto the same place of the texture, or `rowsDown` rows lower.
void Update(SDL_Texture& target, const engine::Bitmap& bitmap, const engine::PixelRegion& region, int rowsDown = 0) {
    if (region.IsEmpty()) return;
    const SDL_Rect rect{region.x, region.y + rowsDown, region.width, region.height};
    SDL_UpdateTexture(&target, &rect, &bitmap.At(region.x, region.y), bitmap.width * int(sizeof(engine::Pixel)));
}

/// `region` of a texture in memory onto the same place of its copy on the card. Coverage is made into pixels a band of
/// rows at a time, so that a whole page of it is never held as pixels.
void UpdateFromMemory(SDL_Texture& target, const engine::Texture& texture, const engine::PixelRegion& region) {
    if (!texture.IsCoverage()) return Update(target, texture.Pixels(), region);
    constexpr int kRowsABand = 64;
    for (int top = region.y; top < region.y + region.height; top += kRowsABand) {
        const engine::PixelRegion band{region.x, top, region.width,
                                       std::min(kRowsABand, region.y + region.height - top)};
        if (band.IsEmpty()) return;
        const engine::Bitmap pixels = texture.PixelsIn(band);
        const SDL_Rect rect{band.x, band.y, band.width, band.height};
        SDL_UpdateTexture(&target, &rect, pixels.pixels.data(), pixels.width * int(sizeof(engine::Pixel)));
    }
}

template <class Function>
Function GlFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// SDL has no mipmaps of its own, and without them a sprite drawn at under half its size shimmers. They go before the
/// page's own pixels, into room made for all the sizes at once: the software driver fills each block that it makes,
/// and would otherwise hold the page's first block and the larger one side by side, until the page was next drawn if
/// the smaller sizes came after the page. So the page is first made as small as can be, which lets its first block go.
void AddMipmaps(SDL_Texture& texture, int width, int height, const std::vector<engine::Bitmap>& smaller) {
    if (smaller.empty() || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
    const auto setInteger = GlFunction<decltype(&glTexParameteri)>("glTexParameteri");
    const auto setFloat = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
    const auto setUnpacking = GlFunction<decltype(&glPixelStorei)>("glPixelStorei");
    const auto send = GlFunction<decltype(&glTexImage2D)>("glTexImage2D");
    if (setInteger && setFloat && setUnpacking && send) {
        setUnpacking(GL_UNPACK_ALIGNMENT, 4);
        setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
        setInteger(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, int(smaller.size()));
        setInteger(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpeningBias);
        send(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        send(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (int level = 1; const engine::Bitmap& bitmap : smaller)
            send(GL_TEXTURE_2D, level++, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    }
    SDL_GL_UnbindTexture(&texture);
}

}  // namespace

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

TextureCache::HeadStart::HeadStart(const std::filesystem::path& dataFolder, std::string file, bool isHalved)
    : file(std::move(file)),
      isHalved(isHalved),
      decoding(std::async(std::launch::async, DecodeFile, dataFolder / this->file, isHalved)) {}

TextureCache::TextureCache(SDL_Renderer& renderer, std::filesystem::path dataFolder, std::vector<HeadStart> headStarts)
    : renderer_(renderer), dataFolder_(std::move(dataFolder)), headStarts_(std::move(headStarts)) {}

TextureCache::~TextureCache() = default;

bool TextureCache::Prepare(const engine::Texture& page) {
    Entry& entry = Want(page);
    if (entry.isSettled) return true;
    if (entry.decoding.valid() && entry.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    // Sending a large page to the card takes more than a frame, so a loading scene's pages go a part a frame.
    if (std::exchange(hasUploadedThisFrame_, true)) return false;
    if (page.File().empty()) {
        Settle(entry, page);
        return true;
    }
    return SendPart(entry, page);
}

SDL_Texture* TextureCache::Get(const engine::Texture& texture) {
    Entry& entry = Want(texture);
    Settle(entry, texture);
    if (entry.uploaded) UpdateFromMemory(*entry.uploaded, texture, texture.TakeDirtyRegion());
    return entry.uploaded.get();
}

void TextureCache::EndFrame() {
    hasUploadedThisFrame_ = false;
    for (auto& [id, entry] : entries_) ++entry.idleFrames;
    std::erase_if(entries_, [](const auto& item) { return item.second.idleFrames > kIdleFramesBeforeRelease; });
    for (HeadStart& start : headStarts_) ++start.idleFrames;
    std::erase_if(headStarts_, [](const HeadStart& start) { return start.idleFrames > kIdleFramesBeforeRelease; });
}

void TextureCache::ReleaseUnused() {
    std::erase_if(entries_, [](const auto& item) {
        const Entry& entry = item.second;
        const bool isDecoding =
            entry.decoding.valid() && entry.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        return entry.idleFrames > 1 && !isDecoding;
    });
    std::erase_if(headStarts_, [](const HeadStart& start) {
        return start.idleFrames > 1 && start.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

TextureCache::Entry& TextureCache::Want(const engine::Texture& texture) {
    const auto [place, isNew] = entries_.try_emplace(texture.Id());
    Entry& entry = place->second;
    if (isNew && !texture.File().empty()) {
        entry.isHalved = isScreenSmall_;
        const auto start = std::ranges::find_if(headStarts_, [&](const HeadStart& start) {
            return start.file == texture.File() && start.isHalved == entry.isHalved;
        });
        if (start != headStarts_.end()) {
            entry.decoding = std::move(start->decoding);
            headStarts_.erase(start);
        } else {
            entry.decoding = std::async(std::launch::async, DecodeFile, dataFolder_ / texture.File(), entry.isHalved);
        }
    }
    entry.idleFrames = 0;
    return entry;
}

void TextureCache::Settle(Entry& entry, const engine::Texture& texture) {
    if (entry.isSettled) return;
    if (texture.File().empty()) {
        entry.isSettled = true;
        entry.uploaded = Create(texture.Width(), texture.Height());
        if (entry.uploaded) UpdateFromMemory(*entry.uploaded, texture, {0, 0, texture.Width(), texture.Height()});
        return;
    }
    while (!SendPart(entry, texture)) {
    }
}

bool TextureCache::SendPart(Entry& entry, const engine::Texture& texture) {
    if (entry.decoding.valid()) {
        entry.page = entry.decoding.get();
        if (!entry.page) {
            engine::log::Error("data/{}: the image is missing or damaged", texture.File());
            entry.isSettled = true;
            return true;
        }
        const PageBands& page = entry.page->page;
        entry.uploaded = Create(page.width, page.height);
        if (!entry.uploaded) {
            entry.page.reset();
            entry.isSettled = true;
            return true;
        }
        AddMipmaps(*entry.uploaded, page.width, page.height, entry.page->smaller);
        std::vector<engine::Bitmap>().swap(entry.page->smaller);
    }
    // A band a part, which goes once it is on the card.
    PageBands& page = entry.page->page;
    if (entry.sentBands < int(page.bands.size())) {
        const engine::Bitmap band = std::move(page.bands[entry.sentBands++]);
        Update(*entry.uploaded, band, {0, 0, band.width, band.height}, entry.sentRows);
        entry.sentRows += band.height;
    }
    if (entry.sentBands < int(page.bands.size())) return false;
    entry.page.reset();
    entry.isSettled = true;
    return true;
}

SdlPtr<SDL_Texture> TextureCache::Create(int width, int height) {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) {
        engine::log::Error("No room for a texture of {} x {}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace platform
