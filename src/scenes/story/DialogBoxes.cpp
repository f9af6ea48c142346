/*
 * Builds one dialog box from a block of the story. AddDialogBox looks the speaker up in the
 * catalogue, picks the side from the index found, and adds the portrait and the bubble; AddBubble
 * hands the controller its panel, message, typewriter and name tag. Message and name are left
 * empty here.
 */
#include "scenes/story/DialogBoxes.h"

#include <stdexcept>

#include "scenes/story/ScreenControls.h"
#include "scenes/theme/Theme.h"
#include "shell/content/Catalogues.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kBubbleWidth = 690, kBubbleBottom = 120, kPadding = 104;

int IndexOf(const std::string& speaker) {
    const CharacterData& cast = Catalogues::Get().characterData;
    const auto* entry = cast.GetByGuid(speaker);
    if (!entry) throw std::runtime_error("A dialog names the unknown speaker \"" + speaker + "\"");
    // The distance from the start of the array is the index: a pointer to the third character
    // gives 2. This needs GetByGuid to return a pointer into that same array, not to a copy.
    return int(entry - cast.characters.data());
}

std::string PortraitOf(int speaker, const std::string& feeling) {
    const auto& portraits = Catalogues::Get().characterData.characters[size_t(speaker)].portraits;
    // A feeling without a portrait falls back to "content". A character that speaks must have that
    // one, or at() throws.
    return portraits.at(portraits.contains(feeling) ? feeling : "content").Name();
}

/// `side` is the speaker's: -1 left, 1 right. The bubble grows upward, so its tail stays at the speaker's height.
void AddBubble(DialogTextController& box, float side) {
    auto& bubble = Bubble(box, "panel", "", Size(kBubbleWidth, 200), side < 0 ? Side::Left : Side::Right);
    // The sign mirrors the offsets. For a speaker on the left, -1, the panel shifts 165 to the
    // right, and the tail's anchor (side + 1) / 2 becomes 0, the bubble's left edge; for 1 it
    // becomes the right edge.
    box.panel = bubble.Rectangle().Place(ui::anchor::kBottom, {-side * 165, kBubbleBottom}, {kBubbleWidth, 200});
    Place(*bubble.GetObject().Find("tail"), At({(side + 1) / 2, 0}, {-side * 3, 80}));

    ui::Text& message = LabelOf(bubble);
    message.GetObject().name = "messageTMP";
    message.SetFontSize(kBody.size).SetAlignment(TextAlign::Left);
    Place(message, Fill({42, 54, 42, kPadding - 58}));
    box.messageTMP = message;
    box.typewriter = message.GetObject().Add<ui::Typewriter>();
    box.padding = kPadding;

    auto& tag =
        Pill(bubble, "nameTag", "", At({(side + 1) / 2, 1}, {-side * 180, 0}, {290, 84}), side < 0 ? kButter : kLilac);
    box.nameTMP = LabelOf(tag);
    box.nameTMP->GetObject().name = "nameTMP";
    Sway(Picture(Box(bubble, "more", BottomRight({-70, 4}, {64, 64})), "arrow", "icons/play", Fill()), {10, 0}, 0.9f);
}

}  // namespace

DialogTextController& AddDialogBox(Node parent, const DialogTextController::Dialog& block) {
    auto& root = Box(parent, "dialog");
    auto& box = root.Add<DialogTextController>();
    box.characterIndex = IndexOf(block.speaker);
    box.canvasGroup = root.Add<ui::CanvasGroup>();
    // Even once activated, the box stays invisible and lets touches through until its group is
    // changed.
    box.canvasGroup->alpha = 0;
    box.canvasGroup->blocksRaycasts = false;

    // The character at index 0 stands on the left and the others on the right, so reordering the
    // catalogue can change sides.
    const float side = box.characterIndex == 0 ? -1 : 1;
    AddGingham(root, 200);
    Character(root, "speaker", PortraitOf(box.characterIndex, block.feeling), Bottom({side * 372, 80}), 1.05f);
    AddBubble(box, side);
    root.SetActive(false);
    return box;
}

}  // namespace scenes
