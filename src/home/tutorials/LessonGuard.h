#pragma once

/// While a lesson shows a tip, or one is on its way, the back key must leave the screen alone: it could close the
/// very thing that the tip points at.
bool IsLessonHoldingInput();
