/*
 * Checks the parts that set up a screen: the grid's cell size, the choice and filling-in of
 * localised text, and the component that swaps objects when an animation ends.
 */
#include "framework/FrameworkTest.h"
#include "framework/screen/LocalizationString.h"
#include "framework/screen/ScreenSetup.h"

namespace {

using engine::DeviceLanguage;
using engine::Vec2;

// The last argument is true for landscape. The longer side is halved before spacing and padding
// come off: 1200 / 2 - 10 - (5 + 5) = 580. The other side is not split: 800 - 10 - 10 = 780.
TEST(ScreenSetup, FitsTwoGridColumnsInLandscapeAndTwoRowsInPortrait) {
    const ui::Insets padding = ui::Insets::All(5);
    EXPECT_EQ(Calcule::CellSize({800, 1200}, {10, 10}, padding, false), Vec2(780, 580));
    EXPECT_EQ(Calcule::CellSize({1200, 800}, {10, 10}, padding, true), Vec2(580, 780));
}

using Localisation = FrameworkTest;
using SetUpParts = FrameworkTest;

// The first entry for a language wins, so "Hola" is chosen over "Buenas". An empty or absent text
// falls back to the list's first entry, and an empty list gives no value at all.
TEST_F(Localisation, ChoosesTheDevicesLanguageUnlessItsTextIsEmpty) {
    LocalizationString text;
    text.mydata = {{DeviceLanguage::German, "Hello"},
                   {DeviceLanguage::Spanish, "Hola"},
                   {DeviceLanguage::French, ""},
                   {DeviceLanguage::Spanish, "Buenas"}};
    EXPECT_EQ(text.TextFor(DeviceLanguage::Spanish), "Hola");
    EXPECT_EQ(text.TextFor(DeviceLanguage::French), "Hello");
    EXPECT_EQ(text.TextFor(DeviceLanguage::German), "Hello") << "the first entry is only the default";
    EXPECT_EQ(text.TextFor(DeviceLanguage::Japanese), "Hello");
    EXPECT_EQ(LocalizationString().TextFor(DeviceLanguage::English), std::nullopt);
}

TEST_F(Localisation, PutsInTheGamesNameAndThenTheReplacementsInOrder) {
    LocalizationString text;
    text.mydata = {{DeviceLanguage::English, "Welcome to {GameName}, friend"}};
    // Each replacement works on the result of the one before: "friend" becomes "pal", which the
    // second pair turns into "buddy". In the other order the text would end in "pal".
    text.replaceStrings = {{"friend", "pal"}, {"pal", "buddy"}};
    EXPECT_EQ(text.TextFor(DeviceLanguage::English), "Welcome to Pemble, buddy");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SetUpParts, AnAnimationsEndShowsAndHidesOthersAndGoes) {
    engine::Object& holder = engine::Object::Create("holder");
    engine::Object& shown = holder.AddChild("shown");
    engine::Object& hidden = holder.AddChild("hidden");
    shown.SetActive(false);
    auto& end = holder.AddChild("end").Add<AnimationEnd>();
    end.turnOnOnEnd = {shown};
    end.turnOffOnEnd = {hidden};
    // The component destroys itself, so its end is seen through a handle. Its siblings must
    // survive, as they are read afterwards.
    const engine::Ref<AnimationEnd> handle = end;
    end.AnimationHasEnded();
    RunFrames();
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_FALSE(handle);
}

}  // namespace
