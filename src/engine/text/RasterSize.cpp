#include "engine/text/RasterSize.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSmallest = 4, kSmallestMoving = 32, kLargest = 256;
/// How far moving letters may be enlarged or reduced before it shows.
constexpr float kMostEnlarged = 1.25f, kMostReduced = 2.5f;
/// Changes smaller than this share are rounding, not movement.
constexpr float kStill = 1e-5f;

}  // namespace

float RasterSize::Follow(float onScreen) {
    onScreen = std::clamp(onScreen, kSmallest, kLargest);
    const float change = std::abs(onScreen / (previous_ > 0 ? previous_ : onScreen) - 1);
    previous_ = onScreen;

    if (change < kStill) {
        if (std::abs(chosen_ / onScreen - 1) > kStill) chosen_ = onScreen;
    } else if (onScreen > chosen_ * kMostEnlarged || onScreen < chosen_ / kMostReduced) {
        chosen_ = std::max(kSmallestMoving, std::exp2(std::ceil(std::log2(onScreen))));
    }
    return chosen_;
}

}  // namespace engine
