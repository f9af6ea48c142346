#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Bitmap.h"

namespace platform {

/// Reads an atlas page, a PNG, into premultiplied pixels a row at a time, at its own size or at half of it, so that the
/// page is never held twice while it is read. Nothing for a file that is missing, damaged, interlaced or too large.
std::optional<engine::Bitmap> ReadPage(const std::filesystem::path& file, bool isHalved);

}  // namespace platform
