#pragma once

#include <initializer_list>
#include <string_view>

#include "shell/text/UIText.h"

namespace scenes {

/// The text "area.key": the member "key" of data/text/area.json. Throws, naming both, when there is none.
const StringT& Text(std::string_view id);

/// Writes a text into a box, and keeps it in the current language from now on.
void Bind(ui::Text& box, const StringT& text);

/// Strings that game code reads by position, on a child of their own: `AddTextList(popUp, {"shop.title", ...})`.
UIText& AddTextList(engine::Object& parent, std::initializer_list<std::string_view> ids);

}  // namespace scenes
