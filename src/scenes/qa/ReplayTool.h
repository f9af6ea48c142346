#pragma once

#include "scenes/theme/Layout.h"

namespace scenes {

/// The replay tool: the recorder, the player, and their panel, hidden until the QA popup shows it.
void AddReplayTool(const theme::ScreenParts& screen);
/// The tool's own keyboard, hidden until one of its fields is chosen.
void AddVirtualKeyboard(theme::Node canvas);

}  // namespace scenes
