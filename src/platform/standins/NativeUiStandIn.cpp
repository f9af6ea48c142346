/*
 * Draws dialogs, toasts and pickers through the painter's functions, each in a new system layer,
 * and wires their buttons to the game's callbacks. A kind without a painter is still recorded, but
 * shows nothing and calls nothing back. Both pickers go through `Open`, which turns a list of
 * bounded dials and two functions, `settle` and `answer`, into a working sheet. Button handlers
 * hold a reference to their layer and use it to tell whether the sheet is still there.
 */
#include "platform/standins/NativeUiStandIn.h"

#include <algorithm>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/motion/Tween.h"
#include "platform/standins/CallRecord.h"
#include "platform/standins/StandInSheets.h"

namespace platform {
namespace {

/// Closes a sheet: its whole layer goes at the end of the frame.
void Close(const engine::Ref<engine::Object>& layer) {
    if (layer) layer->Destroy();
}

// Pads 7 to "07" and leaves 2024 as it is, so years can go through it too.
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

NativeUiStandIn::NativeUiStandIn(NativePainter painter) : painter_(std::move(painter)) {}

// The timer that would close the toast belongs to this object, so a toast still showing is closed
// here.
NativeUiStandIn::~NativeUiStandIn() { Close(toast_); }

void NativeUiStandIn::ShowDialog(const std::string& title, const std::string& message,
                                 const std::vector<engine::DialogButton>& buttons) {
    std::vector<std::string> labels;
    for (const auto& button : buttons) labels.push_back(button.label);
    RecordCall("system", "dialog", {{"title", title}, {"message", message}, {"buttons", labels}});
    if (!painter_.dialog) return;

    engine::Object& layer = NewSystemLayer("NativeDialog");
    const NativeDialogSheet sheet = painter_.dialog(layer, title, message, labels);
    // Stops at the shorter list, in case the painter drew fewer buttons than were asked for.
    for (size_t i = 0; i < buttons.size() && i < sheet.buttons.size(); ++i) {
        sheet.buttons[i]->onClick.Add(this, [root = engine::Ref<engine::Object>(layer), press = buttons[i].onPress] {
            if (!root) return;  // a second tap in the frame that closed it
            // The dialog is closed before the game hears of the press, so whatever the callback
            // opens comes after it.
            Close(root);
            press();
        });
    }
}

void NativeUiStandIn::ShowToast(const std::string& text, engine::ToastLength length) {
    const bool isLong = length == engine::ToastLength::Long;
    RecordCall("system", "toast", {{"text", text}, {"long", isLong}});
    if (!painter_.toast) return;

    Close(toast_);  // a newer toast takes the place of the one showing
    engine::Object& layer = NewSystemLayer("NativeToast");
    painter_.toast(layer, text);
    toast_ = layer;
    const int shown = ++toastCount_;
    engine::Delay(this, isLong ? kLongToastSeconds : kShortToastSeconds, [this, shown] {
        // The count tells whether this toast is still the latest. If a second toast replaces the
        // first after one second, the first timer finds 2 where it expects 1 and leaves the new
        // toast alone.
        if (shown == toastCount_) Close(toast_);
    }).IgnoreTimeScale();
}

void NativeUiStandIn::PickDate(int year, int month, int day, engine::Callback<int, int, int> onPicked) {
    RecordCall("system", "pickDate", {{"year", year}, {"month", month}, {"day", day}});
    // Bounded before use, so that a year or month out of range still opens on a valid date.
    const int shownYear = std::clamp(year, 1, 9999), shownMonth = std::clamp(month, 1, 12);
    Open({.title = "Pick a date",
          .names = {"Year", "Month", "Day"},
          .dials = {{shownYear, 1, 9999}, {shownMonth, 1, 12}, {std::clamp(day, 1, 31), 1, 31}},
          .settle =
              [](std::vector<Dial>& dials) {
                  // Runs after each turn: going from 31 January to February 2023 gives 28. The day
                  // stays 28 when the month moves on to March, since only the bound grows again.
                  dials[2].highest = engine::DateTime::DaysInMonth(dials[0].value, dials[1].value);
                  dials[2].value = std::min(dials[2].value, dials[2].highest);
              },
          .answer = [onPicked](
                        const std::vector<Dial>& dials) { onPicked(dials[0].value, dials[1].value, dials[2].value); }});
}

void NativeUiStandIn::PickTime(int hour, int minute, engine::Callback<int, int> onPicked) {
    RecordCall("system", "pickTime", {{"hour", hour}, {"minute", minute}});
    Open({.title = "Pick a time",
          .names = {"Hour", "Minute"},
          .dials = {{std::clamp(hour, 0, 23), 0, 23}, {std::clamp(minute, 0, 59), 0, 59}},
          .answer = [onPicked](const std::vector<Dial>& dials) { onPicked(dials[0].value, dials[1].value); }});
}

void NativeUiStandIn::Open(Picker picker) {
    if (!painter_.picker) return;
    engine::Object& layer = NewSystemLayer("NativePicker");
    const NativePickerSheet sheet = painter_.picker(layer, picker.title, picker.names);
    const engine::Ref<engine::Object> root = layer;
    // Shared by the handlers, which outlive this call and must all see the same dials.
    auto state = std::make_shared<Picker>(std::move(picker));
    // Settles before the first drawing, so a request for 31 April opens on the 30th.
    state->settle(state->dials);

    const auto show = [state, fields = sheet.fields] {
        for (size_t i = 0; i < fields.size() && i < state->dials.size(); ++i)
            fields[i].value->SetText(TwoDigits(state->dials[i].value));
    };
    for (size_t i = 0; i < sheet.fields.size() && i < state->dials.size(); ++i) {
        const auto turn = [state, show, i](int step) {
            Dial& dial = state->dials[i];
            const int count = dial.highest - dial.lowest + 1;
            // Wraps at both ends. For a month, 12 and a step of +1 give an offset of 12 % 12 = 0,
            // which is 1; 1 and a step of -1 give (-1 + 12) % 12 = 11, which is 12. Adding `count`
            // is needed because % keeps the sign in C++.
            dial.value = dial.lowest + ((dial.value - dial.lowest + step) % count + count) % count;
            // Must come before the drawing, since a new month or year can change the day as well.
            state->settle(state->dials);
            show();
        };
        sheet.fields[i].up->onClick.Add(this, [turn] { turn(+1); });
        sheet.fields[i].down->onClick.Add(this, [turn] { turn(-1); });
    }
    show();
    sheet.okButton->onClick.Add(this, [root, state] {
        // A second tap, or OK after Cancel, finds the layer gone and does not answer again.
        if (!root) return;
        Close(root);
        state->answer(state->dials);
    });
    // Cancelling only closes the sheet; `answer` is not called.
    sheet.cancelButton->onClick.Add(this, [root] { Close(root); });
}

}  // namespace platform
