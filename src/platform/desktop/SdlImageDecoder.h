#pragma once

#include "engine/ports/ImageDecoder.h"

namespace platform {

/// Decodes PNG and JPEG with SDL2_image. It needs no window, and any thread may use it.
class SdlImageDecoder : public engine::ImageDecoder {
public:
    std::optional<engine::Bitmap> Decode(std::string_view bytes) override;
};

}  // namespace platform
