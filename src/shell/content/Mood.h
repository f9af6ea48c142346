#pragma once

#include "engine/core/Math.h"

namespace engine {
class Json;
}

/// The colours of a book or a room.
struct Mood {
    engine::Color backdrop, wall, dado, floor, cover;

    static Mood FromJson(const engine::Json& json);
};

/// Reads "#RRGGBB"; throws JsonError for anything else.
engine::Color ReadColor(const engine::Json& json);
