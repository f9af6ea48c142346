#pragma once

/// While a lesson shows a tip, or one is on its way, or holds a gate, the back key must leave the screen alone: it
/// could close the very thing that the tip points at, or leave a room with its controls gated.
bool IsLessonHoldingInput();
