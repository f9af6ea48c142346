#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ShapedText;

/// A shaped text broken into lines. Lengths are in ems.
struct Lines {
    struct Line {
        size_t begin = 0, end = 0;  ///< Its characters, with the blanks and the line feed that end it.
        float width = 0;            ///< Without those blanks.
        float baseline = 0;         ///< Below the top of the first line.
    };

    std::vector<Line> lines;
    Vec2 size{};
    bool splitsWord = false;  ///< A word was too long for a line of its own.
};

/// Fills each line as far as `maxWidth` allows. An empty text has one empty line.
Lines BreakIntoLines(const ShapedText& text, float maxWidth, float lineSpacing);

}  // namespace engine
