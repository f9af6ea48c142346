/*
 * Answers from fixed values and the run's options, and writes down each request to change or use
 * the phone. The screen size is not kept here: it is read from the engine and set through the
 * application, so the two cannot disagree.
 */
#include "playtest/ControlledDevice.h"

#include "engine/scene/Application.h"
#include "platform/standins/CallRecord.h"

namespace playtest {

using platform::RecordCall;

// The start time is mixed in so that a later run on the same data does not draw the same identifiers again.
ControlledDevice::ControlledDevice(const Options& options)
    : info_{.languageTag = options.language,
            .model = "Playtest Phone",
            .name = "playtest",
            .operatingSystem = "Playtest OS 1",
            .uniqueId = "0123456789abcdef0123456789abcdef",
            .memoryMb = 4096},
      entropy_(options.seed ^ static_cast<uint64_t>(options.now.Ticks())) {}

engine::Resolution ControlledDevice::CurrentResolution() const {
    return {engine::Screen().width, engine::Screen().height, 60};
}

void ControlledDevice::SetResolution(int width, int height, bool fullScreen) {
    RecordCall("system", "setResolution", {{"width", width}, {"height", height}, {"fullScreen", fullScreen}});
    // The call is recorded before this test, so a size that is refused still shows up among the
    // calls.
    if (width <= 0 || height <= 0) return;
    // Starts from a copy of the current screen, so that everything but the two sides stays as it
    // is.
    engine::ScreenInfo screen = engine::Screen();
    screen.width = width;
    screen.height = height;
    engine::App().SetScreen(screen);
}

void ControlledDevice::SetScreenOrientation(engine::Orientation orientation) {
    orientation_ = orientation;
    RecordCall("system", "setOrientation", {{"orientation", orientation}});
}

void ControlledDevice::SetClipboard(const std::string& text) {
    clipboard_ = text;
    RecordCall("system", "setClipboard", {{"text", text}});
}

void ControlledDevice::Vibrate() { RecordCall("haptics", "vibrate"); }

void ControlledDevice::Launch(const std::string& url) { RecordCall("system", "openUrl", {{"url", url}}); }

}  // namespace playtest
