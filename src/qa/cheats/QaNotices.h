#pragma once

#include <string>
#include <vector>

#include "engine/ports/NativeUi.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VeloFramework::Cheats {

/// The testers' toasts and dialogs. They go to the device's own when it offers them, else to the notice board; a
/// toast is also written to the log.
void ShowToast(const std::string& text, engine::ToastLength length = engine::ToastLength::Short);
inline void ShowLongToast(const std::string& text) { ShowToast(text, engine::ToastLength::Long); }
void ShowDialog(const std::string& title, const std::string& message, const std::vector<engine::DialogButton>& buttons);

/// Draws toasts and dialogs over the game where the device does not. The newest of each replaces the one before.
class QaNoticeBoard : public engine::Component {
public:
    static inline engine::Ref<QaNoticeBoard> instance;

    engine::Ref<engine::Object> toast, dialog;
    engine::Ref<ui::Text> toastText, dialogTitle, dialogMessage;
    /// The confirming one first; each has a text below it.
    std::vector<engine::Ref<ui::Button>> dialogButtons;

    void Toast(const std::string& text, engine::ToastLength length);
    void Dialog(const std::string& title, const std::string& message, const std::vector<engine::DialogButton>& buttons);

private:
    void Awake() override;
    void Press(size_t index);

    std::vector<engine::DialogButton> buttons_;
    int toastCount_ = 0;
};

}  // namespace VeloFramework::Cheats
