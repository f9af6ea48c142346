/*
 * Builds the upper part of a level's screen and stores references to its pieces in the
 * StoryCanvas, through which other code reaches them. AddTopControls places the corner buttons
 * first, then a row of two tags, and the title ribbon last. Pieces that not every level shows are
 * built all the same and start inactive.
 */
#include "scenes/hub/Counters.h"
#include "scenes/story/ScreenControls.h"
#include "scenes/story/ScreenTouches.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kSideX = 108;
constexpr float kSecondRowY = kTopBarY - 156;

/// A plate that hangs from under the ribbon; returns its number.
ui::Text& AddTag(Node row, std::string name, std::string_view icon, std::string textName, float width) {
    // AddTopControls finds the plate again as the parent of the returned text, so the text must
    // stay a direct child of it.
    auto& plate = Picture(row, std::move(name), "ui/pill", Size(width, 130), kCream);
    Picture(plate, "icon", icon, BottomLeft({52, 52}, {62, 62}));
    // The insets run left, top, right, bottom: a plate 224 wide leaves the number 120 by 74.
    auto& text = Label(plate, std::move(textName), "", Fill({86, 42, 18, 14}), kBody.Sized(48));
    return text.SetWrap(false);
}

void AddAdGoldButton(StoryCanvas& canvas, Node top) {
    auto& button = AddRoundButton(top, "showAdGoldButton", "icons/gold-pile", TopLeft({kSideX, kSecondRowY}));
    Picture(button, "video", "icons/video", TopRight({-10, -12}, {66, 66}));
    Pulse(IconOf(button));
    // Starts hidden; the reference kept in the canvas is the way to switch it on.
    button.GetObject().SetActive(false);
    canvas.showAdGoldButton = button;
}

}  // namespace

engine::Object& AddTopControls(StoryCanvas& canvas, Node safe, const LevelData::BookData::Level& level) {
    auto& top = Box(safe, "topGroup");
    canvas.topGroup = ui::RectOf(top);
    canvas.homeButton = AddRoundButton(top, "homeButton", "icons/home", TopLeft({kSideX, kTopButtonY}));
    canvas.settingButton = AddRoundButton(top, "settingButton", "icons/settings", TopRight({-kSideX, kTopButtonY}));
    canvas.centerResizeButton =
        AddRoundButton(top, "centerResizeButton", "hud/centre", TopRight({-kSideX, kSecondRowY}));
    AddAdGoldButton(canvas, top);

    auto& tags = Row(top, "tags", Top({0, -126}), 10);
    ui::Text& counter = AddTag(tags, "counterPlate", "icons/furniture", "furnitureAmountLeftTMP", 224);
    canvas.amountTextTransform = counter.Rectangle();
    canvas.jumpTextColor = kCoral;
    canvas.timeElapsedTMP = AddTag(tags, "gameMode2TopObject", "icons/timer", "timeElapsedTMP", 244);
    // Takes the plate, not just the number, so that the icon is hidden and shown along with the
    // time.
    canvas.gameMode2TopObject = canvas.timeElapsedTMP->GetObject().Parent();
    canvas.gameMode2TopObject->SetActive(false);
    // Added after the tags, so that the ribbon is drawn over their upper ends.
    Ribbon(top, "title", level.name, Top({0, -58}, {660, 0}));
    return *counter.GetObject().Parent();
}

}  // namespace scenes
