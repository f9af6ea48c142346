#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/RichText.h"

struct hb_buffer_t;

namespace engine {

class Face;
class Font;

/// A text turned into glyphs. Lengths are in ems, so one shaping serves every size.
struct ShapedText {
    struct Character : StyledCharacter {
        float advance = 0;  ///< A letter and its marks are one cluster, whose first character has all its width.
        bool startsCluster = false;
        bool startsWord = false;  ///< A line may break before it.
        bool isBlank = false;
        bool isIdeographic = false;  ///< Of a script that may break between any two letters.
    };

    struct Glyph {
        Face* face = nullptr;
        uint32_t id = 0;
        size_t character = 0;  ///< The first of its cluster.
        Vec2 offset{};         ///< From the pen at the start of its cluster.
    };

    std::vector<Character> characters;
    std::vector<Glyph> glyphs;
    float lineHeight = 0;
    int missingGlyphs = 0;
};

/// Chooses a face for each character and has HarfBuzz place the glyphs. One serves the whole application.
class Shaper {
public:
    Shaper();
    ~Shaper();

    ShapedText Shape(const StyledText& text, const Font& font);

    /// How many texts have been shaped.
    int ShapeCount() const { return shapeCount_; }

private:
    void ShapeRun(std::u32string_view codes, size_t begin, size_t end, Face& face, ShapedText& shaped);

    hb_buffer_t* buffer_;
    LineBreaker lineBreaker_;
    int shapeCount_ = 0;
};

}  // namespace engine
