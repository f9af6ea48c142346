#pragma once

#include "scenes/theme/Layout.h"
#include "shell/menu/BookManager.h"

namespace scenes {

/// The carousel, with the catalogue's books in their order.
void AddBookshelf(BookManager& books, theme::Node parent, const LevelData& catalogue);

}  // namespace scenes
