// The gallery of the shell's effects and relays, each set off by touch and watched as it plays.

#include "support/Journey.h"

namespace {

class EffectsDemoTest : public Journey {
protected:
    // Reads the rectangle without a check, so the object must be showing; a moving one gives its
    // position at this moment.
    engine::Vec2 Middle(std::string_view query) const { return Find(query).rect->Center(); }
};

// The cards are tried one after another in a single loaded gallery. A step that covers or locks
// the screen therefore waits until touch works again, or the next tap would not reach its card.
TEST_F(EffectsDemoTest, EachCardPlaysItsEffect) {
    StartAtMenu();
    Game().LoadScene("EffectsDemo");
    WaitFor("EffectsDemo/lockButton");
    EXPECT_THAT(BrokenTexts(), testing::IsEmpty());

    {
        SCOPED_TRACE("the iris shuts over the whole screen and opens again");
        EXPECT_FALSE(Has("irisScreen/iris"));
        Tap("irisButton");
        Wait(1.2);
        EXPECT_LT(Find("iris/hole").rect->Width(), 10.0f);
        EXPECT_TRUE(Shows("Off to the next room..."));
        EXPECT_FALSE(CanTap("flyButton")) << "the shut iris covers the cards";
        WaitUntilGone("irisScreen/iris");
        EXPECT_TRUE(CanTap("flyButton"));
    }
    {
        SCOPED_TRACE("the star flies from the button into the jar");
        Tap("flyButton");
        // The flight's start is measured right after the tap, so the later comparison shows
        // movement and not just presence.
        const engine::Vec2 start = Middle("flyingStar");
        Wait(0.2);
        EXPECT_GT(Middle("flyingStar").x, start.x + 20) << "on its way to the jar on the right";
        WaitUntilGone("flyingStar");
    }
    {
        SCOPED_TRACE("a short press counts nothing, a long one counts every tenth of a second");
        Tap("holdButton");
        Wait(0.3);
        EXPECT_EQ(TextOf("holdCount"), "Hold it longer");
        Game().Down(0, CenterOf("holdButton"));
        Wait(0.8);
        EXPECT_EQ(TextOf("holdCount"), "Hold it longer") << "not yet a second";
        // The finger is now down for 0.8 + 0.75 = 1.55 seconds. Counting begins after one second,
        // which leaves about 0.55 seconds of tenths, roughly five counts; the pattern accepts 4 to
        // 7 to allow for frame timing.
        Wait(0.75);
        Game().Up(0);
        const std::string held = TextOf("holdCount");
        EXPECT_THAT(held, testing::MatchesRegex("Held [4-7] times"));
        Wait(1);
        EXPECT_EQ(TextOf("holdCount"), held) << "the counting stops with the release";
    }
    {
        SCOPED_TRACE("the switch sets off one relay when on and the other when off");
        Tap("lampSwitch");
        EXPECT_EQ(TextOf("lampState"), "On");
        Tap("lampSwitch");
        EXPECT_EQ(TextOf("lampState"), "Off");
    }
    {
        SCOPED_TRACE("the lock stops every touch on the gallery for three seconds");
        Tap("lockButton");
        EXPECT_FALSE(CanTap("flyButton"));
        EXPECT_FALSE(CanTap("lockButton"));
        // The lock's three seconds and a small margin.
        Wait(3.2);
        EXPECT_TRUE(CanTap("flyButton"));
        EXPECT_EQ(TextOf("lockState"), "Every card can be touched");
    }
}

}  // namespace
