#pragma once

#include "scenes/theme/Theme.h"

namespace scenes {

/// A lesson's tooltip: Pemble beside a speech bubble. It is 1000 x 300 unless the spot says otherwise, and touches
/// pass through it.
engine::Object& AddTooltip(theme::Node parent, std::string name, const theme::Words& words, theme::Spot spot);

/// A layer of tooltips over the spotlight, hidden until a tip shows it; returns its safe area.
theme::ScreenParts AddTooltipLayer(theme::Node parent, std::string name);

/// The pointing mitten, with its fingertip at the middle of `box`, bobbing up to it.
engine::Object& AddPointingHand(theme::Node parent, std::string name, theme::Spot box);

}  // namespace scenes
