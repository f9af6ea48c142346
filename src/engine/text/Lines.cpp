#include "engine/text/Lines.h"

#include <algorithm>
#include <span>

#include "engine/text/Shaper.h"

namespace engine {
namespace {

using Characters = std::span<const ShapedText::Character>;

/// How far the middle of a line lies above its baseline: half the height of a capital.
constexpr float kMiddle = 0.36f;
/// A box made exactly as wide as its text must hold it, however the sums were rounded.
constexpr float kWidthTolerance = 0.002f;

/// How many of the characters go on the first line.
size_t LengthOfLine(Characters characters, float maxWidth, bool& splitsWord) {
    size_t lastWord = 0;
    float width = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        const ShapedText::Character& character = characters[i];
        if (character.code == '\n') return i + 1;
        if (character.startsWord) lastWord = i;
        width += character.advance;
        if (i == 0 || character.isBlank || !character.startsCluster || width <= maxWidth + kWidthTolerance) continue;
        if (lastWord > 0) return lastWord;
        splitsWord = true;
        return i;
    }
    return characters.size();
}

float WidthOf(Characters line) {
    float pen = 0, width = 0;
    for (const ShapedText::Character& character : line) {
        pen += character.advance;
        if (!character.isBlank) width = pen;
    }
    return width;
}

float ScaleOf(Characters line) {
    return line.empty() ? 1 : std::ranges::max_element(line, {}, &ShapedText::Character::scale)->scale;
}

}  // namespace

Lines BreakIntoLines(const ShapedText& text, float maxWidth, float lineSpacing) {
    const Characters all = text.characters;
    Lines result;
    float top = 0;
    for (size_t begin = 0;;) {
        const Characters line = all.subspan(begin, LengthOfLine(all.subspan(begin), maxWidth, result.splitsWord));
        const float scale = ScaleOf(line), height = text.lineHeight * scale, width = WidthOf(line);
        result.lines.push_back({begin, begin + line.size(), width, top + height / 2 + kMiddle * scale});
        result.size = {std::max(result.size.x, width), top + height};
        top += height * lineSpacing;
        begin += line.size();
        const bool endsWithLineFeed = !line.empty() && line.back().code == '\n';
        if (begin == all.size() && !endsWithLineFeed) return result;
    }
}

}  // namespace engine
