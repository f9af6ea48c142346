#pragma once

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

    /// The onboarding events that analytics has received, oldest first: \"Onboarding_EnergyTip_Shown step:1\".
    std::vector<std::string> OnboardingEvents();
};
