/*
 * Fills in the popup's texts and ties its two buttons to the caller's callbacks. A press does not
 * hide the popup by itself; that is left to the callbacks.
 */
#include "home/town/TownPurchasePopUp.h"

#include "shell/popups/Buttons.h"
#include "shell/text/LocalisationController.h"

void TownPurchasePopUp::Setup(const std::string& title, const std::string& description, const std::string& cost,
                              std::function<void()> onConfirm, std::function<void()> onClose) {
    if (titleTMP) LocalisationController::Apply(titleTMP->SetText(title));
    if (descriptionTMP) LocalisationController::Apply(descriptionTMP->SetText(description));
    if (costTMP) costTMP->SetText(cost);
    // A confirmation that arrives while the popup is closing belongs to no purchase.
    SetOnClick(confirmButton, this, [this, onConfirm = std::move(onConfirm)] {
        if (!IsClosing() && onConfirm) onConfirm();
    });
    SetOnClick(closeButton, this, [this, onClose = std::move(onClose)] {
        // Calling an empty std::function would throw, so a caller may pass none.
        if (!IsClosing() && onClose) onClose();
    });
}
