#include "journeys/lessons/LessonJourney.h"

#include "engine/core/Strings.h"

void LessonJourney::StartNewInstall() {
    AnswerConsent();
    Start();
    WaitForBoot();
}

void LessonJourney::WaitForTip(std::string_view tooltip) {
    WaitFor(tooltip);
    WaitFor(kSpotlight);
    Wait(0.5);  // the control under the spotlight may still be growing into place
}

void LessonJourney::FollowTip(std::string_view tooltip) {
    WaitForTip(tooltip);
    Tap(kSpotlight);
    WaitUntilGone(tooltip);
}

void LessonJourney::ExpectTipOn(std::string_view tooltip, std::string_view target) {
    const engine::Rect window = *Find("TutorialMasking/maskSelection").rect, control = *Find(target).rect;
    EXPECT_NEAR(window.Center().x, control.Center().x, 3) << tooltip << " on " << target;
    EXPECT_NEAR(window.Center().y, control.Center().y, 3) << tooltip << " on " << target;
    EXPECT_NEAR(window.Width(), control.Width(), 3) << tooltip << " on " << target;
    const engine::Rect shown = *Find(std::string(tooltip) + "/bubble").rect;
    const engine::Vec2 screen(options.screen.Size());
    EXPECT_TRUE(shown.min.x >= 0 && shown.min.y >= 0 && shown.max.x <= screen.x && shown.max.y <= screen.y)
        << tooltip << " leaves the screen";
    EXPECT_FALSE(shown.Overlaps(window)) << tooltip << " covers its target";
    EXPECT_THAT(BrokenTexts(), testing::IsEmpty()) << tooltip;
}

void LessonJourney::PlayFirstLevel() {
    room_ = RoomOf(AllLevels().front().room.id);
    WaitForScene(room_.id);
    WaitForPlay();
    while (IsPlaying()) {
        WaitUntilGone("wipe/page");
        if (Has("hintTip")) {
            WaitForTip("hintTip");
            ExpectTipOn("hintTip", "showAdHintButton");
            FollowTip("hintTip");
            continue;
        }
        if (!PlaceNextPiece()) Wait(0.5);
    }
    ReadTheDialogs();
    TakeReward();
}

playtest::ScreenObject LessonJourney::PieceTheHandShows() {
    WaitUntil([&] { return Has("handObject") && Find("handObject").rect->Width() > 10; }, "the guide hand to grow");
    const engine::Vec2 start = Find("handObject").rect->Center();
    const auto listings = PouchListings();
    return *std::ranges::min_element(
        listings, {}, [&](const ScreenObject& listing) { return glm::distance(listing.rect->Center(), start); });
}

void LessonJourney::PlayFirstLevelUntil(std::string_view tooltip) {
    room_ = RoomOf(AllLevels().front().room.id);
    WaitForScene(room_.id);
    WaitForPlay();
    for (;;) {
        WaitUntilGone("wipe/page");
        if (Has(tooltip)) return;
        if (!IsPlaying()) throw std::runtime_error(fmt::format("The first level ended without {}", tooltip));
        if (!PlaceNextPiece()) Wait(0.5);
    }
}

void LessonJourney::PlayLevel(const std::string& id) {
    room_ = RoomOf(id);
    WaitForScene(id);
    WaitForPlay();
    PlaceEveryPiece();
    ReadTheDialogs();
    TakeReward();
}

std::vector<std::string> LessonJourney::OnboardingEvents() {
    std::vector<std::string> events;
    for (const auto& call : Calls("analytics", "event")) {
        if (call.args.Get<std::string>("name") != "tutorial") continue;
        const Json& parameters = call.args["parameters"];
        events.push_back(parameters.Get<std::string>("eventName") + " " + parameters.Get<std::string>("eventParams"));
    }
    return events;
}
