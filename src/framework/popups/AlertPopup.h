#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/popups/NavigationItem.h"

namespace Velomark::CentrilizedManager {

/// A message with one button. The button does not close it: that is for its callback to do.
class AlertPopup : public NavigationItem {
public:
    engine::Ref<ui::Button> _acceptButton;
    engine::Ref<ui::Text> _title, _message, _acceptTitle;

    ui::Text* title() const { return _title.Get(); }
    ui::Text* message() const { return _message.Get(); }
    ui::Text* acceptTitle() const { return _acceptTitle.Get(); }

    void SetOnAccept(OpenCloseEvent cb) { _onAcceptButton = std::move(cb); }
    void OnAcceptButton() { _onAcceptButton(); }

protected:
    void Start() override;

private:
    OpenCloseEvent _onAcceptButton;
};

/// A question with two answers.
class ConfirmationPopup : public AlertPopup {
public:
    engine::Ref<ui::Button> _cancelButton;
    engine::Ref<ui::Text> _cancelTitle;

    ui::Text* cancelTitle() const { return _cancelTitle.Get(); }

    void SetOnCancel(OpenCloseEvent cb) { _onCancelButton = std::move(cb); }
    void OnCancelButton() { _onCancelButton(); }

protected:
    void Start() override;

private:
    OpenCloseEvent _onCancelButton;
};

}  // namespace Velomark::CentrilizedManager
