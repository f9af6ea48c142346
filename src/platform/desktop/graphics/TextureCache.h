#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "platform/desktop/graphics/PageReader.h"
#include "platform/desktop/graphics/Sdl.h"

namespace platform {

class PageStream;

/// The blend mode for premultiplied colours.
SDL_BlendMode PremultipliedBlending();

/// The engine's textures on the graphics card. Each comes when it is first wanted and goes once it has lain unused.
class TextureCache {
public:
    struct HeadStart;

    TextureCache(SDL_Renderer& renderer, std::filesystem::path dataFolder, std::vector<HeadStart> headStarts = {});
    ~TextureCache();

    /// The screen's size against the design's, where the art is drawn at its design size. Pages read from now on come
    /// at half their size while the screen is at most half the design's size across and down, as the card would never
    /// sample them at their full size there.
    void SetScreenScale(float scale) { isScreenSmall_ = HalvesPagesAt(scale); }
    static bool HalvesPagesAt(float scale) { return scale <= 0.5f; }
    /// See engine::TextureLoader. A file's page is ready from the frame after its last part went to the card.
    bool Prepare(const engine::Texture& page);
    /// Up to date, waiting for the decoder if need be. Null, after one logged error, for a page that cannot be read.
    SDL_Texture* Get(const engine::Texture& texture);
    void EndFrame();
    /// Drops at once what the last frame did not draw, unless it is still being decoded.
    void ReleaseUnused();

    /// A page whose decoding began before there was a cache, while the window opened. Its first use at that size
    /// takes it over; another size decodes afresh. It is decoded whole, as there is no card to send it to yet.
    struct HeadStart {
        /// Starts decoding the page `file` of the data folder beside the caller.
        HeadStart(const std::filesystem::path& dataFolder, std::string file, bool isHalved);

        std::string file;
        bool isHalved;
        std::shared_ptr<PageStream> stream;
        std::future<void> decoding;
        int idleFrames = 0;
    };

private:
    /// A page being decoded on a thread of its own, which stops when this is let go of before the end.
    struct Decoding {
        Decoding() = default;
        Decoding(std::shared_ptr<PageStream> stream, std::future<void> done);
        Decoding(Decoding&&) = default;
        Decoding& operator=(Decoding&& other) noexcept;
        ~Decoding();

        std::shared_ptr<PageStream> stream;
        std::future<void> done;
    };

    struct Entry {
        Decoding decoding;  ///< until the page is on the card
        int sentRows = 0, sentHalfRows = 0;
        SdlPtr<SDL_Texture> uploaded;
        bool isSettled = false;
        bool isHalved = false;
        bool hasRoom = false;  ///< for all its sizes, which is made a part after the page
        bool hasSmallerSizes = false;
        int idleFrames = 0;
    };

    Entry& Want(const engine::Texture& texture);
    /// Up to date, waiting for the decoder if need be.
    void Settle(Entry& entry, const engine::Texture& texture);
    /// Sends what the decoder has handed over of a page to the card, up to a frame's share: first the page, in the next
    /// part room for all its sizes, then its bands, and at the end its smaller sizes. `mayWait` waits for the decoder
    /// rather than stopping early. True once it is done.
    bool SendPart(Entry& entry, const engine::Texture& texture, bool mayWait);
    SdlPtr<SDL_Texture> Create(int width, int height);

    SDL_Renderer& renderer_;
    std::filesystem::path dataFolder_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<HeadStart> headStarts_;  ///< not yet taken over
    bool isScreenSmall_ = false;
    bool hasUploadedThisFrame_ = false;
};

}  // namespace platform
