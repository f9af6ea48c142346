/*
 * Leads a new player through the lessons by touch: wait for a tooltip and its spotlight, check
 * where they sit, press, then wait for the tooltip to go. The loops for the first level and for
 * the town lesson are built on that step and act on whatever the screen shows at each turn. The
 * town loop also reads the flags in the save, so it can find its way back when no tip shows. The
 * bed's tip stands apart, since it is answered by a drag and not by a press.
 */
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
    // A caller that looks at the screen again must not meet the tip it has just answered, or it
    // would press it twice.
    WaitUntilGone(tooltip);
}

// Both rects are read without a check, so the spotlight's window and the target must already be on
// the screen; wait for the tip first. Centre and width may each be off by up to 3 units, while the
// height is not compared.
void LessonJourney::ExpectTipOn(std::string_view tooltip, std::string_view target) {
    const engine::Rect window = *Find("TutorialMasking/maskSelection").rect, control = *Find(target).rect;
    EXPECT_NEAR(window.Center().x, control.Center().x, 3) << tooltip << " on " << target;
    EXPECT_NEAR(window.Center().y, control.Center().y, 3) << tooltip << " on " << target;
    EXPECT_NEAR(window.Width(), control.Width(), 3) << tooltip << " on " << target;
    EXPECT_FALSE(Find(std::string(tooltip) + "/bubble").rect->Overlaps(window)) << tooltip << " covers its target";
    ExpectTooltipWhole(tooltip);
    // Some tips show no hand; for those the checks above are the whole test.
    if (!Has("TutorialMasking/maskSelection/pointer/bob/hand")) return;
    // The hand's fingertip is the middle of its picture, whose lower half holds the hand.
    const engine::Rect hand = *Find("TutorialMasking/maskSelection/pointer").rect;
    EXPECT_TRUE(control.Contains(hand.Center())) << "the hand of " << tooltip << " points beside " << target;
    EXPECT_GE(hand.min.y, 0) << "the hand of " << tooltip << " hangs off the screen";
}

void LessonJourney::ExpectTooltipWhole(std::string_view tooltip) {
    const engine::Rect shown = *Find(std::string(tooltip) + "/bubble").rect;
    const engine::Vec2 screen(options.screen.Size());
    // The edges count as inside: a bubble from x 0 to exactly the screen's width still passes.
    EXPECT_TRUE(shown.min.x >= 0 && shown.min.y >= 0 && shown.max.x <= screen.x && shown.max.y <= screen.y)
        << tooltip << " leaves the screen";
    EXPECT_THAT(BrokenTexts(), testing::IsEmpty()) << tooltip;
}

void LessonJourney::ExpectTownTipsInPlace() {
    // The array's order is the order of the lesson, so each round starts where the last one left
    // off.
    for (const std::string_view tip : kTownTips) {
        FollowTownLessonUntil(tip);
        // The bed's tip may show without a spotlight, so there is no window to compare with a
        // target; only its tooltip is checked.
        if (tip == "bedTip") {
            ExpectTooltipWhole(tip);
            DragTheBed();
            continue;
        }
        ExpectTipOn(tip, TargetOf(tip));
        FollowTip(tip);
    }
    // The last tip has been pressed by now, but the lesson still has to run out before a caller
    // may go home.
    FollowTownLessonUntil();
}

// A tip not named here, the random tip among them, falls through to the random furniture button.
// The bed's tip has no button of its own, and the caller handles it before asking.
std::string LessonJourney::TargetOf(std::string_view tip) {
    if (tip == "townTip") return "townButton";
    if (tip == "houseTip") return "pembleHouseUI";
    if (tip == "shopTip") return "furnitureShopButton";
    return "randomFurnitureButton";
}

void LessonJourney::PlayFirstLevel() {
    room_ = RoomOf(AllLevels().front().room.id);
    WaitForScene(room_.id);
    WaitForPlay();
    while (IsPlaying()) {
        WaitUntilGone("wipe/page");
        // Looked for before each piece, because the hint lesson can come up between any two of
        // them. After it is followed the loop starts over, so a wipe or the level's end is noticed
        // before the next piece.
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
    // The hand grows from nothing as it sets off. Its centre is read as soon as it is more than 10
    // wide, while it is still near the listing it starts from.
    WaitUntil([&] { return Has("handObject") && Find("handObject").rect->Width() > 10; }, "the guide hand to grow");
    const engine::Vec2 start = Find("handObject").rect->Center();
    const auto listings = PouchListings();
    // The listing nearest to the hand is taken as the one it shows. The pouch must hold at least
    // one, since the result is dereferenced without a check.
    return *std::ranges::min_element(
        listings, {}, [&](const ScreenObject& listing) { return glm::distance(listing.rect->Center(), start); });
}

void LessonJourney::PlayFirstLevelUntil(std::string_view tooltip) {
    room_ = RoomOf(AllLevels().front().room.id);
    WaitForScene(room_.id);
    WaitForPlay();
    for (;;) {
        WaitUntilGone("wipe/page");
        // Tested before the end of the level, so a tip that shows just as play stops still counts
        // as reached.
        if (Has(tooltip)) return;
        // Without this the loop would go on for ever once the level is over.
        if (!IsPlaying()) throw std::runtime_error(fmt::format("The first level ended without {}", tooltip));
        if (!PlaceNextPiece()) Wait(0.5);
    }
}

// Does not open the level itself: the caller must already have set it loading.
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

void LessonJourney::DragTheBed() {
    // The bag's slot is needed as well as the hand, because the drag starts from the slot's
    // centre.
    WaitUntil([&] { return Has("tutorialHand") && Has(std::string(kHouse) + "/slots/" + std::string(kBed)); },
              "the hand on the bed");
    const engine::Vec2 from = CenterOf(std::string(kHouse) + "/slots/" + std::string(kBed));
    const engine::Vec2 to = CenterOf("handPointB");
    Game().Down(0, from);
    constexpr int kSteps = 12;
    // The finger goes in twelve equal steps, so the game sees a drag and not a jump. Over 240
    // units each step is 20; step 0 is left out because the finger is already down there, and step
    // 12 ends on the target.
    for (int i = 1; i <= kSteps; ++i) Game().Move(0, from + (to - from) * float(i) / float(kSteps));
    Wait(0.2);
    Game().Up(0);
    Wait(0.6);
}

void LessonJourney::GoHome() {
    // From the house this takes two rounds, first to the town and then to the menu; from the town
    // it takes one.
    while (HasScene(kHouse) || HasScene("Town")) {
        WaitForTransition();
        Tap(HasScene(kHouse) ? std::string(kHouse) + "/homeButton" : "Town/homeButton");
        Wait(1.5);
    }
    WaitForScene("Main");
    WaitForTransition();
}

void LessonJourney::FollowTownLessonUntil(std::string_view tip) {
    // The whole lesson takes about a minute of game time; a fault that keeps it from going on fails the test.
    const engine::TimeSpan start = Game().Clock().Monotonic();
    for (;;) {
        // Measured on the game's own clock, so a slow machine does not use up the patience.
        if (Game().Clock().Monotonic() - start > engine::TimeSpan::FromSeconds(kTownLessonPatienceSeconds))
            GiveUp(fmt::format("The town lesson did not reach {} in {} s", tip.empty() ? "its end" : tip,
                               kTownLessonPatienceSeconds));
        WaitForTransition();
        for (const std::string_view shown : kTownTips) {
            // A tip without its spotlight is not ready to be pressed and is passed over until a
            // later round. The bed's tip is let through, as it is answered by dragging.
            if (!Has(shown) || (!Has(kSpotlight) && shown != "bedTip")) continue;
            // The wanted tip is left unanswered, so the caller can check it while it shows.
            if (shown == tip) return shown == "bedTip" ? WaitFor("tutorialHand") : WaitForTip(tip);
            if (shown == "bedTip") {
                DragTheBed();
            } else {
                FollowTip(shown);
            }
            // One tip is answered in a round; the rest of the list would be judged on a screen
            // that has just changed.
            break;
        }
        const SaveManager::Data save = Saved();
        // The flag alone is not enough: the shop and the loot must have gone from the screen too.
        if (tip.empty() && save.tutorialIsoRandom && !Has("furnitureShop") && !Has("LootController")) return;
        // Something of the lesson is still under way, so nothing is pressed until it has passed.
        if (Has("bedTip") || Has("TutorialMasking/maskObj") || Has("LootController")) {
            Wait(0.3);
            continue;
        }
        // Nothing shows: after a break the lesson waits where it left off, for its scene to be entered again.
        if (HasScene(kHouse)) {
            if (save.tutorialIsoShop && !Has("furnitureShop") && CanTap("furnitureShopButton"))
                Tap("furnitureShopButton");
            Wait(1);
        } else if (HasScene("Town")) {
            if (save.tutorialTownHome && CanTap("tags Pemble House/enterButton")) Tap("tags Pemble House/enterButton");
        } else if (CanTap("townButton") && !save.tutorialIsoRandom) {
            Tap("townButton");
        }
        Wait(0.5);
    }
}

int LessonJourney::Beds() const {
    const SaveManager::Data save = Saved();
    int beds = 0;
    // A bag record counts by its amount and a placed piece counts as one: a record of 2 and one
    // bed in a room make 3.
    for (const auto& record : save.furnitureBag)
        if (record.guid == kBed) beds += record.amount;
    for (const auto& room : save.roomLayouts)
        for (const auto& piece : room.placedFurniture)
            if (piece.guid == kBed) ++beds;
    return beds;
}

SaveManager::Data LessonJourney::BeforeTheTown(SaveManager::Data save) {
    // The pointers lead into this function's own copy, so the caller's save keeps its flags.
    for (bool* flag : {&save.tutorialTown, &save.tutorialTownHome, &save.tutorialBedGiven, &save.tutorialIsoRoom,
                       &save.tutorialIsoShop, &save.tutorialIsoRandom})
        *flag = false;
    return save;
}
