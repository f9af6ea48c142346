#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/DrawList.h"

namespace platform {

/// Paints frames without a display, with the renderer that the window uses. Nothing is opened until the first one.
/// Every failure throws.
class Screenshots {
public:
    explicit Screenshots(std::filesystem::path dataFolder);
    ~Screenshots();

    engine::Bitmap Take(const engine::DrawList& frame);
    /// As a PNG.
    void Save(const engine::DrawList& frame, const std::filesystem::path& file);

private:
    struct Studio;

    std::filesystem::path dataFolder_;
    std::unique_ptr<Studio> studio_;
};

}  // namespace platform
