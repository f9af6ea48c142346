#pragma once

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace engine {

// The functions that text takes from FreeType, HarfBuzz and ICU. ICU's names carry its version.
// clang-format off
#define PEMBLE_FREETYPE_FUNCTIONS(F) \
    F(FT_Done_FreeType) \
    F(FT_Done_Glyph) \
    F(FT_Get_Glyph) \
    F(FT_Glyph_StrokeBorder) \
    F(FT_Glyph_To_Bitmap) \
    F(FT_Init_FreeType) \
    F(FT_Load_Glyph) \
    F(FT_New_Memory_Face) \
    F(FT_Outline_Embolden) \
    F(FT_Outline_Translate) \
    F(FT_Set_Char_Size) \
    F(FT_Stroker_Done) \
    F(FT_Stroker_New) \
    F(FT_Stroker_Set)
#define PEMBLE_HARFBUZZ_FUNCTIONS(F) \
    F(hb_blob_create_from_file_or_fail) \
    F(hb_blob_destroy) \
    F(hb_blob_get_data) \
    F(hb_buffer_add_utf32) \
    F(hb_buffer_clear_contents) \
    F(hb_buffer_create) \
    F(hb_buffer_destroy) \
    F(hb_buffer_get_glyph_infos) \
    F(hb_buffer_get_glyph_positions) \
    F(hb_buffer_guess_segment_properties) \
    F(hb_buffer_set_direction) \
    F(hb_buffer_set_language) \
    F(hb_face_create) \
    F(hb_face_destroy) \
    F(hb_font_create) \
    F(hb_font_destroy) \
    F(hb_font_get_nominal_glyph) \
    F(hb_font_set_scale) \
    F(hb_language_from_string) \
    F(hb_shape)
#define PEMBLE_ICU_FUNCTIONS(F) \
    F(u_charType) \
    F(u_errorName) \
    F(u_getIntPropertyValue) \
    F(u_hasBinaryProperty) \
    F(u_isWhitespace) \
    F(ubrk_close) \
    F(ubrk_next) \
    F(ubrk_open) \
    F(ubrk_setText) \
    F(uscript_hasScript)
// clang-format on

/// The text libraries' functions. The libraries, with ICU's data and HarfBuzz's own dependencies, are opened at the
/// first text rather than with the game: in the dynamic linker's search they would slow down every library that
/// opens after them, the graphics driver's above all.
struct TextLibraries {
#define PEMBLE_TEXT_FUNCTION(name) decltype(&::name) name = nullptr;
    PEMBLE_FREETYPE_FUNCTIONS(PEMBLE_TEXT_FUNCTION)
    PEMBLE_HARFBUZZ_FUNCTIONS(PEMBLE_TEXT_FUNCTION)
    PEMBLE_ICU_FUNCTIONS(PEMBLE_TEXT_FUNCTION)
#undef PEMBLE_TEXT_FUNCTION
};

/// Opens them at the first call; any thread may ask, and one that asks while they open waits for them. Throws when one
/// of them is missing, without which the game cannot show a word.
const TextLibraries& Text();

}  // namespace engine
