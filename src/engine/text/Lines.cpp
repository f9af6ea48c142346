#include "engine/text/Lines.h"

#include <algorithm>
#include <span>
#include <vector>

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

/// Where the last line of a paragraph begins, after the line from `previous`. One that would hold a single character of
/// a script that breaks between any two takes the end of the line before along, so that no letter is left by itself,
/// where the line stays within `maxWidth` and the line before keeps a character.
size_t StartOfLastLine(Characters all, size_t previous, size_t begin, size_t end, float maxWidth) {
    if (all[begin - 1].isBlank || !all[begin].isIdeographic) return begin;
    const auto isLetter = [](const ShapedText::Character& character) {
        return character.startsCluster && !character.isBlank;
    };
    if (std::count_if(all.begin() + begin, all.begin() + end, isLetter) != 1) return begin;
    for (size_t start = begin - 1; start > previous; --start) {
        if (!all[start].startsWord || !all[start].startsCluster) continue;
        return WidthOf(all.subspan(start, end - start)) <= maxWidth + kWidthTolerance ? start : begin;
    }
    return begin;
}

float ScaleOf(Characters line) {
    return line.empty() ? 1 : std::ranges::max_element(line, {}, &ShapedText::Character::scale)->scale;
}

}  // namespace

Lines BreakIntoLines(const ShapedText& text, float maxWidth, float lineSpacing) {
    const Characters all = text.characters;
    Lines result;
    std::vector<size_t> starts;
    for (size_t begin = 0;;) {
        const size_t end = begin + LengthOfLine(all.subspan(begin), maxWidth, result.splitsWord);
        const bool endsWithLineFeed = end > begin && all[end - 1].code == '\n';
        if (!starts.empty() && (endsWithLineFeed || end == all.size()))
            begin = StartOfLastLine(all, starts.back(), begin, end, maxWidth);
        starts.push_back(begin);
        begin = end;
        if (begin == all.size() && !endsWithLineFeed) break;
    }

    float top = 0;
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t begin = starts[i], end = i + 1 < starts.size() ? starts[i + 1] : all.size();
        const Characters line = all.subspan(begin, end - begin);
        const float scale = ScaleOf(line), height = text.lineHeight * scale, width = WidthOf(line);
        result.lines.push_back({begin, end, width, top + height / 2 + kMiddle * scale});
        result.size = {std::max(result.size.x, width), top + height};
        top += height * lineSpacing;
    }
    return result;
}

}  // namespace engine
