#pragma once

#include <array>

#include "journeys/story/StoryJourney.h"

/// A new player led by the lessons: it does what each tip asks, and only that.
class LessonJourney : public StoryJourney {
protected:
    /// The press area in the spotlight's window, once a tip shows.
    static constexpr std::string_view kSpotlight = "TutorialMasking/maskButton";

    void StartNewInstall();
    /// Until the tooltip shows, with the spotlight on its target.
    void WaitForTip(std::string_view tooltip);
    /// Presses where the spotlight points.
    void FollowTip(std::string_view tooltip);
    /// The first level, from its first piece to its reward, pressing the hint lesson when it comes.
    void PlayFirstLevel();
    /// The listing in the pouch from which the guide hand sets off, once it shows.
    ScreenObject PieceTheHandShows();
    /// Places the first level's pieces until the tooltip of its lesson shows.
    void PlayFirstLevelUntil(std::string_view tooltip);
    /// Every piece, the dialogs and the reward of the level that is open; then on to wherever the reward leads.
    void PlayLevel(const std::string& id);
    /// The spotlight's window lies on the target and the tooltip is whole.
    void ExpectTipOn(std::string_view tooltip, std::string_view target);
    /// The tooltip is on the screen and its words fit.
    void ExpectTooltipWhole(std::string_view tooltip);

    // The town lesson, from the town tip in the main menu to the random piece in the furniture shop.
    static constexpr std::string_view kHouse = "PembleHouse", kBed = "quilted-bed";
    static constexpr std::array<std::string_view, 5> kTownTips{"townTip", "houseTip", "bedTip", "shopTip", "randomTip"};
    static constexpr double kTownLessonPatienceSeconds = 180;
    /// Does what the screen asks of the town lesson, or finds the way back into it, until `tip` shows; with no tip,
    /// until the lesson's end, when the shop has closed over the room. Gives up after the patience above.
    void FollowTownLessonUntil(std::string_view tip = {});
    /// Drags the bed from the bag to where the hand lays it down.
    void DragTheBed();
    /// From the room or the town back to the main menu, by its home buttons.
    void GoHome();
    /// Beds in the bag and in every room: the lesson grants one, once.
    int Beds() const;
    /// Follows the town lesson from its first tip to its end, checking each tip on its target.
    void ExpectTownTipsInPlace();
    static std::string TargetOf(std::string_view tip);
    /// A player back from the fourth level, with the town open and its lesson ahead.
    static SaveManager::Data BeforeTheTown(SaveManager::Data save);

    /// The onboarding events that analytics has received, oldest first: \"Onboarding_EnergyTip_Shown step:1\".
    std::vector<std::string> OnboardingEvents();
};
