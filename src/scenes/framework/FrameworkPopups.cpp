/*
 * Supplies the builders of popups that are loaded by path, and the settings' link that opens the
 * privacy centre. RegisterFrameworkPopups files the builders in the template library. A builder
 * draws themed dialogs under the root it is given, adds the popup's component and fills its fields
 * with the dialogs' texts and buttons. No click is bound in the builders: the components receive
 * the buttons and take it from there.
 */
#include "scenes/framework/FrameworkPopups.h"

#include "framework/consent/LegalPages.h"
#include "framework/popups/AlertPopup.h"
#include "framework/popups/NotificationPopup.h"
#include "framework/privacy/PrivacyCenterPopup.h"
#include "scenes/text/Texts.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;
using namespace BasicPackage::SplashScreen::Scripts::Runtime;
using Velomark::CentrilizedManager::ConfirmationPopup;
using Velomark::CentrilizedManager::NotificationPopup;

/// Stacked upright, in a row across.
constexpr Vec2 kLinkSize{560, 110}, kWideLinkSize{420, 110};

void BuildExitPopup(engine::Object& root) {
    const DialogParts dialog = Dialog(root, "dialog", Text("hub.quitTitle"), {.sortingOrder = sorting::kQuit});
    // Switched on during the build, so the dialog shows as soon as root does. The privacy centre's
    // inner dialogs are left inactive instead.
    dialog.root.SetActive(true);
    Paragraph(dialog.content, "message", Text("hub.quitQuestion"), 700);
    auto& popup = root.Add<ConfirmationPopup>();
    popup._acceptButton = Button(dialog.buttons, "acceptButton", Text("hub.quit"), {}, Tone::Coral);
    popup._cancelButton = Button(dialog.buttons, "cancelButton", Text("hub.stay"), {}, Tone::Leaf);
}

/// A message with a picture; whoever opens it gives both, and the title.
void BuildNotificationPopup(engine::Object& root) {
    Place(root, Fill());
    const DialogParts dialog = Dialog(root, "dialog", "", {.character = "", .sortingOrder = sorting::kQuit});
    dialog.root.SetActive(true);
    auto& popup = root.Add<NotificationPopup>();
    popup._title = dialog.title;
    popup.iconRenderer = Picture(dialog.content, "icon", "icons/star-gold", Size(160, 160));
    popup._message = Paragraph(dialog.content, "message", "", 700);
    popup._acceptButton = Button(dialog.buttons, "acceptButton", Text("hub.ok"), {}, Tone::Leaf);
}

/// A dialog of the centre's own, inactive, over everything in it.
DialogParts AddInnerDialog(Node root, std::string name, const Words& title, float width) {
    return Dialog(root, std::move(name), title, {.width = width, .character = "", .sortingOrder = sorting::kPopUp});
}

// Builds both steps of opting out, the question and the message that follows it. One OptOutPopup
// on the question's root holds the buttons of both and reaches the second dialog through
// resetAppMessage.
void AddOptOutPanel(PrivacyCenterPopup& centre, Node root, float width) {
    const DialogParts ask = AddInnerDialog(root, "optOutPopup", Text("settings.doNotSell"), width);
    // The text is 200 narrower than its dialog: 700 in a width of 900, 1000 in a width of 1200.
    Paragraph(ask.content, "message", Text("privacy.optOutMessage"), width - 200);
    auto& optOut = ask.root.Add<OptOutPopup>();
    optOut.optOutBtn = Button(ask.buttons, "optOutBtn", Text("privacy.optOut"), {}, Tone::Coral);
    optOut.closeBtn = Button(ask.buttons, "closeBtn", Text("privacy.cancel"), {}, Tone::Cream);

    const DialogParts reset = AddInnerDialog(root, "resetAppMessage", Text("privacy.title"), width);
    Paragraph(reset.content, "message", Text("privacy.resetMessage"), width - 200);
    optOut.optoutResetBtn = Button(reset.buttons, "optoutResetBtn", Text("hub.ok"));
    optOut.resetAppMessage = reset.root;
    centre.optOutPopup = optOut;
}

void AddLinks(PrivacyCenterPopup& centre, Node content, bool isLandscape) {
    // Row and Column return different types, so the casts bring both branches to their common
    // base, which is enough for a parent of the buttons.
    auto& links = isLandscape ? static_cast<ui::LayoutGroup&>(Row(content, "links", {}, 24))
                              : static_cast<ui::LayoutGroup&>(Column(content, "links", {}, 24));
    // Across, three links of 420 and two gaps of 24 take 1308, which fits the landscape dialog's
    // 1500. Upright, three links of 110 and the same gaps take 378 in height.
    const Spot size = isLandscape ? Size(kWideLinkSize.x, kWideLinkSize.y) : Size(kLinkSize.x, kLinkSize.y);
    centre.privacyPolicyBtn =
        Button(links, "privacyPolicyBtn", "icons/book", Text("settings.privacyPolicy"), size, Tone::Sky);
    centre.termsOfServiceBtn = Button(links, "termsOfServiceBtn", "icons/info", Text("privacy.terms"), size, Tone::Sky);
    centre.doNotSellBtn = Button(links, "doNotSellBtn", "icons/privacy", Text("settings.doNotSell"), size, Tone::Lilac);
}

// Creates both pictures and hands both to the centre, without choosing between them.
void AddRatings(PrivacyCenterPopup& centre, Node content) {
    auto& ratings = Row(content, "ratings", {}, 40);
    centre.esrbIconGlobal = Picture(ratings, "esrbIconGlobal", "icons/star-gold", Size(120, 120));
    centre.esrbIconKids = Picture(ratings, "esrbIconKids", "icons/heart", Size(120, 120));
}

// The template that calls this fixes the orientation; the screen isn't asked here. An open centre
// therefore keeps the layout that it was built with.
void BuildPrivacyCentre(engine::Object& root, bool isLandscape) {
    const float width = isLandscape ? 1500 : 900;
    Place(root, Fill());
    root.Add<ui::CanvasGroup>();
    const DialogParts dialog = Dialog(root, "privacyCenter", Text("privacy.title"),
                                      {.width = width, .hasCloseButton = true, .sortingOrder = sorting::kPopUp});
    dialog.root.SetActive(true);
    // The links stand in the content and the dialog closes by its corner button, so the row of
    // buttons at the bottom has nothing to hold.
    dialog.buttons.SetActive(false);
    auto& centre = root.Add<PrivacyCenterPopup>();
    // The dialog has this button because hasCloseButton was set above.
    centre.closeBtn = dialog.closeButton;
    centre.privacyUrl = PrivacyPolicyUrl();
    centre.termsUrl = TermsOfServiceUrl();
    Paragraph(dialog.content, "intro", Text("privacy.intro"), width - 200);
    AddRatings(centre, dialog.content);
    AddLinks(centre, dialog.content, isLandscape);
    // Its dialogs go under root, beside the main one and not in its content, so they don't take
    // part in the content's layout. In landscape they are narrower than the centre, 1200 against
    // 1500; in portrait both are 900.
    AddOptOutPanel(centre, root, isLandscape ? 1200 : 900);
}

}  // namespace

void RegisterFrameworkPopups(engine::TemplateLibrary& library) {
    // The folder and the names of the two privacy centres come from the controller's own
    // constants, so a change there carries over to the registration. The other two names are
    // written out and have to match what their callers load.
    const std::string path(PrivacyCenterController::POPUP_PATH);
    library.Register(path + "AppExitPopup", {"AppExitPopup", BuildExitPopup});
    library.Register(path + "NotificationPopup", {"NotificationPopup", BuildNotificationPopup});
    // A builder receives the root alone, so a small lambda for each of the two centres supplies
    // the orientation.
    library.Register(path + std::string(PrivacyCenterController::PORTRAIT_POPUP),
                     {std::string(PrivacyCenterController::PORTRAIT_POPUP),
                      [](engine::Object& root) { BuildPrivacyCentre(root, false); }});
    library.Register(path + std::string(PrivacyCenterController::LANDSCAPE_POPUP),
                     {std::string(PrivacyCenterController::LANDSCAPE_POPUP),
                      [](engine::Object& root) { BuildPrivacyCentre(root, true); }});
}

// The controller is added to `parent`, not to the link, so a second call for the same parent would
// give it a second controller. The link is returned so that the caller can go on arranging it.
ui::Button& AddPrivacyCentreLink(Node links, engine::Object& parent) {
    auto& controller = parent.Add<PrivacyCenterController>();
    controller.popupParent = parent;
    auto& link = Link(links, "privacyCenterButton", Text("privacy.centre"), Center({0, 0}, {380, 110}));
    link.onClick.Add(controller, [&controller] { controller.OpenPrivacyCenter(); });
    return link;
}

}  // namespace scenes
