// The sticker pack's reveal, torn open and flicked through by touch.

#include "engine/core/Strings.h"
#include "support/Journey.h"

namespace {

// Cards are tracked as snapshots of the screen's objects, so a list taken before a gesture can be
// compared with a fresh one after it. Each test opens a new pack and lets go of the finger itself
// after a drag.
class StickerPackTest : public Journey {
protected:
    // Returns once the tear strip is present and half a second has passed, so that positions read
    // afterwards belong to a pack at rest.
    void OpenPack(bool soundOn = true) {
        SaveManager::Data save = ReturningPlayer(1);
        save.settingData.sound = soundOn;
        StartAtMenu(save);
        Game().LoadScene("StickerPackDemo");
        Tap("openPackButton");
        WaitFor("tearStrip");
        Wait(0.5);  // the pack's entry
    }

    // Keeps the order in which the game lists its objects; the tests rely on the top card being
    // the last one.
    std::vector<ScreenObject> Cards() {
        std::vector<ScreenObject> cards;
        for (const ScreenObject& object : Game().Objects())
            if (object.name.starts_with("card: ")) cards.push_back(object);
        return cards;
    }

    /// The name of the cut frame that shows.
    std::string ShownCut() {
        for (const ScreenObject& object : Game().Objects())
            if (object.name.starts_with("cut") && engine::Contains(object.path, "tearStrip")) return object.name;
        return "none";
    }

    /// Presses at `from` and moves sideways by `distance` in steps of at most 25 px, one frame each.
    void DragAcross(engine::Vec2 from, float distance) {
        Game().Down(0, from);
        // The last step is cut to fit: 60 px moves to 25, 50 and then 60. The finger stays down at
        // the end, so a caller can look at the half-torn strip before lifting it.
        for (float moved = 0; moved < distance;) {
            moved = std::min(distance, moved + 25);
            Game().Move(0, from + engine::Vec2{moved, 0});
        }
    }

    /// How often the clip has been started since the last call.
    int Plays(std::string_view clip) {
        int plays = 0;
        for (const auto& call : Calls("audio", "play")) plays += call.args.Get<std::string>("clip") == clip;
        return plays;
    }

    // Starts 60 px in from the strip's left end, at half its height. The strip must be on screen,
    // because its rectangle is read without a check.
    engine::Vec2 StripStart() const {
        const engine::Rect strip = *Find("tearStrip").rect;
        return {strip.min.x + 60, (strip.min.y + strip.max.y) / 2};
    }
};

TEST_F(StickerPackTest, TheStripTearsWithTheDragAndSpringsBackWhenLetGoEarly) {
    OpenPack();
    DragAcross(StripStart(), 150);
    EXPECT_EQ(ShownCut(), "cut2") << "half torn, of five frames";
    Game().Up(0);
    Wait(1);
    EXPECT_EQ(ShownCut(), "cut0");
    EXPECT_TRUE(Cards().empty());
}

TEST_F(StickerPackTest, ATornPackIsFlickedThroughCardByCardUntilItCloses) {
    OpenPack();
    ForgetCalls();
    DragAcross(StripStart(), 420);
    Game().Up(0);
    WaitUntilGone("packObject");
    EXPECT_GE(Plays("tear"), 1) << "the strip sounds as it tears";

    for (int left = 12; left > 0; --left) {
        const std::vector<ScreenObject> cards = Cards();
        // At most five cards are laid out at once: with 12 to 5 left there are five, and from 4
        // down the count equals what is left.
        ASSERT_EQ(int(cards.size()), std::min(left, 5)) << left << " cards left";
        const engine::Rect top = *cards.back().rect;
        const engine::Vec2 middle = (top.min + top.max) / 2.0f;
        Game().Down(0, middle);
        // Six moves carry the card 360 px sideways and 180 px up from its middle, well past the
        // distance that throws it.
        for (int step = 1; step <= 6; ++step) Game().Move(0, middle + engine::Vec2{60.0f * step, 30.0f * step});
        Game().Up(0);
        Wait(0.4);
        // The last card has no successor, and with one card the unsigned index size - 2 would wrap
        // round.
        if (left > 1) {
            EXPECT_EQ(Cards().back().name, cards[cards.size() - 2].name) << "the next card is on top";
        }
    }
    EXPECT_EQ(Plays("card"), 12) << "each card sounds once, as it is first drawn";
    EXPECT_TRUE(Shows("All twelve cards are out."));
    EXPECT_FALSE(Has("cardObject"));
    EXPECT_TRUE(Logged("Out of Cards"));
}

TEST_F(StickerPackTest, WithSoundOffThePackTearsSilently) {
    OpenPack(false);
    ForgetCalls();
    DragAcross(StripStart(), 420);
    Game().Up(0);
    WaitUntilGone("packObject");
    EXPECT_EQ(Plays("tear"), 0);
}

TEST_F(StickerPackTest, AShortDragKeepsTheCardInTheStack) {
    OpenPack();
    DragAcross(StripStart(), 420);
    Game().Up(0);
    WaitUntilGone("packObject");
    Wait(0.5);
    const std::vector<ScreenObject> cards = Cards();
    const engine::Rect top = *cards.back().rect;
    const engine::Vec2 nudge = (top.min + top.max) / 2.0f;
    Game().Down(0, nudge);
    // A fifth of a pixel is still a press, a move and a release, but too little to throw the card.
    Game().Move(0, nudge + engine::Vec2{0.2f, 0});
    Game().Up(0);
    Wait(0.5);
    EXPECT_EQ(Cards().size(), 5u) << "a drag shorter than half a unit throws nothing";
    EXPECT_EQ(Cards().back().name, cards.back().name);
}

}  // namespace
