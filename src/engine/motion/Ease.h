#pragma once

namespace engine {

/// The standard easing curves. Each family comes as in, out and in-out, in that order.
enum class Ease {
    // clang-format off
    Linear,
    Smooth,  // the cubic with flat ends
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The eased progress at `t` (clamped to 0..1): exactly 0 at the start and exactly 1 at the end.
float Eased(Ease ease, float t);

}  // namespace engine
