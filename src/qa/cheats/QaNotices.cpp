/*
 * Logs each notice before looking for the device's native UI, so the text is on record even where
 * that port is absent.
 */
#include "qa/cheats/QaNotices.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"

namespace VeloFramework::Cheats {

void ShowToast(const std::string& text, engine::ToastLength length) {
    engine::log::Info("Toast: {}", text);
    if (auto* native = engine::App().FindPort<engine::NativeUi>()) native->ShowToast(text, length);
}

// Without the port no button is offered, so none of their actions runs.
void ShowDialog(const std::string& title, const std::string& message,
                const std::vector<engine::DialogButton>& buttons) {
    engine::log::Info("Dialog: {} {}", title, message);
    if (auto* native = engine::App().FindPort<engine::NativeUi>()) native->ShowDialog(title, message, buttons);
}

}  // namespace VeloFramework::Cheats
