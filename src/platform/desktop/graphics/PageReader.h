#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace platform {

/// A page in bands of rows from the top, each as wide as the page and of a multiple of four rows but the last, so that
/// each band can go as soon as it has been sent to the card, and its halves and quarters be made apart.
struct PageBands {
    int width = 0, height = 0;
    std::vector<engine::Bitmap> bands;
};

/// Reads an atlas page, a PNG, into premultiplied pixels a row at a time, at its own size or at half of it, so that the
/// page is never held twice while it is read; each band holds about `pixelsABand` pixels. Nothing for a file that is
/// missing, damaged, interlaced or too large.
std::optional<PageBands> ReadPage(const std::filesystem::path& file, bool isHalved, int pixelsABand);

/// The same, handing each band to `band` as soon as it is full, after `size` has heard the page's width and height.
/// Either stops the reading by answering false. False for a page that could not be read to its end, or was stopped.
bool ReadPageInBands(const std::filesystem::path& file, bool isHalved, int pixelsABand,
                     const std::function<bool(int width, int height)>& size,
                     const std::function<bool(engine::Bitmap band)>& band);

}  // namespace platform
