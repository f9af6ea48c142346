#pragma once

#include "playtest/Playtest.h"

namespace playtest {

/// Carries out one line of the protocol and gives its answer. A bad command is answered with an error.
engine::Json RunCommand(Playtest& game, std::string_view line);

}  // namespace playtest
