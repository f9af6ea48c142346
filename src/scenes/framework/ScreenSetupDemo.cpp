#include "scenes/framework/ScreenSetupDemo.h"

#include "engine/ui/LayoutElement.h"
#include "framework/screen/ScreenSetup.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

/// A board that takes the place and size of one of two frames, by the screen's orientation; in it, a page made as
/// tall as the window that holds it.
void AddBoard(Node safe) {
    auto& portrait = Box(safe, "portraitFrame", Center({0, 250}, {920, 820}));
    auto& landscape = Box(safe, "landscapeFrame", Center({-460, -40}, {1150, 1120}));
    auto& board = Panel(safe, "board", Center({0, 0}, {100, 100}), Light(kSky));
    auto& placing = board.GetObject().Add<SetRectTransformDepedingScreenOrientation>();
    placing.setPortraitscape = portrait.Get<ui::RectTransform>();
    placing.setLandscape = landscape.Get<ui::RectTransform>();
    Label(board, "heading", "A frame for each way up", TopBand(-60, 80, 30), kHeading);

    auto& window = Box(board, "window", Fill({40, 120, 40, 40}));
    auto& column = Column(window, "pages", Fill(), 0);
    column.ControlChildSize(true, true);
    auto& page = Card(column, "page", Size(0, 0), kCream);
    auto& element = page.GetObject().Add<ui::LayoutElement>();
    element.SetFlexible({1, 0});
    page.GetObject().Add<AutoHeight>().layoutElementComponent = element;
    Paragraph(page, "note", "This page is as tall as the window that holds it.", 600, kBody);
}

/// A sign that moves and shrinks when the screen lies on its side, with a star that shrinks on its own.
void AddSign(Node safe) {
    auto& sign = Card(safe, "sign", Center({0, 0}, {640, 360}), Light(kButter));
    auto& turning = sign.GetObject().Add<ChangeTransformDependingScreenOrientation>();
    turning.positionPortrait = {0, -500, 0};
    turning.scalePortrait = 1;
    turning.positionLandscape = {700, -40, 0};
    turning.scaleLandscape = 1.15f;
    auto& star = Picture(sign, "star", "icons/star-gold", Left({130, 0}, {180, 180}));
    auto& scaling = star.GetObject().Add<ScaleRectTransformDependingScreenOrientation>();
    scaling.scalePortrait = 1.2f;
    scaling.scaleLandscape = 0.7f;
    Paragraph(Box(sign, "words", Right({-180, 0}, {320, 300})), "words", "A sign that moves when the screen turns", 320,
              kBody);
}

void Build(engine::Object& root) {
    const ScreenParts screen = Screen(root, "demo", sorting::kPopUp);
    Backdrop(screen.canvas, kMint);
    Ribbon(screen.safe, "title", "Screen set-up", Top({0, -70}, {700, 120}));
    AddBoard(screen.safe);
    AddSign(screen.safe);
}

}  // namespace

engine::SceneDefinition ScreenSetupDemoScene() { return {std::string(kScreenSetupDemoScene), Build}; }

}  // namespace scenes
