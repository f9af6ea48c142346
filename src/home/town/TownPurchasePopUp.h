#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/popups/GamePopUp.h"

/// Asks whether to spend gold on a building. The hub holds it for the town.
class TownPurchasePopUp : public GamePopUp {
public:
    engine::Ref<ui::Text> titleTMP, descriptionTMP, costTMP;
    engine::Ref<ui::Button> confirmButton, closeButton;

    void Setup(const std::string& title, const std::string& description, const std::string& cost,
               std::function<void()> onConfirm, std::function<void()> onClose);
    void Open() { Show(); }
    void Close() { Hide(); }
};
