/*
 * Carries a wanted screen size through SDL's queue as a user event, with the width in `code` and
 * the height packed into the `data1` pointer itself, so there is nothing to allocate or free.
 */
#include "platform/desktop/window/ScreenRequests.h"

#include <cstdint>

namespace platform {
namespace {

Uint32 RequestEvent() {
    // Registered once, on first use. SDL answers Uint32(-1) when it has no event numbers left, and
    // both callers test for that.
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

}  // namespace

void RequestScreen(ScreenRequest request) {
    if (RequestEvent() == Uint32(-1) || request.width <= 0 || request.height <= 0) return;
    SDL_Event event{};
    event.type = RequestEvent();
    event.user.code = request.width;
    event.user.data1 = reinterpret_cast<void*>(intptr_t(request.height));
    SDL_PushEvent(&event);
}

std::optional<ScreenRequest> ScreenRequestOf(const SDL_Event& event) {
    if (RequestEvent() == Uint32(-1) || event.type != RequestEvent()) return std::nullopt;
    return ScreenRequest{event.user.code, int(reinterpret_cast<intptr_t>(event.user.data1))};
}

}  // namespace platform
