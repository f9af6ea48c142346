#pragma once

#include "scenes/theme/Layout.h"

namespace scenes {

/// The logo, and Pemble on an open story book. It covers its parent, and leaves the bottom 330 free for a progress bar.
engine::Object& AddTitlePicture(theme::Node parent);

}  // namespace scenes
