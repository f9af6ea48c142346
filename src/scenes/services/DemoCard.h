#pragma once

#include "scenes/theme/Theme.h"

namespace scenes {

/// How a one-card demonstration looks: the sky behind it, the card's tint and its height.
struct DemoCardLook {
    theme::Color backdrop = theme::kSky;
    theme::Color card = theme::kCream;
    float height = 520;
};

/// Builds the screen of a demonstration that shows one thing: a backdrop, a card with a ribbon title and a line on
/// what it shows, and Pemble beneath it. Returns the card, for the controls that go below its note.
engine::Object& DemoCard(engine::Object& root, std::string name, const char* title, const char* note,
                         const DemoCardLook& look = {});

}  // namespace scenes
