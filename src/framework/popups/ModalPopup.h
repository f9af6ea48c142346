#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/popups/NavigationItem.h"

namespace Velomark::CentrilizedManager {

/// A popup with content of its own, whose button and labels are all optional.
class ModalPopup : public NavigationItem {
public:
    engine::Ref<ui::Button> _acceptButton;
    engine::Ref<ui::Text> _title, _message;
    std::string openSFX = "MENU_OPEN", closeSFX = "MENU_CLOSE";

    // Null, with a line in the log, for a label that it lacks.
    ui::Text* title() const;
    ui::Text* message() const;

    void SetOnAccept(OpenCloseEvent cb) { _onAcceptButton = std::move(cb); }
    virtual void OnAcceptButton() { _onAcceptButton(); }

protected:
    void Start() override;

private:
    OpenCloseEvent _onAcceptButton;
};

/// A modal popup with a close button, which takes a double tap as one.
class ModalWithClosePopup : public ModalPopup {
public:
    engine::Ref<ui::Button> _closeButton;

    void SetonClose(OpenCloseEvent cb) { _onCloseButton = std::move(cb); }
    virtual void OnCloseButton();

protected:
    void Start() override;

private:
    OpenCloseEvent _onCloseButton;
    /// The game time of the last press that counted.
    double waitToClose = -1;
};

}  // namespace Velomark::CentrilizedManager
