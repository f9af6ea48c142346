#pragma once

#include <filesystem>
#include <vector>

#include "Image.h"

namespace atlas {

/// A rectangle in design pixels about a sprite's pivot, y down as in its SVG.
struct Box {
    float left = 0, top = 0, width = 0, height = 0;
};

/// An SVG sprite: what its root element asks for, and its pixels.
struct Drawing {
    Box bounds;
    std::vector<float> slice;  ///< left, top, right, bottom; or none
    float rim = 0;
    /// Whether it goes on its atlas's first page, with the other sprites of the game's first picture.
    bool isOnFirstPage = false;
    Image image;
};

/// Reads the file and has rsvg-convert paint it. Throws when it is malformed.
Drawing ReadDrawing(const std::filesystem::path& file);

}  // namespace atlas
