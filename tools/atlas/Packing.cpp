#include "Packing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>

namespace atlas {
namespace {

// Packing counts in blocks of kPadding pixels.
constexpr int kPageBlocks = 4096 / kPadding;

int Blocks(int pixels) { return (pixels + kPadding - 1) / kPadding + 2; }

/// A page being filled from the top, known by how far down each column is taken.
class Skyline {
public:
    explicit Skyline(int width) : depths_(width, 0) {}

    /// Puts the tile in the highest place that it fits.
    bool Place(Tile& tile) {
        const int width = Blocks(tile.image.width), height = Blocks(tile.image.height);
        int bestX = 0, bestY = kPageBlocks;
        for (int x = 0; x + width <= std::ssize(depths_); ++x) {
            const int y = *std::max_element(depths_.begin() + x, depths_.begin() + x + width);
            if (y < bestY) {
                bestX = x;
                bestY = y;
            }
        }
        if (bestY + height > kPageBlocks) return false;
        std::fill_n(depths_.begin() + bestX, width, bestY + height);
        tile.x = (bestX + 1) * kPadding;
        tile.y = (bestY + 1) * kPadding;
        return true;
    }

    Image BlankPage() const {
        return {static_cast<int>(depths_.size()) * kPadding, std::ranges::max(depths_) * kPadding};
    }
    /// In blocks.
    long Area() const { return static_cast<long>(depths_.size()) * std::ranges::max(depths_); }

private:
    std::vector<int> depths_;
};

/// The width of a roughly square page for all the tiles.
int PageWidth(std::span<Tile* const> tiles) {
    int widest = 0;
    double area = 0;
    for (const Tile* tile : tiles) {
        widest = std::max(widest, Blocks(tile->image.width));
        area += Blocks(tile->image.width) * Blocks(tile->image.height);
    }
    return std::min(std::max(widest, static_cast<int>(std::sqrt(area * 1.15))), kPageBlocks);
}

void Paint(const Tile& tile, Image& page) {
    const Image& image = tile.image;
    const int padX = tile.extendsSideways ? kPadding : 0, padY = tile.extendsUpAndDown ? kPadding : 0;
    for (int y = -padY; y < image.height + padY; ++y)
        for (int x = -padX; x < image.width + padX; ++x)
            page.At(tile.x + x, tile.y + y) =
                image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
}

/// Places the tiles on new pages of that width, after those that the skylines already hold; returns the new pages'
/// area.
long PackAtWidth(std::span<Tile* const> tiles, int width, std::vector<Skyline>& skylines) {
    const int firstPage = static_cast<int>(skylines.size());
    for (Tile* tile : tiles) {
        tile->page = firstPage;
        while (tile->page < std::ssize(skylines) && !skylines[tile->page].Place(*tile)) ++tile->page;
        if (tile->page == std::ssize(skylines) && !skylines.emplace_back(width).Place(*tile))
            throw std::runtime_error("a sprite is larger than a page");
    }
    long area = 0;
    for (auto page = skylines.begin() + firstPage; page != skylines.end(); ++page) area += page->Area();
    return area;
}

/// The width, in blocks, at which the tiles leave the least room empty.
int TightestWidth(std::span<Tile* const> tiles) {
    constexpr int kStep = 4;
    int widest = 0;
    for (const Tile* tile : tiles) widest = std::max(widest, Blocks(tile->image.width));
    int best = PageWidth(tiles);
    for (long least = std::numeric_limits<long>::max(), width = widest; width <= kPageBlocks; width += kStep) {
        std::vector<Skyline> trial;
        if (const long area = PackAtWidth(tiles, static_cast<int>(width), trial); area < least) {
            least = area;
            best = static_cast<int>(width);
        }
    }
    return best;
}

/// Places the tiles on new pages of their own. The first pages, which the game's first frame waits for, are packed as
/// tightly as the widths allow.
void PackOnNewPages(std::span<Tile* const> tiles, bool areFirst, std::vector<Skyline>& skylines) {
    if (!tiles.empty()) PackAtWidth(tiles, areFirst ? TightestWidth(tiles) : PageWidth(tiles), skylines);
}

}  // namespace

std::vector<Image> Pack(std::vector<Tile*> tiles) {
    std::ranges::stable_sort(tiles, std::greater(), [](const Tile* tile) { return tile->image.height; });
    const auto others = std::ranges::stable_partition(tiles, &Tile::isOnFirstPage).begin();
    std::vector<Skyline> skylines;
    PackOnNewPages({tiles.begin(), others}, true, skylines);
    PackOnNewPages({others, tiles.end()}, false, skylines);

    std::vector<Image> pages;
    for (const Skyline& skyline : skylines) pages.push_back(skyline.BlankPage());
    for (const Tile* tile : tiles) Paint(*tile, pages[tile->page]);
    return pages;
}

}  // namespace atlas
