/*
 * Fills an alert from its data and, in two of the modes, starts a routine that hides the accept
 * button for the wait time. Afterwards the button returns or the handler is told.
 */
#include "framework/popups/NotificationPopup.h"

namespace Velomark::CentrilizedManager {

using enum StoryAlertOpenMode;

void NotificationPopup::Configure(const NotificationData& data) {
    if (_message) _message->SetText(data.localizedText);
    iconRenderer->SetSprite(data.icon);
    iconRenderer->GetObject().SetActive(bool(data.icon));
    callerCommand = data.command;
    if (data.openMode == waitToCloseByUserInput || data.openMode == waitToAutoClose)
        StartRoutine(WaitWithoutButton(data.waitTime, data.openMode));
}

engine::Routine NotificationPopup::WaitWithoutButton(float seconds, StoryAlertOpenMode mode) {
    _acceptButton->GetObject().SetActive(false);
    AWAIT(engine::WaitSeconds(seconds));
    if (mode == waitToCloseByUserInput) {
        _acceptButton->GetObject().SetActive(true);
    } else if (callerCommand) {
        callerCommand->OnPopupFinish();
    }
}

}  // namespace Velomark::CentrilizedManager
