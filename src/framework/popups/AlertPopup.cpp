/*
 * Connects the buttons to their handlers, which read the callbacks at each press, so a callback
 * may be set or replaced after `Start`. Only a missing accept button is logged.
 */
#include "framework/popups/AlertPopup.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Velomark::CentrilizedManager {

void AlertPopup::Start() {
    if (_acceptButton) return _acceptButton->onClick.Add(this, [this] { OnAcceptButton(); });
    engine::log::Warning("No Accept button attached to {} ({})", GetObject().name, engine::TypeName(typeid(*this)));
}

void ConfirmationPopup::Start() {
    AlertPopup::Start();
    if (_cancelButton) _cancelButton->onClick.Add(this, [this] { OnCancelButton(); });
}

}  // namespace Velomark::CentrilizedManager
