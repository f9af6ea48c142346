#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// A colour as it is stored and drawn: eight bits a channel, the colour already multiplied by the alpha.
struct Pixel {
    std::uint8_t r, g, b, a;

    bool operator==(const Pixel&) const = default;
};

/// A block of pixels, counted from the top left of its bitmap.
struct PixelRegion {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRegion&) const = default;
};

/// Premultiplied pixels in memory, row by row from the top. A new one is transparent.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// How much of each pixel a shape covers, a byte a pixel, row by row from the top. A new one covers nothing.
struct CoverageMap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> values;

    CoverageMap() = default;
    CoverageMap(int width, int height)
        : width(width), height(height), values(static_cast<std::size_t>(width) * height) {}

    std::uint8_t& At(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
    const std::uint8_t& At(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace engine
