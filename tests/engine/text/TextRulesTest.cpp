/*
 * Checks the text rules that need no screen: which rich text tags are consumed and how they nest,
 * and which typed characters an editor keeps. Both work on whole code points, so the inputs mix in
 * multi-byte and broken UTF-8.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"
#include "engine/text/TextEditor.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

std::string Shown(const StyledText& text) {
    std::u32string codes;
    for (const StyledCharacter& character : text) codes += character.code;
    return utf8::Encode(codes);
}

TEST(RichText, HidesTheTagsItKnowsAndShowsEverythingElse) {
    // A tag that cannot be read, such as a size of 0%, stays visible as written. In broken UTF-8 a
    // cut-off sequence gives one U+FFFD, while each byte of an encoded surrogate gives its own.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>a</color><b>b</b><br><size=50%>c", "ab\nc"},
        {"</color></size>a", "a"},
        {"1 < 2 > 0 <list> <color=#12> <size=0%> <color=", "1 < 2 > 0 <list> <color=#12> <size=0%> <color="},
        {"a\xFF\xC0\x80z\xE2\x82", "a\uFFFD\uFFFD\uFFFDz\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [written, shown] : cases) EXPECT_EQ(Shown(ParseRichText(written)), shown);
}

TEST(RichText, TagsNest) {
    const StyledText text = ParseRichText("<color=#FF000080>a<size=50%><color=blue>b</color>c</size></color>d");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color, Color::Hex(0x0000FF));
    // Closing the inner colour returns to the outer one, whose alpha 80 is 128 of 255, while the
    // half size still applies.
    EXPECT_EQ(text[2].color, Color::Hex(0xFF0000, 128.0f / 255));
    EXPECT_EQ(text[2].scale, 0.5f);
    EXPECT_FALSE(text[3].color);
    EXPECT_EQ(text[3].scale, 1);
}

TEST(TextEditor, TakesOnlyWhatItsRulesAllow) {
    struct Case {
        TextEditor::Rules rules;
        const char *typed, *kept;
    };
    for (const Case& each : {
             // A minus counts only at the front and a decimal point only once. The limit of 3
             // counts characters, not bytes, and the newline dropped from a single-line field uses
             // up none of it.
             Case{{ContentType::IntegerNumber}, "-1a.2-3", "-123"},
             Case{{ContentType::DecimalNumber}, "1.2.3-,", "1.23"},
             Case{{.characterLimit = 3}, "é日\n😀x", "é日😀"},
             Case{{.multiline = true}, "a\n\bb", "a\nb"},
         }) {
        TextEditor editor;
        editor.Type(each.typed, each.rules);
        EXPECT_EQ(editor.Text(), each.kept);
    }
}

}  // namespace
}  // namespace engine
