#pragma once

#include <ostream>

#include "engine/core/DateTime.h"
#include "engine/storage/Json.h"

// How failed expectations show the engine's values.
namespace engine {

inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }
inline void PrintTo(const DateTime& time, std::ostream* out) { *out << time.ToString(); }
inline void PrintTo(const TimeSpan& span, std::ostream* out) { *out << span.ToString(); }

}  // namespace engine
