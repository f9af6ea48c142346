#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

/// Turns the bytes of a PNG or JPEG file into pixels.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    /// Nothing for a damaged, oversized or unknown image. One whose header declares a picture too large to hold is
    /// refused before any of it is decoded.
    virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
};

}  // namespace engine
