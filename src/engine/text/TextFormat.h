#pragma once

namespace engine {

/// Where a text lies in its box.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How a text is fitted into its box. Sizes are in the box's units.
struct TextFormat {
    float size = 44;
    bool autoSize = false;  ///< Takes the largest size between the two limits that fits, instead of `size`.
    float minSize = 18, maxSize = 72;
    bool wrap = true;
    float lineSpacing = 1;
    TextAlign alignment = TextAlign::Center;

    float LargestSize() const { return autoSize ? maxSize : size; }
    bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
