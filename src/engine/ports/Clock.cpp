/*
 * Fetches the application's Clock port anew on each call.
 */
#include "engine/ports/Clock.h"

#include "engine/scene/Application.h"

namespace engine {

Clock& DeviceClock() { return App().Port<Clock>(); }

}  // namespace engine
