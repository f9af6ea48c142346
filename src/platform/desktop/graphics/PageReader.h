#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace platform {

/// A page in bands of rows from the top, each as wide as the page and of an even number of rows but the last, so that
/// each band can go as soon as it has been sent to the card.
struct PageBands {
    int width = 0, height = 0;
    std::vector<engine::Bitmap> bands;
};

/// Reads an atlas page, a PNG, into premultiplied pixels a row at a time, at its own size or at half of it, so that the
/// page is never held twice while it is read; each band holds about `pixelsABand` pixels. Nothing for a file that is
/// missing, damaged, interlaced or too large.
std::optional<PageBands> ReadPage(const std::filesystem::path& file, bool isHalved, int pixelsABand);

}  // namespace platform
