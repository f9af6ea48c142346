#pragma once

#include "engine/scene/Object.h"

namespace playtest {

/// Every widget of the theme. The label "status" tells what was last done to one of them.
void BuildWidgetGallery(engine::Object& root);

/// One sentence in each language of the game, each in the font that its language uses.
void BuildLanguageGallery(engine::Object& root);

}  // namespace playtest
