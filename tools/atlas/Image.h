#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace atlas {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Cells row by row from the top.
template <typename Cell>
struct Grid {
    int width = 0, height = 0;
    std::vector<Cell> cells;

    Grid() = default;
    Grid(int width, int height, Cell fill = {})
        : width(width), height(height), cells(static_cast<std::size_t>(width) * height, fill) {}

    bool Has(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Cell& At(int x, int y) { return cells[static_cast<std::size_t>(y) * width + x]; }
    const Cell& At(int x, int y) const { return cells[static_cast<std::size_t>(y) * width + x]; }
    /// An empty cell beyond the edges.
    Cell Get(int x, int y) const { return Has(x, y) ? At(x, y) : Cell{}; }
};

/// Pixels with straight alpha, as PNG stores them.
using Image = Grid<Rgba>;

Image DecodePng(std::string_view bytes);
void WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace atlas
