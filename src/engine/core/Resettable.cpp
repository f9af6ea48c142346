/*
 * Keeps a process-wide list of reset actions, which grows as statics register and is run in order
 * of registration.
 */
#include "engine/core/Resettable.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Built on first use, so that a static in another source file can register during its own
    // initialisation.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

bool OnNewApplication(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void ResetProcessState() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace engine
