/*
 * Builds four ad dialogs: a prompt to spend a ticket or watch a video, and three offers that are
 * also stored on the hub. AddDialog makes a holder under the root with the dialog inside it, the
 * function fills in content and buttons, and AddPopUp puts the controller on that holder. No click
 * handler is attached here; the buttons are handed to the controllers.
 */
#include "scenes/services/AdPrompts.h"

#include "scenes/text/Texts.h"
#include "scenes/theme/Theme.h"
#include "services/prompts/AdPopUps.h"
#include "services/prompts/AdsManager.h"

namespace scenes {
namespace {

using namespace theme;

/// A prize on a disc, with rays behind it.
void AddPrize(Node content, std::string_view icon, Color disc) {
    // The rays are added first so that the disc is drawn over them. At 420 across they reach past
    // the 300 by 260 stage, which reserves room in the content for the disc alone.
    auto& stage = Box(content, "prize", Size(300, 260));
    Rays(stage, Center({0, 0}, {420, 420}));
    auto& circle = Picture(stage, "disc", "ui/circle", Size(240, 240), disc);
    Picture(circle, "icon", icon, Size(170, 170));
}

// Finds the holder by name, so AddDialog must already have run with the same name. The controller
// sits on the holder while baseObject is the dialog below it, so hiding the dialog leaves the
// controller's own object active.
template <class PopUp>
PopUp& AddPopUp(const HubParts& parts, std::string holderName, const DialogParts& dialog) {
    auto& popUp = parts.root.Find(holderName)->Add<PopUp>();
    popUp.baseObject = dialog.root;
    popUp.animator = dialog.animator;
    return popUp;
}

// Adds a new holder on each call. The defaults suit an offer the player may decline: a delighted
// character and a close button.
DialogParts AddDialog(const HubParts& parts, const std::string& holder, std::string name, std::string_view title,
                      int sortingOrder, std::string_view character = kPembleDelighted, bool hasClose = true) {
    auto& root = parts.root.AddChild(holder);
    return Dialog(root, std::move(name), Text(title),
                  {.hasCloseButton = hasClose, .character = character, .sortingOrder = sortingOrder});
}

void AddTicketPrompt(const HubParts& parts) {
    const auto dialog = AddDialog(parts, "AdsManager", "adTicketPrompt", "ads.ticketTitle", sorting::kAdTicket);
    auto& tickets = Box(dialog.content, "tickets", Size(420, 200));
    auto& disc = Picture(tickets, "disc", "ui/circle", Left({100, 0}, {190, 190}), Light(kLilac));
    Picture(disc, "icon", "icons/ticket", Size(130, 130));
    auto& amount = Label(tickets, "adsTicketQty", "x 0", Right({-70, 0}, {200, 100}), kHeading.Sized(72));
    Paragraph(dialog.content, "question", Text("ads.ticketQuestion"));

    auto& prompt = AddPopUp<AdsManager>(parts, "AdsManager", dialog);
    prompt.adsTicketQty = amount;
    prompt.closeButton = dialog.closeButton;
    // The question is whether to use a ticket, so "no" is the button that leads to the video and
    // "yes" the one that spends the ticket.
    prompt.popUpNoButton =
        Button(dialog.buttons, "popUpNoButton", "icons/video", Text("ads.watchVideo"), Size(360, 142), Tone::Cream);
    prompt.popUpYesButton = Button(dialog.buttons, "popUpYesButton", Text("ads.useTicket"), Size(360, 142));
}

void AddGoldOffer(const HubParts& parts) {
    const auto dialog = AddDialog(parts, "AdGold", "adGold", "ads.goldTitle", sorting::kAdOffer);
    AddPrize(dialog.content, "icons/gold-pile", Light(kButter));
    Paragraph(dialog.content, "offer", Text("ads.goldOffer"));
    auto& popUp = AddPopUp<AdGold>(parts, "AdGold", dialog);
    popUp.closeButton = dialog.closeButton;
    popUp.getGoldButton =
        Button(dialog.buttons, "getGoldButton", "icons/video", Text("ads.watchVideo"), Size(440, 142));
    // The hub keeps the offer, so that it can be reached without a search by name.
    parts.hub.adGold = popUp;
}

// Differs from the other offers in having no close button and no button of its own: the final
// `false` drops the former, and closeButton is left unset on the controller.
void AddForcedGold(const HubParts& parts) {
    const auto dialog =
        AddDialog(parts, "AdGoldForced", "adGoldForced", "ads.forcedTitle", sorting::kAdOffer, kPemble, false);
    AddPrize(dialog.content, "icons/video", Light(kSky));
    auto& popUp = AddPopUp<AdGoldForced>(parts, "AdGoldForced", dialog);
    // Starts empty; the controller holds the label and can write the countdown into it.
    popUp.adsBeginTMP = Label(dialog.content, "adsBeginTMP", "", Size(700, 90), kHeading.Sized(64));
    Paragraph(dialog.content, "note", Text("ads.forcedNote"));
    popUp.uiText = AddTextList(*parts.root.Find("AdGoldForced"), {"ads.forcedTitle", "ads.forcedCountdown"});
    parts.hub.adGoldForced = popUp;
}

void AddHintOffer(const HubParts& parts) {
    const auto dialog = AddDialog(parts, "AdHint", "adHint", "ads.hintTitle", sorting::kAdOffer, kPemblePuzzled);
    AddPrize(dialog.content, "icons/hint", Light(kMint));
    Paragraph(dialog.content, "offer", Text("ads.hintOffer"));
    auto& popUp = AddPopUp<AdHint>(parts, "AdHint", dialog);
    popUp.closeButton = dialog.closeButton;
    popUp.getHintButton = Button(dialog.buttons, "getHintButton", "icons/video", Text("ads.getHint"), Size(440, 142));
    parts.hub.adHint = popUp;
}

}  // namespace

// Meant to run once for a root: a second call would add holders with the same names, which the
// lookup in AddPopUp could not tell apart.
void AddAdPrompts(const HubParts& parts) {
    AddTicketPrompt(parts);
    AddGoldOffer(parts);
    AddForcedGold(parts);
    AddHintOffer(parts);
}

}  // namespace scenes
