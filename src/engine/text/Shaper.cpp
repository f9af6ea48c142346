/*
 * Turns a styled text into glyphs with positions in ems. `Shape` flattens the text to code points,
 * finds the line breaks, picks a face for each character and passes each stretch that shares a
 * face to `ShapeRun`, which appends glyphs and widths to the same `ShapedText`. One index means
 * the same character in all these arrays, so a tab is swapped for a space and not dropped. The
 * runs reuse one HarfBuzz buffer, so a `Shaper` does one text at a time.
 */
#include "engine/text/Shaper.h"

#include <iterator>
#include <string>

#include "engine/text/Face.h"
#include "engine/text/Font.h"
#include "engine/text/TextLibraries.h"

namespace engine {
namespace {

// Without ligatures every letter can be revealed, coloured and edited by itself.
constexpr hb_feature_t kFeatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

bool IsInvisible(char32_t code) {
    const auto character = static_cast<UChar32>(code);
    return Text().u_charType(character) == U_CONTROL_CHAR ||
           Text().u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsMark(char32_t code) { return (U_MASK(Text().u_charType(static_cast<UChar32>(code))) & U_GC_M_MASK) != 0; }

/// The face of each character, null for those that draw nothing. One that no face has gets the first face's box.
std::vector<Face*> ChooseFaces(std::u32string_view codes, const Font& font, int& missing) {
    std::vector<Face*> faces;
    Face* previous = nullptr;
    for (char32_t code : codes) {
        Face* face = nullptr;
        if (!IsInvisible(code)) {
            // A mark keeps the face of the character before it if that face has it, so both fall
            // into one run and HarfBuzz can join them. After an invisible character there is no
            // previous face, and the mark is looked up like a letter.
            face = IsMark(code) && previous && previous->Has(code) ? previous : font.FaceWith(code);
            if (!face) {
                ++missing;
                face = font.FirstFace();
            }
        }
        faces.push_back(previous = face);
    }
    return faces;
}

}  // namespace

Shaper::Shaper() : buffer_(Text().hb_buffer_create()) {}

Shaper::~Shaper() { Text().hb_buffer_destroy(buffer_); }

ShapedText Shaper::Shape(const StyledText& text, const Font& font) {
    ++shapeCount_;
    std::u32string codes;
    for (const StyledCharacter& character : text) codes += character.code == '\t' ? U' ' : character.code;

    ShapedText shaped;
    shaped.lineHeight = font.LineHeight();
    const std::vector<bool> breaks = lineBreaker_.FindBreaks(codes);
    const std::vector<Face*> faces = ChooseFaces(codes, font, shaped.missingGlyphs);
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isBlank = Text().u_isWhitespace(static_cast<UChar32>(codes[i]));
        // A character without a face starts its own cluster here, since no run will reach it. The
        // others get that flag in `ShapeRun`.
        shaped.characters.push_back(
            {text[i], 0, faces[i] == nullptr, breaks[i], isBlank, LineBreaker::IsIdeographic(codes[i])});
    }

    // Faces A, A, null, B give the runs 0 to 2 and 3 to 4; the null stretch keeps an advance of 0.
    for (size_t begin = 0, end = 0; begin < codes.size(); begin = end) {
        while (end < codes.size() && faces[end] == faces[begin]) ++end;
        if (faces[begin] && faces[begin]->Shaper()) ShapeRun(codes, begin, end, *faces[begin], shaped);
    }
    return shaped;
}

void Shaper::ShapeRun(std::u32string_view codes, size_t begin, size_t end, Face& face, ShapedText& shaped) {
    Text().hb_buffer_clear_contents(buffer_);
    // HarfBuzz gets the whole text and the run's range in it, so it sees the neighbouring
    // characters and its cluster numbers index the whole text, as the loop below expects.
    Text().hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(codes.data()), static_cast<int>(codes.size()),
                               static_cast<unsigned>(begin), static_cast<int>(end - begin));
    Text().hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
    // The face alone decides regional letter forms, not the locale of the process.
    Text().hb_buffer_set_language(buffer_, Text().hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script. Clearing the buffer also dropped
    // direction and language, so each run sets them again.
    Text().hb_buffer_guess_segment_properties(buffer_);
    Text().hb_shape(face.Shaper(), buffer_, kFeatures, std::size(kFeatures));

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = Text().hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = Text().hb_buffer_get_glyph_positions(buffer_, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        ShapedText::Character& character = shaped.characters[glyphs[i].cluster];
        const float toEm = character.scale / Face::kUnitsPerEm;
        // The advance gathered so far is the pen within the cluster: after a glyph 0.6 em wide,
        // one with an offset of -0.1 em lies at 0.5.
        const Vec2 offset = Vec2(character.advance, 0) + Vec2(positions[i].x_offset, positions[i].y_offset) * toEm;
        // A blank yields no glyph, but its width still counts below.
        if (!character.isBlank) shaped.glyphs.push_back({&face, glyphs[i].codepoint, glyphs[i].cluster, offset});
        character.advance += static_cast<float>(positions[i].x_advance) * toEm;
        character.startsCluster = true;
    }
}

}  // namespace engine
