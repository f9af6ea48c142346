/*
 * Tests a text element from shaping and line breaking to the quads that reach the drawn frame. A
 * test changes the text, then either reads the layout directly or runs frames and inspects the
 * batches of the last frame. Counters on the shaper, the glyph pages and the allocator show how
 * much work a frame did, so several tests compare them before and after.
 */
#include "engine/ui/Text.h"

#include <numeric>

#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphPages.h"
#include "engine/text/Sentences.h"
#include "engine/text/Shaper.h"
#include "engine/text/Utf8.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/Typewriter.h"
#include "engine/ui/UiTest.h"
#include "playtest/Allocations.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public UiTest {
protected:
    // The caret positions below are measured from the centre of this box, so its right edge is at
    // 300 and its top at 200.
    TextTest() { text.Rectangle().SetSize({600, 400}); }

    // Rebuilds the lines from the caret heights: a character whose caret is at another height than
    // the one before starts a new line. The first always does, so back() is valid, and an empty
    // text gives no lines. A newline stays at the end of the line it closes.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        const auto& characters = text.Shaped().characters;
        for (size_t i = 0; i < characters.size(); ++i) {
            if (i == 0 || text.CaretPosition(i).y != text.CaretPosition(i - 1).y) lines.emplace_back();
            lines.back() += engine::utf8::Encode({&characters[i].code, 1});
        }
        return lines;
    }

    static size_t DrawnQuads() {
        size_t count = 0;
        for (const auto& batch : engine::DrawnFrame().Batches()) count += batch.quads.size();
        return count;
    }

    /// Whether each pixel of the first glyph's page lies exactly on one of the screen.
    static bool IsDrawnPixelForPixel() {
        // Something must have been drawn, or front() has nothing to return.
        const auto& batch = engine::DrawnFrame().Batches().front();
        const engine::Quad& quad = batch.quads.front();
        // The page's width scales both axes, so this holds for square pages.
        const Vec2 texels = glm::abs(quad[2].uv - quad[0].uv) * float(batch.texture->Width());
        // Equal size is not enough: a glyph that starts between two pixels would still be blurred,
        // so its corner must lie on a whole pixel too.
        return glm::distance(glm::abs(quad[2].position - quad[0].position), texels) < 0.01f &&
               glm::distance(quad[0].position, glm::round(quad[0].position)) < 0.01f;
    }

    ui::Text& text = ui::AddText(root, "text");
    engine::GlyphPages& pages = app.Service<engine::GlyphPages>();
};

TEST_F(TextTest, EveryLanguageHasItsGlyphsAndWrapsWhateverTheFont) {
    for (const Sentence& sentence : kSentences) {
        // The second pass asks for Quicksand whatever the script, so the missing glyphs have to
        // come from other faces.
        for (const char* font : {sentence.font, "Quicksand"}) {
            text.SetFont(font).SetText(sentence.text);
            EXPECT_EQ(text.MissingGlyphs(), 0) << sentence.text;
            EXPECT_FALSE(text.Overflows()) << sentence.text;
            EXPECT_GT(Lines().size(), 1u) << sentence.text;
        }
    }
}

TEST_F(TextTest, OpensOnlyTheFacesItNeedsAndCountsWhatNoneHas) {
    // The newline needs no glyph and must not be counted as missing or cause a second face to be
    // opened.
    text.SetFont("Japanese").SetText("Play\n");
    EXPECT_EQ(text.MissingGlyphs(), 0);
    EXPECT_EQ(engine::Fonts().OpenFaceCount(), 1);

    text.SetText("a\U0001F600\u200D\U00013000\xFF\r\t");
    RunFrames();
    EXPECT_EQ(text.MissingGlyphs(), 2);
}

TEST_F(TextTest, AMissingFontIsAnErrorThatNamesIt) {
    EXPECT_EQ(text.SetFont("Gothic").GetFont(), "Quicksand");
    // A face whose file is absent can still be made and asked; it has no glyphs and gives empty
    // coverage. Two questions to it add only one error.
    engine::Face face("fonts/absent.ttf", 0);
    EXPECT_FALSE(face.Has('a'));
    EXPECT_TRUE(face.Rasterise(1, {.size = 40}).coverage.empty());
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("Gothic"), HasSubstr("absent.ttf")));
}

TEST_F(TextTest, BreaksLinesWhereTheLanguageAllows) {
    struct Case {
        // The box is made exactly as wide as this text.
        const char* widest;
        // Joined together these are the text to break, so blanks and newlines belong to the line
        // they end.
        std::vector<std::string> lines;
    };
    for (const Case& each : {
             // The width leaves room for the t of "three", yet the word must move down whole. In
             // the next case a single word is wider than the box and is cut after three letters.
             Case{"one two t", {"one two ", "three\n", "four"}},
             Case{"mmm", {"mmm", "mm"}},
             Case{"가구를 끌어", {"가구를 ", "끌어다"}},
             Case{"家具です", {"家具で", "す。"}},
             Case{"ห้องนอนขอ", {"ห้องนอน", "ของฉัน"}},
             // No small kana, long-vowel mark or closing punctuation begins a line.
             Case{"部屋のシ", {"部屋の", "シャツ"}},
             Case{"大きなコ", {"大きな", "コート"}},
             Case{"部屋のシ", {"部屋の", "ショップ"}},
             Case{"できた", {"でき", "た！"}},
             Case{"「はい", {"「は", "い」"}},
             // A last line of one character takes the one before it along, where the script breaks between any two.
             Case{"個人データを販売しな", {"個人データを販売し", "ない"}},
             Case{"设置语", {"设置", "语言"}},
             Case{"はい、いい", {"はい、い", "いえ\n", "はい、い", "いえ"}},
             Case{"ちょっ", {"ちょっ", "と"}},
             // A word alone on the last line stays there.
             Case{"Go to page", {"Go to page ", "5"}},
             Case{"가구를 놓아", {"가구를 놓아 ", "봐"}},
             Case{"ห้องนอน", {"ห้องนอน", "นี้"}},
         }) {
        text.Rectangle().SetSize(ui::kHorizontal, text.SetText(each.widest).PreferredWidth());
        text.SetText(std::accumulate(each.lines.begin(), each.lines.end(), std::string()));
        EXPECT_EQ(Lines(), each.lines);
    }
}

TEST_F(TextTest, AlignsEachLineWithoutItsTrailingBlanks) {
    const float width = text.SetText("Play").PreferredWidth();
    text.SetText("Play  ").SetAlignment(ui::TextAlign::TopRight);
    // The two trailing blanks take no part in the alignment, so the first letter starts one width
    // of "Play" left of the edge.
    EXPECT_NEAR(text.CaretPosition(0).x, 300 - width, 0.01f);
    EXPECT_NEAR(text.CaretPosition(0).y, 200 - 44, 2);
    text.SetAlignment(ui::TextAlign::Center);
    EXPECT_NEAR(text.CaretPosition(0).x, -width / 2, 0.01f);
    EXPECT_NEAR(text.CaretPosition(0).y, -16, 1);
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatKeepsWordsWhole) {
    text.Rectangle().SetSize({400, 200});
    EXPECT_EQ(text.SetAutoSize(20, 60).SetText("Play").FontSize(), 60);

    const float size = text.SetText("Einrichtungsgegenstand").FontSize();
    EXPECT_EQ(Lines().size(), 1u);
    // One unit above the chosen size the word splits in two, which shows that the automatic size
    // was close to the largest possible.
    text.SetFontSize(size + 1);
    EXPECT_EQ(Lines().size(), 2u);

    text.SetAutoSize(20, 60).SetText(kSentences[0].text);
    EXPECT_FALSE(text.Overflows());
    text.Rectangle().SetSize({100, 40});
    // When even the smallest size does not fit, the size stops at the minimum and the text reports
    // that it overflows.
    EXPECT_EQ(text.FontSize(), 20);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, ALayoutFollowsTheText) {
    text.GetObject().Add<ui::ContentFitter>().FitHeight();
    text.SetFontSize(40).SetText("one");
    RunFrames();
    EXPECT_FLOAT_EQ(text.Rectangle().Height(), 50);
    text.SetText("one\ntwo\n");
    RunFrames();
    // The trailing newline opens a third, empty line: 3 lines of 50 make 150.
    EXPECT_FLOAT_EQ(text.Rectangle().Height(), 150);
}

TEST_F(TextTest, AFrameAtRestShapesRasterisesAndAllocatesNothing) {
    text.SetAutoSize(20, 60).SetStroke(engine::kBlack, 0.2f).SetText(kSentences[7].text);
    // The first frames do the shaping and rasterising, so they must pass before the counts are
    // taken.
    RunFrames(3);
    const auto counts = [&] {
        return std::tuple(app.Service<engine::Shaper>().ShapeCount(), pages.RasterCount(), playtest::AllocationCount());
    };
    const auto before = counts();
    // Setting the same text again must not count as a change.
    text.SetText(kSentences[7].text);
    RunFrames(10);
    EXPECT_EQ(counts(), before);
    // Without this the test would also pass if nothing were drawn at all.
    EXPECT_GT(DrawnQuads(), 0u);
}

TEST_F(TextTest, IsSharpAtAnyScreenSizeAndSparesAScaleTweenTheRasterising) {
    text.SetText("A");
    app.SetScreen({.width = 487, .height = 901});
    RunFrames(2);
    EXPECT_TRUE(IsDrawnPixelForPixel());

    const int before = pages.RasterCount();
    text.GetObject().SetLocalScale(0);
    text.Animate().Scale(2.7f, 1);
    RunSeconds(1.1f);
    // The scale runs from 0 to 2.7 over one second; rasterising anew in each of those frames would
    // far exceed 4.
    EXPECT_LE(pages.RasterCount() - before, 4);
    EXPECT_TRUE(IsDrawnPixelForPixel());
}

TEST_F(TextTest, ATextThatComesToRestSharpensOverFramesWhileANewOneIsWholeAtOnce) {
    ui::RectTransform& shelf = ui::AddRect(root, "shelf");
    // Twelve sizes, from 30 to 74, give plenty of different glyphs to rasterise after a change of
    // scale.
    for (int i = 0; i < 12; ++i)
        ui::AddText(shelf.GetObject(), "title", "Outlined letters")
            .SetStroke(engine::kBlack, 0.2f)
            .SetFontSize(float(30 + 4 * i))
            .SetWrap(false);
    RunFrames(2);
    const size_t shown = DrawnQuads();

    shelf.GetObject().SetLocalScale(0.9f);
    RunFrames();
    const int before = pages.RasterCount();
    int most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const int start = pages.RasterCount();
        RunFrames();
        most = std::max(most, pages.RasterCount() - start);
        // Letters still waiting to be sharpened must be drawn meanwhile, so the number of quads
        // may not drop in any frame.
        ASSERT_EQ(DrawnQuads(), shown) << "frame " << frame;
    }
    const int resized = pages.RasterCount() - before;
    EXPECT_GT(resized, 200);
    // The work must be spread out: no single frame may do a quarter of it.
    EXPECT_LT(most, resized / 4);
    EXPECT_TRUE(IsDrawnPixelForPixel());

    shelf.GetObject().SetLocalScale(0.8f);
    RunFrames(2);
    ui::AddText(shelf.GetObject(), "new", "New").SetStroke(engine::kBlack, 0.2f);
    RunFrames();
    // Three letters with an outline are two quads each, all present in the new text's first frame
    // although the shelf was rescaled just before.
    EXPECT_EQ(DrawnQuads(), shown + 6);
}

TEST_F(TextTest, GlyphPagesAreReusedAndWhatIsShownSurvivesIt) {
    const auto drawnPixels = [] {
        const auto& batch = engine::DrawnFrame().Batches().front();
        const Vec2 middle = (batch.quads[0][0].uv + batch.quads[0][2].uv) / 2.0f * float(batch.texture->Width());
        // Takes 16 bytes of coverage around the middle of the first glyph, so that glyph must lie
        // at least 8 texels from the page's left and right edges.
        const std::uint8_t* row = &batch.texture->Coverage().At(int(middle.x), int(middle.y));
        return std::vector(row - 8, row + 8);
    };
    text.SetText("S");
    RunFrames(2);
    const auto before = drawnPixels();

    ui::Text& growing = ui::AddText(root, "growing", "MWQ").SetWrap(false);
    // 260 sizes of three wide letters are more than the pages can hold at once, which forces them
    // to be reused while the S stays on screen.
    for (float size = 120; size < 250; size += 0.5f) {
        growing.SetFontSize(size);
        RunFrames(2);
    }
    EXPECT_GT(pages.Generation(), 1);
    EXPECT_LE(pages.PageCount(), 4);
    EXPECT_EQ(drawnPixels(), before);
}

TEST_F(TextTest, TheTypewriterRevealsLetterByLetterAndCanBeSkipped) {
    auto& typewriter = text.GetObject().Add<ui::Typewriter>();
    typewriter.lettersPerSecond = 10;
    int finished = 0;
    typewriter.onTextShown.Add(app, [&] { ++finished; });

    typewriter.ShowText("<color=red>Good</color>night");
    RunSeconds(0.25f);
    // A quarter of a second at 10 letters a second is 2.5, shown as 3. The tags take no time, as
    // they are not letters.
    EXPECT_EQ(DrawnQuads(), 3u);
    typewriter.Skip();
    EXPECT_FALSE(typewriter.IsShowingText());
    RunFrames();
    EXPECT_EQ(DrawnQuads(), 9u);

    typewriter.ShowText("Hi");
    EXPECT_TRUE(typewriter.IsShowingText());
    RunSeconds(0.3f);
    // "Hi" is complete by now, so this skip must not report the end a second time: two texts, two
    // reports.
    typewriter.Skip();
    EXPECT_EQ(DrawnQuads(), 2u);
    EXPECT_EQ(finished, 2);
}

}  // namespace
