#pragma once

#include "engine/motion/Animator.h"
#include "scenes/theme/Layout.h"

namespace theme {

/// An animator on `root` with the states "Open" and "Close", also known as "Show" (or "Play") and "Hide": the root
/// fades while `panel` springs up or sinks. It opens whenever the root is activated, and has closed within 0.2 s.
engine::Animator& PopAnimator(Node root, Node panel);

// Endless idle motions; `seconds` is the length of one round.

/// Swells to `scale` and back.
engine::Animator& Pulse(Node node, float scale = 1.06f, float seconds = 1.2f);
/// Floats out to `reach` and back. It must lie in the middle of its parent, so give it a Box of its own.
engine::Animator& Sway(Node node, Vec2 reach, float seconds = 2.4f);
/// Turns clockwise.
engine::Animator& Spin(Node node, float seconds = 1);

}  // namespace theme
