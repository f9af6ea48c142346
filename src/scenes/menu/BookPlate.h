#pragma once

#include "scenes/theme/Layout.h"
#include "shell/content/LevelData.h"

namespace scenes {

/// The foot of a cover: a padlock until the previous book (null for the first) is cleared, then the levels done.
void AddBookPlate(theme::Node plate, const LevelData::BookData& book, const LevelData::BookData* previous);

}  // namespace scenes
