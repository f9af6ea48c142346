#pragma once

#include "shell/menu/BookManager.h"

namespace scenes {

/// The choice of the three ways to play a finished level again, each with the star that it has earned.
void AddModeSelector(BookManager& books, engine::Object& parent);

}  // namespace scenes
