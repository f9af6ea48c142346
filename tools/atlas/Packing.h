#pragma once

#include <vector>

#include "Image.h"

namespace atlas {

/// Clear or repeated pixels around every picture, and the grid that pictures are placed on: enough to keep neighbours
/// apart down to a quarter of the size.
constexpr int kPadding = 4;

/// One picture on its way into a page.
struct Tile {
    Image image;
    /// Whether the padding repeats the picture's edge pixels, so that copies drawn side by side show no seam.
    bool extendsSideways = false, extendsUpAndDown = false;
    /// Whether it goes on the first pages, which hold none but such tiles.
    bool isOnFirstPage = false;
    int page = 0, x = 0, y = 0;
};

/// The longest side of a page. A page's room on the card is made in one go, for which a software driver on a busy
/// machine takes about a millisecond a megabyte, so that a larger page holds up a frame; nor do the oldest phones take
/// a larger texture.
constexpr int kLargestPage = 2048;

/// The tiles of one sprite, which are drawn together and so go on one page where they fit on one.
using SpriteTiles = std::vector<Tile*>;

/// Gives every tile its place and returns the painted pages, those of the sprites that go on the first page first.
/// Throws when a tile is larger than a page.
std::vector<Image> Pack(std::vector<SpriteTiles> sprites);

}  // namespace atlas
