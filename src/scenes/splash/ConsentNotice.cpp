/*
 * Builds the consent notice: one GDPRPopUp that holds two dialogs with the same content, 900 wide
 * for portrait and 1400 for landscape. AddLayout builds each and BuildNotice stores it in the
 * pop-up's field; no line here chooses which one shows.
 */
#include "engine/ports/Device.h"
#include "framework/consent/GDPRPopUp.h"
#include "framework/consent/LegalPages.h"
#include "framework/consent/SetPrivacyPreferences.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

constexpr int kSortingOrder = sorting::kSplash + 10;

struct Layout {
    const char* name;
    float width;
};

// The address is passed as a function and called at the tap, not while the notice is built. The
// label is returned so that the caller can bring both links to one text size.
ui::Text& AddPageLink(Node parent, std::string name, const StringT& words, std::string (*address)()) {
    auto& link = Link(parent, std::move(name), words, Size(360, 110));
    link.onClick.Add(link, [address] { engine::ThisDevice().OpenUrl(address()); });
    return LabelOf(link);
}

/// One layout of the notice: what the data is for, the pages that say more, and the button that accepts.
engine::Object& AddLayout(GDPRPopUp& popUp, Layout layout) {
    const DialogParts dialog =
        Dialog(popUp.GetObject(), layout.name, Text("consent.title"),
               {.width = layout.width, .character = kPembleDelighted, .sortingOrder = kSortingOrder});
    Paragraph(dialog.content, "body", Text("consent.body"), layout.width - 140);
    auto& links = Row(dialog.content, "links", {}, 20);
    ShareOneSize(links, {AddPageLink(links, "privacyPolicyButton", Text("settings.privacyPolicy"), PrivacyPolicyUrl),
                         AddPageLink(links, "termsButton", Text("consent.terms"), TermsOfServiceUrl)});
    auto& accept =
        Button(dialog.buttons, "acceptButton", "icons/tick", Text("consent.accept"), Size(480, 142), Tone::Leaf);
    // The preference is set before the pop-up is told to close. Both layouts capture the same
    // popUp, so accepting in either has the same effect.
    accept.onClick.Add(popUp, [&popUp] {
        SetPrivacyPreferences::EnableGDPRTracking();
        popUp.AcceptAndKill();
    });
    return dialog.root;
}

void BuildNotice(engine::Object& root) {
    auto& popUp = root.Add<GDPRPopUp>();
    popUp.GDPRChildPortrait = AddLayout(popUp, {"GDPRChildPortrait", 900});
    popUp.GDPRChildLandscape = AddLayout(popUp, {"GDPRChildLandscape", 1400});
}

}  // namespace

engine::Template ConsentNoticeTemplate() { return {"GDPR", BuildNotice}; }

}  // namespace scenes
