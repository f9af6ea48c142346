#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One character of a text, with what the tags around it ask for.
struct StyledCharacter {
    char32_t code = 0;
    float scale = 1;
    std::optional<Color> color;
};

using StyledText = std::vector<StyledCharacter>;

/// Reads `<color=#RRGGBB>` (also with AA, or a basic colour's name), `<size=80%>`, their closing tags and `<br>`.
/// `<b>` and `<i>` are accepted and change nothing. Anything else is shown as it is written.
StyledText ParseRichText(std::string_view text);

/// Takes every character literally.
StyledText ParsePlainText(std::string_view text);

}  // namespace engine
