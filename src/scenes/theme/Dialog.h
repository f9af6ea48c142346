#pragma once

#include "engine/motion/Animator.h"
#include "scenes/theme/Buttons.h"
#include "scenes/theme/Character.h"

namespace theme {

struct DialogOptions {
    /// What is in it has this width less 140.
    float width = 900;
    bool hasCloseButton = false;
    /// Who peeps over the top; "" for nobody.
    std::string_view character = kPemble;
    /// Of the canvas that the dialog makes for itself when its parent is on none.
    int sortingOrder = 100;
};

struct DialogParts {
    /// Inactive at first: the object to show and to hide.
    engine::Object& root;
    /// Has the states of PopAnimator.
    engine::Animator& animator;
    /// Stops every touch outside the panel.
    ui::Image& dimmer;
    /// A column as high as what is in it.
    engine::Object& panel;
    ui::Text& title;
    /// A column for paragraphs, pictures and controls.
    engine::Object& content;
    /// A row below it, wide enough for two buttons of natural size.
    engine::Object& buttons;
    engine::Ref<ui::Button> closeButton;
};

/// A titled panel in the middle of a dimmed screen.
DialogParts Dialog(Node parent, std::string name, const Words& title, const DialogOptions& options = {});

/// Dims the whole screen, also from inside a safe area, and stops every touch.
ui::Image& Dimmer(Node parent);

}  // namespace theme
