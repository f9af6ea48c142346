#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ports/NativeUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace platform {

/// A drawn dialog: its buttons in the order in which they were asked for.
struct NativeDialogSheet {
    engine::Ref<engine::Object> root;
    std::vector<engine::Ref<ui::Button>> buttons;
};

/// A drawn picker: for each field its value between two arrows, and the two answers.
struct NativePickerSheet {
    struct Field {
        engine::Ref<ui::Text> value;
        engine::Ref<ui::Button> up, down;
    };

    engine::Ref<engine::Object> root;
    std::vector<Field> fields;
    engine::Ref<ui::Button> okButton, cancelButton;
};

/// How the device's own dialogs, toasts and pickers look. Each paints into a fresh top-level layer.
struct NativePainter {
    std::function<NativeDialogSheet(engine::Object& layer, const std::string& title, const std::string& message,
                                    const std::vector<std::string>& labels)>
        dialog;
    std::function<void(engine::Object& layer, const std::string& text)> toast;
    std::function<NativePickerSheet(engine::Object& layer, const std::string& title,
                                    const std::vector<std::string>& fieldNames)>
        picker;
};

/// The device's dialogs, toasts and date and time pickers, drawn over the game as a phone would show them, each on
/// top of those opened before it. Records its calls under "system".
class NativeUiStandIn : public engine::NativeUi, public engine::Tracked {
public:
    /// How long a toast stays, as a phone keeps one.
    static constexpr float kShortToastSeconds = 2, kLongToastSeconds = 3.5f;

    explicit NativeUiStandIn(NativePainter painter);
    ~NativeUiStandIn() override;

    void ShowDialog(const std::string& title, const std::string& message,
                    const std::vector<engine::DialogButton>& buttons) override;
    void ShowToast(const std::string& text, engine::ToastLength length) override;
    void PickDate(int year, int month, int day, engine::Callback<int, int, int> onPicked) override;
    void PickTime(int hour, int minute, engine::Callback<int, int> onPicked) override;

private:
    /// One field of a picker, kept within its bounds.
    struct Dial {
        int value, lowest, highest;
    };
    struct Picker {
        std::string title;
        std::vector<std::string> names;
        std::vector<Dial> dials;
        /// Brings the dials back within bounds that depend on one another, such as the days of a month.
        std::function<void(std::vector<Dial>&)> settle = [](std::vector<Dial>&) {};
        std::function<void(const std::vector<Dial>&)> answer;
    };

    void Open(Picker picker);

    NativePainter painter_;
    engine::Ref<engine::Object> toast_;
    int toastCount_ = 0;
};

}  // namespace platform
