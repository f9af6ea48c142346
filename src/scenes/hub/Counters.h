#pragma once

#include "scenes/theme/Indicators.h"

// The counters of the top bar, in the same place on every screen that shows them. Their owner writes the amounts.
namespace scenes {

/// The middle of the top bar, from the top of the safe area.
inline constexpr float kTopBarY = -66;
/// The middle of a round button of the top bar, whose lip hangs below the counters' line: low enough that the button
/// stays clear of the band that a status bar may cover.
inline constexpr float kTopButtonY = kTopBarY - 6;

struct EnergyCounterParts {
    theme::CounterParts counter;
    /// Shown in place of the amount; inactive at first.
    ui::Image& infinity;
};

/// With a plus, the whole counter is a button called `name`. The amount is called "goldTMP".
theme::CounterParts AddGoldCounter(theme::Node safeArea, std::string name = "currencyButton", bool hasPlus = true);
/// To the right of the gold. The amount is called "energyTMP".
EnergyCounterParts AddEnergyCounter(theme::Node safeArea, std::string name = "energyButton", bool hasPlus = true);
/// The button at the right end of the bar.
ui::Button& AddTopBarButton(theme::Node safeArea, std::string name, std::string_view icon);

}  // namespace scenes
