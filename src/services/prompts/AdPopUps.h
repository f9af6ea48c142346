#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/popups/GamePopUp.h"
#include "shell/text/UIText.h"

// The three offers of a level: gold for a video, a forced video after a countdown, and a hint for a video.

/// The voluntary offer of 50 gold for a video. Each close counts a refusal, which two a day turn into the forced ad.
class AdGold : public GamePopUp {
public:
    static constexpr int kGold = 50;

    engine::Ref<ui::Button> closeButton, getGoldButton;

    AdGold() : GamePopUp({.hideSeconds = kHideSeconds}) {}

    void Open();
    void Close();
    void AdsGet50GoldAd();

private:
    static constexpr float kHideSeconds = 0.333f;

    void Start() override;
};

/// Counts down from 3 and then plays a video worth 50 gold. A video that does not pay still lets the play go on.
class AdGoldForced : public GamePopUp {
public:
    static constexpr float kCountdownSeconds = 3;

    engine::Ref<ui::Button> closeButton;
    engine::Ref<ui::Text> adsBeginTMP;
    /// Entry 1 is the countdown, with "{time}" for the number.
    engine::Ref<UIText> uiText;

    AdGoldForced() : GamePopUp({.isSilent = true}) {}

    void Open();
    void Close();
    /// `onUnpaid` runs when the video ends without paying, so that a caller waiting for it can go on.
    void AdsGet50GoldAd(std::function<void()> rewardAction, std::function<void()> onUnpaid = {});

private:
    void ShowCountdown(float value);
};

/// A hint for a video or a ticket.
class AdHint : public GamePopUp {
public:
    engine::Ref<ui::Button> closeButton, getHintButton;

    AdHint() : GamePopUp({.hideSeconds = kHideSeconds}) {}

    void Open();
    void Close();
    void GetHint();

private:
    static constexpr float kHideSeconds = 0.333f;

    void Start() override;
};
