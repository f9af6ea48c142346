#pragma once

#include "scenes/theme/Layout.h"
#include "story/screen/DialogTextController.h"

namespace scenes {

/// One speaker beside a bubble, at the parent's bottom edge: Pemble on the left, a friend on the right.
/// It starts inactive. Throws when the block names no character of the catalogue.
DialogTextController& AddDialogBox(theme::Node parent, const DialogTextController::Dialog& block);

}  // namespace scenes
