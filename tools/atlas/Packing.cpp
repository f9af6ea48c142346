#include "Packing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>

namespace atlas {
namespace {

// Packing counts in blocks of kPadding pixels.
constexpr int kPageBlocks = kLargestPage / kPadding;

int Blocks(int pixels) { return (pixels + kPadding - 1) / kPadding + 2; }

/// A page being filled, known by the largest empty rectangles, which overlap.
class Page {
public:
    explicit Page(int width) : empty_{{0, 0, width, kPageBlocks}} {}

    /// Puts the tile as high as it fits, and then as far left; false where it fits nowhere.
    bool Place(Tile& tile) {
        const int width = Blocks(tile.image.width), height = Blocks(tile.image.height);
        const Room* best = nullptr;
        for (const Room& room : empty_) {
            if (room.width < width || room.height < height) continue;
            if (!best || std::pair(room.y, room.x) < std::pair(best->y, best->x)) best = &room;
        }
        if (!best) return false;
        const Room taken{best->x, best->y, width, height};
        Take(taken);
        right_ = std::max(right_, taken.x + width);
        bottom_ = std::max(bottom_, taken.y + height);
        tile.x = (taken.x + 1) * kPadding;
        tile.y = (taken.y + 1) * kPadding;
        return true;
    }

    Image BlankPage() const { return {right_ * kPadding, bottom_ * kPadding}; }
    /// In blocks.
    long Area() const { return static_cast<long>(right_) * bottom_; }

private:
    struct Room {
        int x, y, width, height;

        bool Meets(const Room& other) const {
            return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
                   other.y < y + height;
        }
        bool Holds(const Room& other) const {
            return x <= other.x && y <= other.y && x + width >= other.x + other.width &&
                   y + height >= other.y + other.height;
        }
    };

    /// Cuts the taken rectangle out of every empty one that it meets, keeping the largest rectangles of what is left.
    void Take(const Room& taken) {
        std::vector<Room> left;
        for (const Room& room : empty_) {
            if (!room.Meets(taken)) {
                left.push_back(room);
                continue;
            }
            if (taken.x > room.x) left.push_back({room.x, room.y, taken.x - room.x, room.height});
            if (taken.x + taken.width < room.x + room.width)
                left.push_back(
                    {taken.x + taken.width, room.y, room.x + room.width - taken.x - taken.width, room.height});
            if (taken.y > room.y) left.push_back({room.x, room.y, room.width, taken.y - room.y});
            if (taken.y + taken.height < room.y + room.height)
                left.push_back(
                    {room.x, taken.y + taken.height, room.width, room.y + room.height - taken.y - taken.height});
        }
        empty_.clear();
        for (std::size_t i = 0; i < left.size(); ++i) {
            const auto holds = [&](std::size_t j) {
                return j != i && left[j].Holds(left[i]) && (!left[i].Holds(left[j]) || j < i);
            };
            bool isHeld = false;
            for (std::size_t j = 0; j < left.size() && !isHeld; ++j) isHeld = holds(j);
            if (!isHeld) empty_.push_back(left[i]);
        }
    }

    std::vector<Room> empty_;
    int right_ = 0, bottom_ = 0;
};

/// The width of a roughly square page for all the sprites.
int PageWidth(std::span<const SpriteTiles> sprites) {
    int widest = 0;
    double area = 0;
    for (const SpriteTiles& sprite : sprites)
        for (const Tile* tile : sprite) {
            widest = std::max(widest, Blocks(tile->image.width));
            area += Blocks(tile->image.width) * Blocks(tile->image.height);
        }
    return std::min(std::max(widest, static_cast<int>(std::sqrt(area * 1.15))), kPageBlocks);
}

int Height(const Tile* tile) { return tile->image.height; }

/// The sprites on one page of that width, their tiles from the tallest; nothing where they do not all fit.
std::optional<Page> PackPage(std::span<const SpriteTiles* const> sprites, int width) {
    std::vector<Tile*> tiles;
    for (const SpriteTiles* sprite : sprites) tiles.insert(tiles.end(), sprite->begin(), sprite->end());
    std::ranges::stable_sort(tiles, std::greater(), Height);
    Page page(width);
    for (Tile* tile : tiles)
        if (!page.Place(*tile)) return std::nullopt;
    return page;
}

void Paint(const Tile& tile, Image& page) {
    const Image& image = tile.image;
    const int padX = tile.extendsSideways ? kPadding : 0, padY = tile.extendsUpAndDown ? kPadding : 0;
    for (int y = -padY; y < image.height + padY; ++y)
        for (int x = -padX; x < image.width + padX; ++x)
            page.At(tile.x + x, tile.y + y) =
                image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
}

/// Places the sprites on new pages of that width, after those already made; returns the new pages' area. Each page
/// takes in turn every sprite that still fits beside those before it, all their tiles packed afresh from the tallest. A
/// sprite too large for a page of its own is placed a tile at a time.
long PackAtWidth(std::span<const SpriteTiles> sprites, int width, std::vector<Page>& pages) {
    std::vector<SpriteTiles> singles;
    std::vector<const SpriteTiles*> left;
    for (const SpriteTiles& sprite : sprites) {
        if (PackPage({std::array{&sprite}}, width)) {
            left.push_back(&sprite);
            continue;
        }
        for (Tile* tile : sprite) {
            singles.push_back({tile});
            if (!PackPage({std::array<const SpriteTiles*, 1>{&singles.back()}}, width))
                throw std::runtime_error("a sprite is larger than a page");
        }
    }
    for (const SpriteTiles& single : singles) left.push_back(&single);
    long area = 0;
    while (!left.empty()) {
        std::vector<const SpriteTiles*> taken, others;
        for (const SpriteTiles* sprite : left) {
            taken.push_back(sprite);
            if (!PackPage(taken, width)) {
                taken.pop_back();
                others.push_back(sprite);
            }
        }
        // Packed once more, for the places on the page that is kept.
        Page page = *PackPage(taken, width);
        for (const SpriteTiles* sprite : taken)
            for (Tile* tile : *sprite) tile->page = static_cast<int>(pages.size());
        area += page.Area();
        pages.push_back(std::move(page));
        left = std::move(others);
    }
    return area;
}

/// The width, in blocks, at which the sprites leave the least room empty.
int TightestWidth(std::span<const SpriteTiles> sprites) {
    constexpr int kStep = 4;
    int widest = 0;
    for (const SpriteTiles& sprite : sprites)
        for (const Tile* tile : sprite) widest = std::max(widest, Blocks(tile->image.width));
    int best = PageWidth(sprites);
    for (long least = std::numeric_limits<long>::max(), width = widest; width <= kPageBlocks; width += kStep) {
        std::vector<Page> trial;
        if (const long area = PackAtWidth(sprites, static_cast<int>(width), trial); area < least) {
            least = area;
            best = static_cast<int>(width);
        }
    }
    return best;
}

/// Places the sprites on new pages of their own. The first pages, which the game's first frame waits for, are packed
/// as tightly as the widths allow.
void PackOnNewPages(std::span<const SpriteTiles> sprites, bool areFirst, std::vector<Page>& pages) {
    if (!sprites.empty()) PackAtWidth(sprites, areFirst ? TightestWidth(sprites) : PageWidth(sprites), pages);
}

int Tallest(const SpriteTiles& sprite) { return Height(sprite.front()); }
bool IsOnFirstPage(const SpriteTiles& sprite) { return sprite.front()->isOnFirstPage; }

}  // namespace

std::vector<Image> Pack(std::vector<SpriteTiles> sprites) {
    std::erase_if(sprites, [](const SpriteTiles& sprite) { return sprite.empty(); });
    for (SpriteTiles& sprite : sprites) std::ranges::stable_sort(sprite, std::greater(), Height);
    std::ranges::stable_sort(sprites, std::greater(), Tallest);
    const auto others = std::ranges::stable_partition(sprites, IsOnFirstPage).begin();
    std::vector<Page> packed;
    PackOnNewPages({sprites.begin(), others}, true, packed);
    PackOnNewPages({others, sprites.end()}, false, packed);

    std::vector<Image> pages;
    for (const Page& page : packed) pages.push_back(page.BlankPage());
    for (const SpriteTiles& sprite : sprites)
        for (const Tile* tile : sprite) Paint(*tile, pages[tile->page]);
    return pages;
}

}  // namespace atlas
