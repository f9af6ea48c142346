// The questions that the popup stack asks by itself: on the back key, and about tracking.

#include "engine/ports/Clock.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/popups/AlertPopup.h"
#include "framework/popups/PopupNavigationController.h"
#include "services/analytics/VMAnalyticsAdapter.h"
#include "shell/hub/GameManager.h"

namespace Velomark::CentrilizedManager {
namespace {

// Goes through the scene roots in order, and an inactive match does not end the search. Null means
// that no root gave an active match.
engine::Object* FindActiveObject(std::string_view name) {
    for (const engine::Object* root : engine::SceneRoots())
        if (engine::Object* found = root->Find(name); found && found->ActiveInHierarchy()) return found;
    return nullptr;
}

}  // namespace

void PopupNavigationController::Update() {
    // Comes before the key is read, so that a stack of nothing but destroyed popups counts as
    // empty in `OnBackKey`.
    std::erase(_navigationStack, nullptr);  // a popup may go down with its scene
    if (AllowBackButton && engine::Input().WasPressed(engine::Key::Back)) OnBackKey();
}

void PopupNavigationController::OnBackKey() {
    // The menu dialog has the first claim on the press: while it is in sight, no popup is closed
    // and no quit question is asked.
    if (IsKeyForMenuDialog()) return;
    // The press is used up here even when the top popup is animating and the pop does nothing.
    if (IsAnyPopupOpen()) return PopNavigationItem();
    // The game's hub hears the same press, and has a quit dialog of its own.
    if (!GameManager::instance) Confirm("AppExitPopup", {this, [] { engine::App().Quit(); }}, PopAction());
}

bool PopupNavigationController::IsKeyForMenuDialog() {
    // The search runs on a press while the reference is empty. Once found, the dialog is kept
    // while hidden, and only its visibility is tested.
    if (!menuDialog) menuDialog = FindActiveObject("MenuDialog");
    return menuDialog && menuDialog->ActiveInHierarchy();
}

// Sets both callbacks before the push, so that the popup opens with its answers in place. Without
// a cached popup or a template of that name, nothing opens.
void PopupNavigationController::Confirm(const std::string& name, engine::Action onAccept, engine::Action onCancel) {
    auto* popup = GetPopup<ConfirmationPopup>(name);
    if (!popup) return;
    popup->SetOnAccept(std::move(onAccept));
    popup->SetOnCancel(std::move(onCancel));
    PushNavigationItem(*popup);
}

void PopupNavigationController::GetGDPRPopup() {
    // Empties the stack first, so that the question has no older popup beneath it to come back
    // when `PopAction` closes it.
    CloseAll();
    Confirm("GDPR_OptOut", PopAction(), PopAction());
}

void PopupNavigationController::GetCCPAPopup() {
    CloseAll();
    Confirm("CCPA_OptOut", PopAction(), PopAction());
}

void PopupNavigationController::GetIOS14Popup() {
    CloseAll();
    Confirm("IOS14PopUp", {this, [this] { AcceptIOS14Prompt(); }}, {this, [this] { DenyIOS14Prompt(); }});
}

void PopupNavigationController::AcceptIOS14Prompt() {
    // A pop ignored during an animation does not stop the lines below: the answer is still stored
    // and reported.
    PopNavigationItem();
    engine::Prefs().SetInt("HasiOS14PopupSent", 1);
    // The number tells the prompt texts apart: 2 gives "iOS14_PopUp_2_AUTHORIZED".
    VMAnalyticsAdapter::SendEvent("iOS14_PopUp_" + std::to_string(*iOSpromptText) + "_AUTHORIZED");
}

void PopupNavigationController::DenyIOS14Prompt() {
    PopNavigationItem();
    VMAnalyticsAdapter::SendEvent("iOS14_PopUp–" + std::to_string(*iOSpromptText) + "_Denied");
    // A denial stores its time, and leaves "HasiOS14PopupSent" as it was.
    engine::Prefs().SetString("AppTrackingAskAgain", engine::Now().ToString());
}

}  // namespace Velomark::CentrilizedManager
