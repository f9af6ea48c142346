#pragma once

#include "scenes/theme/Layout.h"

namespace engine {
class Object;
}
namespace ui {
class Image;
}

namespace scenes {

/// The logo, and Pemble on an open story book. It covers its parent, and leaves the bottom 330 free for a progress bar.
engine::Object& AddTitlePicture(theme::Node parent);

/// The sky of the title picture, with its clouds and a garland.
engine::Object& AddTitleSky(theme::Node parent);
/// The open book, which carries the logo above it and Pemble on it.
ui::Image& AddTitleBook(theme::Node parent);

}  // namespace scenes
