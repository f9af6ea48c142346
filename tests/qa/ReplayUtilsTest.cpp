/*
 * Checks how recorded points become points on the present screen and how a pinch changes the zoom.
 * The fixture's screen of 720 x 1280 is two thirds of the recorded 1080 x 1920, so results are
 * easy to work out.
 */
#include "../engine/EngineTest.h"
#include "qa/replay/MacroText.h"
#include "qa/replay/PanZoom.h"
#include "qa/replay/ReplayUtils.h"

namespace {

using Velomark::VeloFramework::ReplayInputsSystem::ReplayUtils;
namespace MacroText = Velomark::VeloFramework::ReplayInputsSystem::MacroText;

class ReplayUtilsTest : public EngineTest {
protected:
    ReplayUtilsTest() : EngineTest({.screen = {.width = 720, .height = 1280}}) {}
};

TEST_F(ReplayUtilsTest, ScalesRecordedPointsToThisScreen) {
    const auto swipe = MacroText::Words("Swipe 540 960 1080 0");
    // 540 x 720 / 1080 = 360 and 960 x 1280 / 1920 = 640.
    EXPECT_EQ(ReplayUtils::GetFirstVector2FromFile(swipe, 1080, 1920), (engine::Vec2{360, 640}));
    EXPECT_EQ(ReplayUtils::GetSecondVector2FromFile(swipe, 1080, 1920), (engine::Vec2{720, 0}));
    const auto pinch =
        ReplayUtils::GetVector2Pinch(MacroText::Words("Pinch 0 0 108 192 540 960 1080 1920"), 1080, 1920);
    EXPECT_EQ(pinch[1], (engine::Vec2{72, 128}));
    EXPECT_EQ(pinch[3], (engine::Vec2{720, 1280}));
    EXPECT_FLOAT_EQ(ReplayUtils::GetFloatTime(MacroText::Words("Wait 0,25")), 0.25f);
}

TEST_F(ReplayUtilsTest, RefusesPointsWithoutARecordedScreen) {
    // A recorded size of zero would be divided by, so it is refused.
    EXPECT_THROW(ReplayUtils::ConvertToAbsolute(10, 10, 0, 0), std::invalid_argument);
    EXPECT_THROW(ReplayUtils::GetFirstVector2FromFile(MacroText::Words("Tap 10"), 1080, 1920), std::invalid_argument);
}

TEST(PanZoom, SpreadingFingersZoomsInWithinItsLimits) {
    using Velomark::VeloFramework::ReplayInputsSystem::PanZoom;
    // The size changes by a hundredth of the change in distance: 5 - (200 - 100) / 100 = 4. The
    // last two calls would reach -3 and 16 and are held to the limits 1 and 8.
    EXPECT_FLOAT_EQ(PanZoom::Zoomed(5, 100, 200, 1, 8), 4);
    EXPECT_FLOAT_EQ(PanZoom::Zoomed(5, 300, 100, 1, 8), 7);
    EXPECT_FLOAT_EQ(PanZoom::Zoomed(2, 0, 500, 1, 8), 1);
    EXPECT_FLOAT_EQ(PanZoom::Zoomed(7, 900, 0, 1, 8), 8);
}

}  // namespace
