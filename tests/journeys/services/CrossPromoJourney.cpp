// The cross-promotion in the whole game, with the shipped settings, which name no promotion server.

#include "support/Journey.h"

namespace {

using CrossPromoJourney = Journey;

TEST_F(CrossPromoJourney, StartsAfterTheAgeGateAndReportsTheMissingServerOnceAStart) {
    Start();
    WaitFor("NumericAgeGate/okButton");
    // Gives the promotion time to log something too early; without the wait the next check would
    // pass for lack of time.
    Wait(2);
    EXPECT_FALSE(Logged("[CrossPromo]")) << "nothing is decided before the age is known";
    // The two digits make the age 12, which falls in the Kid group.
    Tap("NumericAgeGate/digit1");
    Tap("NumericAgeGate/digit2");
    Tap("NumericAgeGate/okButton");
    WaitForBoot();
    EXPECT_TRUE(Logged("[CrossPromo] defined age group: Kid"));
    EXPECT_TRUE(Logged("[CrossPromo] API Error: No address is set"));
    EXPECT_EQ(ReadPrefs().Get<std::string>("CrossPromoManager.configAgeGroup"), "Kid");
    for (const char* view : {"largeBanner", "icon", "rectangle", "popup", "fullscreenPortrait"})
        EXPECT_FALSE(Has(std::string("CrossPromoManager/") + view)) << "no screen of the game opens " << view;

    // The age gate is not answered again, as the age is already stored. The log covers both
    // starts, so the error seen once before now counts 2.
    Restart();
    WaitForBoot();
    Wait(2);
    EXPECT_EQ(CountLogged("[CrossPromo] API Error: No address is set"), 2) << "once at each of the two starts";
    EXPECT_FALSE(Has("CrossPromoManager/largeBanner"));
}

}  // namespace
