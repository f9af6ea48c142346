/*
 * Builds the dialog in which a finished level can be played in another mode. Three alike buttons
 * are made by AddMode, each gets a star at its right end, and all of them are stored in the
 * BookManager, which also gets the dialog's root and animator to show and hide it. The dialog
 * hangs under the parent that is passed in.
 */
#include "scenes/menu/ModeSelector.h"

#include "scenes/menu/Stars.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

/// `text` names the title, and with "Hint" after it the line below.
ui::Button& AddMode(Node parent, std::string name, std::string_view icon, const std::string& text, Tone tone) {
    auto& button = BlankButton(parent, std::move(name), Size(820, 220), tone);
    auto& disc = Picture(button, "disc", "ui/circle", Left({108, 10}, {152, 152}), kCream);
    Picture(disc, "icon", icon, Size(116, 116));
    // The right inset of 156 keeps both lines off the star, which covers the strip from 32 to 152
    // from that edge.
    Label(button, "title", Text(text), Fill({204, 18, 156, 122}), kTitle.Sized(54).Aligned(TextAlign::Left))
        .SetWrap(false);
    Label(button, "hint", Text(text + "Hint"), Fill({208, 96, 156, 30}), kCaption.Aligned(TextAlign::Left));
    return button;
}

// Each star starts out empty; the image is returned so that the manager can give it another sprite
// from its starSprite.
ui::Image& AddStar(Node button, std::string name) {
    return Picture(button, std::move(name), "icons/star-empty", Right({-92, 10}, {120, 120}));
}

}  // namespace

void AddModeSelector(BookManager& books, engine::Object& parent) {
    const DialogOptions options{.width = 960, .character = kPembleDelighted, .sortingOrder = sorting::kModeSelector};
    const DialogParts dialog = Dialog(parent, "gameModeSelector", Text("menu.chooseMode"), options);
    books.gameModeSelector = dialog.root;
    books.gameModeSelectorAnimator = dialog.animator;
    books.hideSelectorButton = CloseButton(dialog.panel, "hideSelectorButton");

    books.replayStoryButton = AddMode(dialog.content, "replayStoryButton", "icons/book", "menu.replay", Tone::Butter);
    books.timeTrialButton = AddMode(dialog.content, "timeTrialButton", "icons/timer", "menu.timeTrial", Tone::Sky);
    books.searchStickerButton =
        AddMode(dialog.content, "searchStickerButton", "icons/search", "menu.search", Tone::Lilac);
    // The stars are hung on the buttons read back from the manager's fields, so those must be set
    // first.
    books.replayStar = AddStar(books.replayStoryButton, "replayStar");
    books.timeTrialStar = AddStar(books.timeTrialButton, "timeTrialStar");
    books.searchStar = AddStar(books.searchStickerButton, "searchStar");
    books.starSprite = StarSprites();

    // One price stands below the three modes, in the place where the dialog keeps its buttons.
    auto& cost = Pill(dialog.buttons, "cost", Text("menu.cost"), Size(480), Light(kSky));
    Picture(cost, "energy", "icons/energy", Left({0, 4}, {104, 104}));
}

}  // namespace scenes
