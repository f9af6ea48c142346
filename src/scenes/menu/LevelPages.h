#pragma once

#include "scenes/hub/HubScene.h"

namespace scenes {

/// The sheet that lists a book's levels, its back button, and the template of one page.
void AddLevelPages(BookManager& books, const HubParts& parts);

}  // namespace scenes
