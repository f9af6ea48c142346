/*
 * Plays a gallery of widgets and a gallery of languages by touch and reads the outcome from the
 * screen. The widget gallery writes its latest event into a status text, so a check taps a control
 * and compares that line. The widget tests run once for each screen size, the language test once.
 */
#include "playtest/Galleries.h"
#include "support/Journey.h"

using engine::Vec2;
using testing::IsEmpty;

namespace {

class ThemeJourney : public Journey {
protected:
    std::string Status() const { return TextOf("status"); }
    std::string StatusAfterTap(std::string_view query) {
        Tap(query);
        return Status();
    }
    void Swipe(Vec2 from, Vec2 by) {
        // The second after the drag gives a list or carousel time to come to rest before anything
        // is read.
        Game().Drag(from, from + by, 0.3);
        Wait(1);
    }
};

class WidgetJourney : public ThemeJourney, public testing::WithParamInterface<engine::IVec2> {
protected:
    WidgetJourney() {
        // The size has to be in the options before StartWith, as the game starts with the screen
        // given there.
        options.screen.width = GetParam().x;
        options.screen.height = GetParam().y;
        StartWith(playtest::BuildWidgetGallery);
        Wait(0.1);
    }
};

// The names follow the position in this list, so swapping the sizes would swap Phone and Tablet.
INSTANTIATE_TEST_SUITE_P(Screens, WidgetJourney, testing::Values(engine::IVec2{1080, 1920}, engine::IVec2{1536, 2048}),
                         [](const auto& screen) { return screen.index == 0 ? "Phone" : "Tablet"; });

TEST_P(WidgetJourney, ControlsAnswerToTouch) {
    EXPECT_THAT(BrokenTexts(), IsEmpty());
    EXPECT_EQ(StatusAfterTap("playButton"), "play");
    EXPECT_EQ(StatusAfterTap("hintButton"), "hint");
    EXPECT_EQ(StatusAfterTap("gold"), "gold");
    // The status still holds "gold" from the tap before, which shows that the locked button did
    // not answer.
    Game().Tap(CenterOf("lockedButton"));
    EXPECT_EQ(Status(), "gold");

    const engine::Rect price = *Find("priceButton").rect;
    // The press lands 10 units above the top edge of the picture, outside what is drawn.
    Game().Tap({price.Center().x, price.max.y + 10});
    EXPECT_EQ(Status(), "price") << "a small button is hit beside its picture too";

    EXPECT_EQ(StatusAfterTap("toggle"), "toggle true");
    EXPECT_TRUE(Has("toggle/on") && !Has("toggle/off"));

    // The drag carries the handle from where it stands to the middle of the slider, which reads 5.
    Swipe(CenterOf("slider/handle"), CenterOf("slider") - CenterOf("slider/handle"));
    EXPECT_EQ(Status(), "slider 5");
    EXPECT_NEAR(CenterOf("slider/handle").x, CenterOf("slider").x, 1);

    Tap("dropdown");
    Wait(0.3);
    EXPECT_EQ(StatusAfterTap("option2"), "dropdown 2");
    EXPECT_EQ(TextOf("dropdown"), "Playroom");

    Tap("input");
    Game().Type("Odile");
    EXPECT_EQ(Status(), "input Odile");
}

TEST_P(WidgetJourney, ListScrollsAndCarouselSnaps) {
    Tap("listTab");
    EXPECT_FALSE(Has("playButton"));
    EXPECT_FALSE(CanTap("card16"));
    for (int i = 0; i < 2; ++i) Swipe(CenterOf("list"), {0, 700});
    // The status still shows its opening text, so neither swipe was taken for a press on a card.
    EXPECT_EQ(Status(), "Try everything!") << "a drag that starts on a card does not press it";
    EXPECT_EQ(StatusAfterTap("card16"), "card16");

    Swipe(CenterOf("carousel"), {-300, 0});
    EXPECT_EQ(Status(), "carousel 2");
}

TEST_P(WidgetJourney, DialogHoldsItsContentAndBlocksTheScreenUntilClosed) {
    // The second round shows that a closed dialog can be opened again in full.
    for (int opening = 0; opening < 2; ++opening) {
        Tap("dialogButton");
        Wait(0.4);
        const engine::Rect sheet = *Find("dialog/sheet").rect;
        // A union equal to the sheet means that the part adds nothing to it, so it lies wholly
        // inside.
        for (const char* part : {"message", "link", "stayButton", "okButton"})
            EXPECT_EQ(sheet.Union(*Find(part).rect), sheet) << part;
        EXPECT_EQ(Find("dialog/sheet").alpha, 1);
        EXPECT_THAT(BrokenTexts(), IsEmpty());
        EXPECT_FALSE(CanTap("hintButton"));
        EXPECT_EQ(StatusAfterTap("link"), "link");

        Tap("closeButton");
        Wait(0.3);
        EXPECT_EQ(Find("dialog/sheet").alpha, 0);
        WaitUntilGone("dialog");
    }
    EXPECT_EQ(StatusAfterTap("hintButton"), "hint");
}

TEST_F(ThemeJourney, EveryLanguageHasItsGlyphsAndFits) {
    StartWith(playtest::BuildLanguageGallery);
    Wait(0.1);
    // The count comes first, as an empty gallery would have no broken texts either.
    EXPECT_EQ(FindAll("sentence").size(), 14u);
    EXPECT_THAT(BrokenTexts(), IsEmpty());
}

}  // namespace
