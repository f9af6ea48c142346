#pragma once

#include <random>

#include "engine/ports/Device.h"
#include "engine/ports/FileSystem.h"

namespace platform {

/// The computer as a device. It has nothing that vibrates, and a screen that does not turn.
class DesktopDevice : public engine::Device {
public:
    /// The unique identifier is drawn once and kept in `files`, so it tells nothing about the computer.
    explicit DesktopDevice(engine::FileSystem& files);

    /// The game's folder among the user's application data; throws when there is none.
    static std::string UserDataFolder();

    const engine::DeviceInfo& Info() const override { return info_; }
    float BatteryLevel() const override;
    engine::Resolution CurrentResolution() const override;
    engine::Orientation ScreenOrientation() const override { return orientation_; }
    void SetScreenOrientation(engine::Orientation orientation) override { orientation_ = orientation; }
    /// Asks the game window for a screen of that shape, as large as the desktop allows. The window stands for the
    /// whole of a phone's screen already, so it never takes the desktop's whole screen.
    void SetResolution(int width, int height, bool fullScreen) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void Vibrate() override {}
    uint64_t Entropy() override { return std::uniform_int_distribution<uint64_t>()(entropy_); }

private:
    void Launch(const std::string& url) override;
    std::string KeptUniqueId(engine::FileSystem& files);

    std::random_device entropy_;
    engine::DeviceInfo info_;
    engine::Orientation orientation_ = engine::Orientation::Portrait;
};

}  // namespace platform
