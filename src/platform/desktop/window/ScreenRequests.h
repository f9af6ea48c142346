#pragma once

#include <SDL.h>

#include <optional>

namespace platform {

/// A screen size that the game asks the window for.
struct ScreenRequest {
    int width = 0, height = 0;
};

/// Hands the request to the window with its next events; safe from any thread.
void RequestScreen(ScreenRequest request);
/// The request that an event carries, or nothing for another event.
std::optional<ScreenRequest> ScreenRequestOf(const SDL_Event& event);

}  // namespace platform
