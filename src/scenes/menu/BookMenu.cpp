/*
 * Builds the menu around one BookManager, which ends up holding references to the parts made here
 * and in the helpers it calls. The logo, the shelf, the play button and the "stay tuned" panel
 * share the box "allBooks", while the level pages and the mode selector lie outside it. The hub's
 * level data must be set beforehand, as the shelf is filled from it. The play button and the panel
 * use the same spot under the shelf and the same rising entrance.
 */
#include "scenes/menu/BookMenu.h"

#include "scenes/menu/Bookshelf.h"
#include "scenes/menu/LevelPages.h"
#include "scenes/menu/ModeSelector.h"
#include "scenes/theme/Theme.h"
#include "shell/effects/AnimateRectTransform.h"
#include "shell/effects/NotifyEffect.h"

namespace scenes {
namespace {

using namespace theme;

/// Rises into its place and fades in each time it is shown: the play button once the shelf has come to rest on a book,
/// and the panel that takes its place.
class RiseWhenShown : public engine::Component {
private:
    // The start lies 36 below the resting place: the play button, which rests at -88, sets out
    // from -124.
    static constexpr Vec2 kRise{0, -36};
    static constexpr float kRiseSeconds = 0.28f, kFadeSeconds = 0.2f;

    // The resting place is read once, before the first entrance moves the object. Read at each
    // showing instead, a rise that was cut short would leave its halfway point as the new place,
    // and the object would sink bit by bit.
    void Awake() override {
        group_ = GetObject().GetOrAdd<ui::CanvasGroup>();
        rest_ = ui::RectOf(GetObject()).AnchoredPosition();
    }
    void OnEnable() override {
        AnimateRectTransform::AnimateFadeSlideIn(GetObject(), ui::RectOf(GetObject()), *group_, rest_ + kRise, rest_,
                                                 kRiseSeconds, kFadeSeconds, false);
    }

    engine::Ref<ui::CanvasGroup> group_;
    Vec2 rest_{0};
};

/// On the panelling under the shelf. A taller screen shares its extra room above and below.
Spot UnderShelf(float y, Vec2 size) { return At({0.5f, 0.25f}, {0, y}, size); }

// The caption is a child of the pill and is added after the fill, so it lies over the coloured
// part. The insets leave the fill 396 x 49 of the pill's 420 x 80.
void AddFill(BookManager& books, Node parent) {
    auto& pill = Picture(parent, "fillObject", "ui/pill", Bottom({0, -2}, {420, 80}), kCream);
    auto& fill = Picture(pill, "fillImage", "ui/fill", Fill({12, 12, 12, 19}));
    fill.type = ui::Image::Type::Filled;
    // The picture has to stretch to the whole inset box; with its own proportions kept, it could
    // end short of the pill's ends.
    fill.preserveAspect = false;
    books.fillObject = pill.GetObject();
    books.fillImage = fill;
    books.fillTMP = Label(pill, "fillTMP", "", Fill({26, 6, 26, 14}), kCaption.Sized(36)).SetWrap(false);
    books.fillColor = kLeaf;
    books.noFillColor = Light(kSky);
}

// The holder is what gets shown and hidden, with the button, its labels and the fill inside it, so
// they rise and fade as one.
void AddPlayButton(BookManager& books, Node parent) {
    auto& holder = Box(parent, "playButtonObject", UnderShelf(-88, {640, 244}));
    auto& button = BlankButton(holder, "playButton", Center({0, 0}, {640, 244}), Tone::Butter);
    // The sparkles' inner edges are at 224 from the middle (252 less half of 56), and the labels
    // end at 220, so the two do not touch.
    for (const float x : {-252.0f, 252.0f}) Picture(button, "sparkle", "ui/sparkle", Center({x, 16}, {56, 56}));
    books.playTMP = Label(button, "playTMP", "", Center({0, 48}, {440, 126}), kDisplay).SetWrap(false);
    books.levelTMP = Label(button, "levelTMP", "", Center({0, -44}, {440, 64})).SetWrap(false);
    books.playButton = button;
    books.playButtonObject = holder;
    holder.Add<RiseWhenShown>();
    books.uiText = AddTextList(holder, {"menu.cost", "menu.level", "menu.play"});
    AddFill(books, holder);
}

void AddStayTuned(BookManager& books, Node parent) {
    auto& panel = Panel(parent, "stayTunedObject", UnderShelf(-106, {900, 264}));
    // The book nods at the player whenever the panel takes the play button's place.
    auto& nod = Picture(panel, "icon", "icons/book", Left({124, 4}, {150, 150})).GetObject().Add<NotifyEffect>();
    nod.leftRotate = 12;
    nod.rightRotate = -12;
    Label(panel, "title", Text("menu.stayTuned"), Fill({210, 30, 44, 156}), kHeading).SetWrap(false);
    Label(panel, "note", Text("menu.moreToCome"), Fill({210, 106, 44, 42}), kCaption.Sized(34));
    books.stayTunedObject = panel.GetObject();
    books.stayTunedObject->Add<RiseWhenShown>();
    // The panel starts hidden and the play button's holder does not, so the menu opens with the
    // button.
    books.stayTunedObject->SetActive(false);
}

}  // namespace

void AddBookMenu(const HubParts& parts) {
    auto& books = parts.root.AddChild("BookManager").Add<BookManager>();
    books.mainObject = parts.main;
    // The lessons reach the play button and the books through this field.
    parts.hub.bookManager = books;

    // The box gives the manager one rectangle for the whole shelf view, apart from the sheet of
    // level pages.
    auto& allBooks = Box(parts.menu.canvas, "allBooks");
    books.allBooks = ui::RectOf(allBooks);
    Picture(allBooks, "logo", "ui/logo", At({0.5f, 0.7f}, {0, 202}));
    AddBookshelf(books, allBooks, *parts.hub.levelData);
    AddPlayButton(books, allBooks);
    AddStayTuned(books, allBooks);

    AddLevelPages(books, parts);
    AddModeSelector(books, parts.main);
}

}  // namespace scenes
