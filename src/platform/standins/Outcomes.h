#pragma once

#include <optional>

namespace platform {

enum class AdOutcome { Completed, Closed, Failed, Unavailable };
enum class PurchaseOutcome { Paid, Cancelled, Failed };

/// How videos and purchases end when a test decides it: `App().Service<Outcomes>()`. Where none is set, the player
/// decides on the stand-in's own screen.
struct Outcomes {
    /// How long after it opens a video or a purchase with a set outcome ends.
    static constexpr float kDelaySeconds = 1;

    std::optional<AdOutcome> ad;
    std::optional<PurchaseOutcome> purchase;
};

}  // namespace platform
