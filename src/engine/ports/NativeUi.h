#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

struct DialogButton {
    std::string label;
    /// Runs once the dialog has closed.
    Action onPress = {};
};

enum class ToastLength { Short, Long };

/// What the device itself shows over the game. A dialog or a picker lies on top of those opened before it.
class NativeUi {
public:
    virtual ~NativeUi() = default;

    /// With one button or two, the confirming one first. The title may be empty.
    virtual void ShowDialog(const std::string& title, const std::string& message,
                            const std::vector<DialogButton>& buttons) = 0;
    virtual void ShowToast(const std::string& text, ToastLength length) = 0;
    void ShowShortToast(const std::string& text) { ShowToast(text, ToastLength::Short); }
    void ShowLongToast(const std::string& text) { ShowToast(text, ToastLength::Long); }

    // `onPicked` gets the values in the order of the arguments, and does not run for a cancelled picker.
    virtual void PickDate(int year, int month, int day, Callback<int, int, int> onPicked) = 0;
    virtual void PickTime(int hour, int minute, Callback<int, int> onPicked) = 0;
};

/// The running application's dialogs, toasts and pickers.
NativeUi& Native();

}  // namespace engine
