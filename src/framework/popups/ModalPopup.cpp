/*
 * Connects the optional buttons of modal popups, logs the use of missing labels and filters out
 * double taps on the close button.
 */
#include "framework/popups/ModalPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace Velomark::CentrilizedManager {
namespace {

constexpr double kDoubleTapSeconds = 0.3;

}  // namespace

void ModalPopup::Start() {
    if (_acceptButton) _acceptButton->onClick.Add(this, [this] { OnAcceptButton(); });
}

ui::Text* ModalPopup::title() const {
    if (!_title) engine::log::Info("Title text not set, but its trying to access it!");
    return _title.Get();
}

ui::Text* ModalPopup::message() const {
    if (!_message) engine::log::Info("Message text not set, but its trying to access it!");
    return _message.Get();
}

void ModalWithClosePopup::Start() {
    if (_closeButton) _closeButton->onClick.Add(this, [this] { OnCloseButton(); });
    ModalPopup::Start();
}

void ModalWithClosePopup::OnCloseButton() {
    const double now = engine::Time().time;
    // Measured from the last press that counted: after one at 10.0, a press at 10.2 is dropped and
    // one at 10.35 counts. The initial -1 lets a press at time 0 through.
    if (now - waitToClose < kDoubleTapSeconds) return;
    waitToClose = now;
    _onCloseButton();
}

}  // namespace Velomark::CentrilizedManager
