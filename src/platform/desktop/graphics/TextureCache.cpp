#include "platform/desktop/graphics/TextureCache.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <semaphore>
#include <sstream>

#include "engine/core/Log.h"
#include "platform/desktop/SdlImageDecoder.h"
#include "platform/desktop/graphics/PageReader.h"

namespace platform {
namespace {

constexpr int kIdleFramesBeforeRelease = 20 * 60;
constexpr int kSmallestMipLevel = 2;  // as far as the atlases' padding reaches
static_assert(kSmallestMipLevel <= 2, "a page's sizes are made as its bands go by down to the quarter");
constexpr float kSharpeningBias = -0.5f;
/// How much of a page goes to the card in a frame while it loads: four megabytes.
constexpr int kPixelsAFrame = 1 << 20;
/// The decoder hands a page over in bands of half a megabyte, and waits while this many are still to be sent.
constexpr int kPixelsABand = 1 << 17;
constexpr size_t kBandsWaiting = 2;

/// Pages that are read side by side.
std::counting_semaphore<2> decoders(2);

int SmallestLevel(bool isHalved) { return isHalved ? kSmallestMipLevel - 1 : kSmallestMipLevel; }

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

/// The next smaller size of a page as the card counts it, each side halved and rounded down, made from the page's
/// bands from the top. Those of an even number of rows, all but the last, halve apart.
class Halving {
public:
    Halving(int width, int height) : width_(std::max(width / 2, 1)), height_(std::max(height / 2, 1)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// The rows of the smaller size that the next band makes.
    engine::Bitmap Next(const engine::Bitmap& band) {
        const int rows = std::min(height_ == 1 && made_ == 0 ? 1 : band.height / 2, height_ - made_);
        made_ += rows;
        return rows > 0 ? BlockMeans(band, width_, rows) : engine::Bitmap(width_, 0);
    }

private:
    int width_, height_, made_ = 0;
};

/// A page that the page reader does not take is decoded whole first, and then cut into bands.
bool DecodeWhole(const std::filesystem::path& file, bool isHalved, const std::function<bool(int, int)>& size,
                 const std::function<bool(engine::Bitmap)>& band) {
    std::optional<engine::Bitmap> whole;
    {
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        whole = SdlImageDecoder().Decode(bytes.view());
    }
    if (!whole) return false;
    if (isHalved) whole = HalfSize(*whole);
    if (!size(whole->width, whole->height)) return false;
    const int rowsABand = std::max(kPixelsABand / whole->width / 4 * 4, 4);
    for (int first = 0; first < whole->height; first += rowsABand) {
        engine::Bitmap part(whole->width, std::min(rowsABand, whole->height - first));
        std::copy_n(&whole->At(0, first), part.pixels.size(), part.pixels.begin());
        if (!band(std::move(part))) return false;
    }
    return true;
}

}  // namespace

/// A page on its way from the decoder to the card. The decoder hands it over a band at a time, with the rows of its
/// half size that the band makes, and waits, without its place among the decoders, while `bound` bands are yet to be
/// sent (none for no bound), so that a large page is never whole in memory beside the room for it on the card. Its
/// still smaller sizes come at the end.
class PageStream {
public:
    struct Band {
        engine::Bitmap rows, halfRows;
    };

    explicit PageStream(size_t bound) : bound_(bound) {}

    // The decoder's side. Begin and Hand answer false once the cache has let the page go.
    bool Begin(int width, int height) {
        const std::scoped_lock lock(mutex_);
        width_ = width;
        height_ = height;
        changed_.notify_all();
        return !isAbandoned_;
    }
    bool Hand(Band band) {
        std::unique_lock lock(mutex_);
        if (bound_ && bands_.size() >= bound_ && !isAbandoned_) {
            decoders.release();
            changed_.wait(lock, [&] { return bands_.size() < bound_ || isAbandoned_; });
            lock.unlock();
            decoders.acquire();
            lock.lock();
        }
        if (isAbandoned_) return false;
        bands_.push_back(std::move(band));
        changed_.notify_all();
        return true;
    }
    /// The sizes smaller than the half, from the largest.
    void End(std::vector<engine::Bitmap> smaller) {
        const std::scoped_lock lock(mutex_);
        smaller_ = std::move(smaller);
        isOver_ = true;
        changed_.notify_all();
    }
    /// What was handed over is dropped: a page is drawn whole or not at all.
    void Fail() {
        const std::scoped_lock lock(mutex_);
        std::deque<Band>().swap(bands_);
        isOver_ = hasFailed_ = true;
        changed_.notify_all();
    }

    // The cache's side.
    /// The page's width and height once they are known; with `mayWait`, waits until they are or the decoder failed.
    std::optional<std::pair<int, int>> Size(bool mayWait) {
        std::unique_lock lock(mutex_);
        if (mayWait) changed_.wait(lock, [&] { return width_ > 0 || isOver_; });
        return width_ > 0 && !hasFailed_ ? std::optional(std::pair(width_, height_)) : std::nullopt;
    }
    /// The next band from the top; with `mayWait`, waits for it unless the decoder is over.
    std::optional<Band> Take(bool mayWait) {
        std::unique_lock lock(mutex_);
        if (mayWait) changed_.wait(lock, [&] { return !bands_.empty() || isOver_; });
        if (bands_.empty()) return std::nullopt;
        Band band = std::move(bands_.front());
        bands_.pop_front();
        changed_.notify_all();
        return band;
    }
    /// Whether there is anything to send: the size while there is no room for the page yet, a band, or the end.
    bool HasNews(bool hasRoom) const {
        const std::scoped_lock lock(mutex_);
        return isOver_ || !bands_.empty() || (width_ > 0 && !hasRoom);
    }
    /// Decoded to the end or failed, and every band taken.
    bool IsOver() const {
        const std::scoped_lock lock(mutex_);
        return isOver_ && bands_.empty();
    }
    bool HasFailed() const {
        const std::scoped_lock lock(mutex_);
        return hasFailed_;
    }
    std::vector<engine::Bitmap> TakeSmaller() {
        const std::scoped_lock lock(mutex_);
        return std::move(smaller_);
    }
    void Abandon() {
        const std::scoped_lock lock(mutex_);
        isAbandoned_ = true;
        changed_.notify_all();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    const size_t bound_;
    int width_ = 0, height_ = 0;
    std::deque<Band> bands_;
    std::vector<engine::Bitmap> smaller_;  ///< from the quarter size on
    bool isOver_ = false, hasFailed_ = false, isAbandoned_ = false;
};

namespace {

/// Reads a page into the stream, and makes its smaller sizes as its bands go by: those are made here, beside the game,
/// rather than by the card, as the software drivers take longer to set up their own making of them than the whole
/// page takes to send.
void Decode(const std::filesystem::path& file, bool isHalved, std::shared_ptr<PageStream> stream) {
    std::optional<Halving> toHalf, toQuarter;
    engine::Bitmap quarter;
    int quarterRows = 0;
    bool hasBegun = false;
    const auto size = [&](int width, int height) {
        hasBegun = true;
        toHalf.emplace(width, height);
        if (SmallestLevel(isHalved) >= 2) {
            toQuarter.emplace(toHalf->Width(), toHalf->Height());
            quarter = engine::Bitmap(toQuarter->Width(), toQuarter->Height());
        }
        return stream->Begin(width, height);
    };
    const auto band = [&](engine::Bitmap rows) {
        engine::Bitmap half = toHalf->Next(rows);
        if (toQuarter) {
            const engine::Bitmap quarterBand = toQuarter->Next(half);
            std::ranges::copy(quarterBand.pixels, quarter.pixels.begin() + std::ptrdiff_t(quarterRows) * quarter.width);
            quarterRows += quarterBand.height;
        }
        return stream->Hand({std::move(rows), std::move(half)});
    };
    decoders.acquire();
    bool isRead = ReadPageInBands(file, isHalved, kPixelsABand, size, band);
    if (!isRead && !hasBegun) isRead = DecodeWhole(file, isHalved, size, band);
    decoders.release();
    if (!isRead) return stream->Fail();
    std::vector<engine::Bitmap> smaller;
    if (toQuarter) smaller.push_back(std::move(quarter));
    stream->End(std::move(smaller));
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

/// SDL has no mipmaps of its own, and without them a sprite drawn at under half its size shimmers. Room for all the
/// sizes is made at once, before the page's pixels: the software driver fills each block that it makes, and would
/// otherwise hold the page's first block and the larger one side by side. So the page is first made as small as can
/// be, which lets its first block go. False where there are no mipmaps.
bool MakeRoomForSizes(SDL_Texture& texture, int width, int height, int smallestLevel) {
    if (smallestLevel < 1 || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return false;
    const auto setInteger = GlFunction<decltype(&glTexParameteri)>("glTexParameteri");
    const auto setFloat = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
    const auto send = GlFunction<decltype(&glTexImage2D)>("glTexImage2D");
    const bool hasRoom = setInteger && setFloat && send && GlFunction<decltype(&glTexSubImage2D)>("glTexSubImage2D");
    if (hasRoom) {
        setInteger(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smallestLevel);
        setInteger(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpeningBias);
        send(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (int level = 0; level <= smallestLevel; ++level) {
            send(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            width = std::max(width / 2, 1);
            height = std::max(height / 2, 1);
        }
    }
    SDL_GL_UnbindTexture(&texture);
    return hasRoom;
}

/// Rows of one of the smaller sizes into the room made for them, `rowsDown` from its top.
void SendLevel(SDL_Texture& texture, int level, int rowsDown, const engine::Bitmap& rows) {
    if (rows.pixels.empty() || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
    const auto setUnpacking = GlFunction<decltype(&glPixelStorei)>("glPixelStorei");
    const auto send = GlFunction<decltype(&glTexSubImage2D)>("glTexSubImage2D");
    if (setUnpacking && send) {
        setUnpacking(GL_UNPACK_ALIGNMENT, 4);
        setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
        send(GL_TEXTURE_2D, level, 0, rowsDown, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.pixels.data());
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
      stream(std::make_shared<PageStream>(0)),
      decoding(std::async(std::launch::async, Decode, dataFolder / this->file, isHalved, stream)) {}

TextureCache::Decoding::Decoding(std::shared_ptr<PageStream> stream, std::future<void> done)
    : stream(std::move(stream)), done(std::move(done)) {}

TextureCache::Decoding& TextureCache::Decoding::operator=(Decoding&& other) noexcept {
    if (stream) stream->Abandon();
    stream = std::move(other.stream);
    done = std::move(other.done);
    return *this;
}

TextureCache::Decoding::~Decoding() {
    if (stream) stream->Abandon();
}

TextureCache::TextureCache(SDL_Renderer& renderer, std::filesystem::path dataFolder, std::vector<HeadStart> headStarts)
    : renderer_(renderer), dataFolder_(std::move(dataFolder)), headStarts_(std::move(headStarts)) {}

TextureCache::~TextureCache() = default;

bool TextureCache::Prepare(const engine::Texture& page) {
    Entry& entry = Want(page);
    if (entry.isSettled) return true;
    if (entry.decoding.stream && !entry.decoding.stream->HasNews(entry.hasRoom)) return false;
    // Sending a large page to the card takes more than a frame, so a loading scene's pages go a part a frame.
    if (std::exchange(hasUploadedThisFrame_, true)) return false;
    if (page.File().empty()) {
        Settle(entry, page);
        return true;
    }
    // Ready from the next frame, so that the frame that sends a scene's last part is not also the one that builds it.
    SendPart(entry, page, false);
    return false;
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
        const bool isDecoding = entry.decoding.stream && !entry.decoding.stream->IsOver();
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
            entry.decoding = Decoding(std::move(start->stream), std::move(start->decoding));
            headStarts_.erase(start);
        } else {
            auto stream = std::make_shared<PageStream>(kBandsWaiting);
            auto done = std::async(std::launch::async, Decode, dataFolder_ / texture.File(), entry.isHalved, stream);
            entry.decoding = Decoding(std::move(stream), std::move(done));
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
    while (!SendPart(entry, texture, true)) {
    }
}

bool TextureCache::SendPart(Entry& entry, const engine::Texture& texture, bool mayWait) {
    PageStream& stream = *entry.decoding.stream;
    const auto settle = [&] {
        entry.decoding = {};
        entry.isSettled = true;
        return true;
    };
    const auto fail = [&] {
        engine::log::Error("data/{}: the image is missing or damaged", texture.File());
        entry.uploaded.reset();
        return settle();
    };
    if (!entry.uploaded) {
        const std::optional<std::pair<int, int>> size = stream.Size(mayWait);
        if (!size) return stream.HasFailed() ? fail() : false;
        entry.uploaded = Create(size->first, size->second);
        if (!entry.uploaded) return settle();
        // The software driver takes as long again to make the room for all the sizes, so that waits for the next part.
        if (!mayWait) return false;
    }
    if (!entry.hasRoom) {
        int width = 0, height = 0;
        SDL_QueryTexture(entry.uploaded.get(), nullptr, nullptr, &width, &height);
        entry.hasSmallerSizes = MakeRoomForSizes(*entry.uploaded, width, height, SmallestLevel(entry.isHalved));
        entry.hasRoom = true;
    }
    // Each band goes once it is on the card.
    for (int sent = 0; sent < kPixelsAFrame;) {
        const std::optional<PageStream::Band> band = stream.Take(mayWait);
        if (!band) break;
        const engine::Bitmap& rows = band->rows;
        Update(*entry.uploaded, rows, {0, 0, rows.width, rows.height}, entry.sentRows);
        entry.sentRows += rows.height;
        if (entry.hasSmallerSizes) SendLevel(*entry.uploaded, 1, entry.sentHalfRows, band->halfRows);
        entry.sentHalfRows += band->halfRows.height;
        sent += rows.width * rows.height;
    }
    if (!stream.IsOver()) return false;
    if (stream.HasFailed()) return fail();
    if (entry.hasSmallerSizes)
        for (int level = 2; const engine::Bitmap& smaller : stream.TakeSmaller())
            SendLevel(*entry.uploaded, level++, 0, smaller);
    return settle();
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
