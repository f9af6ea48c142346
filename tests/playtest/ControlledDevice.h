#pragma once

#include "engine/core/Random.h"
#include "engine/ports/Device.h"
#include "playtest/Options.h"

namespace playtest {

/// A phone that is the same on every computer, and records what it is asked to do as "system" and "haptics" calls.
class ControlledDevice : public engine::Device {
public:
    explicit ControlledDevice(const Options& options);

    float batteryLevel = 0.75f;

    const engine::DeviceInfo& Info() const override { return info_; }
    float BatteryLevel() const override { return batteryLevel; }
    engine::Resolution CurrentResolution() const override;
    engine::Orientation ScreenOrientation() const override { return orientation_; }
    void SetScreenOrientation(engine::Orientation orientation) override;
    /// The screen becomes that size at once, keeping its density and insets.
    void SetResolution(int width, int height, bool fullScreen) override;
    std::string Clipboard() const override { return clipboard_; }
    void SetClipboard(const std::string& text) override;
    void Vibrate() override;
    uint64_t Entropy() override { return entropy_.Bits(); }

private:
    void Launch(const std::string& url) override;

    engine::DeviceInfo info_;
    engine::RandomGenerator entropy_;
    engine::Orientation orientation_ = engine::Orientation::Portrait;
    std::string clipboard_;
};

}  // namespace playtest
