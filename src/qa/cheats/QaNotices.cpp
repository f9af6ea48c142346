#include "qa/cheats/QaNotices.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"

namespace VeloFramework::Cheats {
namespace {

constexpr float kShortToastSeconds = 2, kLongToastSeconds = 3.5f;

}  // namespace

void ShowToast(const std::string& text, engine::ToastLength length) {
    engine::log::Info("Toast: {}", text);
    if (auto* native = engine::App().FindPort<engine::NativeUi>()) return native->ShowToast(text, length);
    if (QaNoticeBoard::instance) QaNoticeBoard::instance->Toast(text, length);
}

void ShowDialog(const std::string& title, const std::string& message,
                const std::vector<engine::DialogButton>& buttons) {
    engine::log::Info("Dialog: {} {}", title, message);
    if (auto* native = engine::App().FindPort<engine::NativeUi>()) return native->ShowDialog(title, message, buttons);
    if (QaNoticeBoard::instance) QaNoticeBoard::instance->Dialog(title, message, buttons);
}

void QaNoticeBoard::Awake() {
    instance = this;
    for (size_t i = 0; i < dialogButtons.size(); ++i) dialogButtons[i]->onClick.Add(this, [this, i] { Press(i); });
    toast->SetActive(false);
    dialog->SetActive(false);
}

void QaNoticeBoard::Toast(const std::string& text, engine::ToastLength length) {
    toastText->SetText(text);
    toast->SetActive(true);
    const int shown = ++toastCount_;
    After(length == engine::ToastLength::Long ? kLongToastSeconds : kShortToastSeconds, [this, shown] {
        if (shown == toastCount_) toast->SetActive(false);
    });
}

void QaNoticeBoard::Dialog(const std::string& title, const std::string& message,
                           const std::vector<engine::DialogButton>& buttons) {
    buttons_ = buttons;
    dialogTitle->SetText(title);
    dialogMessage->SetText(message);
    for (size_t i = 0; i < dialogButtons.size(); ++i) {
        auto& button = dialogButtons[i]->GetObject();
        button.SetActive(i < buttons.size());
        if (i < buttons.size()) button.GetInChildren<ui::Text>()->SetText(buttons[i].label);
    }
    dialog->SetActive(true);
}

void QaNoticeBoard::Press(size_t index) {
    dialog->SetActive(false);
    if (index < buttons_.size()) std::exchange(buttons_, {})[index].onPress();
}

}  // namespace VeloFramework::Cheats
