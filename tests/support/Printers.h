/*
 * Lets GoogleTest show engine values readably in failure messages. It finds PrintTo through the
 * namespace of the argument's type, so each overload must stay in the namespace of its type, which
 * for vec2 is glm.
 */
#pragma once

#include <ostream>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/storage/Json.h"

// How failed expectations show the engine's values.
namespace engine {

inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }
inline void PrintTo(const DateTime& time, std::ostream* out) { *out << time.ToString(); }
inline void PrintTo(const TimeSpan& span, std::ostream* out) { *out << span.ToString(); }
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min.x << ", " << rect.min.y << " to " << rect.max.x << ", " << rect.max.y;
}

}  // namespace engine

namespace glm {

inline void PrintTo(const vec2& point, std::ostream* out) { *out << point.x << ", " << point.y; }

}  // namespace glm
