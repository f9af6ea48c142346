#include "scenes/splash/TitlePicture.h"

#include "scenes/theme/Theme.h"

namespace scenes {

using namespace theme;

engine::Object& AddTitlePicture(Node parent) {
    auto& picture = Box(parent, "titlePicture");
    Backdrop(picture);
    Garland(picture, -70);
    Picture(picture, "logo", "ui/logo", Center({0, 440}, {900, 340}));
    Picture(picture, "book", "backdrops/open-book", Center({0, -170}));
    Picture(picture, "shadow", "ui/shadow", Center({150, -290}));
    Character(picture, "pemble", kPemble, Center({146, -284}), 1.05f);
    Sparkle(picture, Center({-430, 130}, {64, 64}), 2.2f);
    Sparkle(picture, Center({410, 170}, {52, 52}), 2.9f, kButter);
    return picture;
}

}  // namespace scenes
