/*
 * Builds two dialogs of the hub: one that explains why something is locked, and one that asks
 * before quitting. Each has a holder under the root that carries the controller. The dialog's
 * root, animator and buttons go into the controller's fields, and the controller itself is then
 * stored in the GameManager.
 */
#include "scenes/hub/HubPopUps.h"

#include "scenes/text/Texts.h"
#include "scenes/theme/Theme.h"
#include "shell/effects/NotifyEffect.h"
#include "shell/popups/ExitPopUp.h"
#include "shell/popups/RequirementPopUp.h"

namespace scenes {

using namespace theme;

void AddRequirementPopUp(const HubParts& parts) {
    auto& holder = parts.root.AddChild("RequirementPopUp");
    const auto dialog =
        Dialog(holder, "requirementPopUp", "", {.character = kPemblePuzzled, .sortingOrder = sorting::kPopUp});
    // The padlock rattles each time the popup opens, a little less wildly than a badge would.
    auto& rattle = Picture(dialog.content, "lock", "icons/lock", Size(140, 140)).GetObject().Add<NotifyEffect>();
    rattle.leftRotate = 16;
    rattle.rightRotate = -16;
    dialog.title.GetObject().name = "titleTMP";

    auto& popUp = holder.Add<RequirementPopUp>();
    // The controller sits on the holder, outside the object it gets as baseObject, so switching
    // that object off leaves the controller active.
    popUp.baseObject = dialog.root;
    popUp.animator = dialog.animator;
    popUp.titleTMP = dialog.title;
    popUp.descriptionTMP = Paragraph(dialog.content, "descriptionTMP", "");
    popUp.closeButton = Button(dialog.buttons, "closeButton", Text("hub.ok"));
    popUp.uiText = AddTextList(holder, {"hub.locked", "hub.levelRequirement", "hub.bookRequirement"});
    parts.hub.requirementPopUp = popUp;
}

void AddExitPopUp(const HubParts& parts) {
    auto& holder = parts.root.AddChild("ExitPopUp");
    const auto dialog = Dialog(holder, "exitPopUp", Text("hub.quitTitle"),
                               {.character = kPemblePuzzled, .sortingOrder = sorting::kQuit});
    // Title and question are fixed when the scene is built, so this controller is handed no
    // labels, unlike the requirement popup.
    Paragraph(dialog.content, "question", Text("hub.quitQuestion"));

    auto& popUp = holder.Add<ExitPopUp>();
    popUp.baseObject = dialog.root;
    popUp.animator = dialog.animator;
    popUp.confirmButton = Button(dialog.buttons, "confirmButton", Text("hub.quit"), {}, Tone::Coral);
    popUp.cancelButton = Button(dialog.buttons, "cancelButton", Text("hub.stay"));
    parts.hub.exitPopUp = popUp;
}

}  // namespace scenes
