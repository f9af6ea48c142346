#pragma once

#include <string>
#include <vector>

#include "engine/ports/NativeUi.h"

namespace VeloFramework::Cheats {

/// The testers' toasts and dialogs, shown by the device where it has a screen, and written to the log.
void ShowToast(const std::string& text, engine::ToastLength length = engine::ToastLength::Short);
inline void ShowLongToast(const std::string& text) { ShowToast(text, engine::ToastLength::Long); }
void ShowDialog(const std::string& title, const std::string& message, const std::vector<engine::DialogButton>& buttons);

}  // namespace VeloFramework::Cheats
