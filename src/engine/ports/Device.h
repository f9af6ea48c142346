#pragma once

#include <cstdint>
#include <string>

#include "engine/ports/DeviceLanguage.h"

namespace engine {

/// What does not change about the device while the application runs.
struct DeviceInfo {
    std::string languageTag;  ///< "en", "pt-BR", "zh-Hant"
    std::string model;
    std::string name;
    std::string operatingSystem;
    std::string uniqueId;  ///< 32 hexadecimal digits, the same at every start
    int memoryMb = 0;
};

/// The mode of the whole display, which may be larger than the game's screen.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The device and its operating system.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& Info() const = 0;
    DeviceLanguage Language() const { return LanguageOfTag(Info().languageTag); }
    /// From 0 to 1, or -1 when the device reports none.
    virtual float BatteryLevel() const = 0;
    virtual Resolution CurrentResolution() const = 0;
    virtual Orientation ScreenOrientation() const = 0;
    virtual void SetScreenOrientation(Orientation orientation) = 0;
    /// Asks for a screen of this many pixels. Where the device can switch, the new screen shows from a later frame.
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Hands a web, mail or store address to the system. Any other kind is refused with a warning.
    void OpenUrl(const std::string& url);
    virtual void Vibrate() = 0;
    /// Random bits for identifiers, independent of the game's random generator.
    virtual uint64_t Entropy() = 0;

private:
    virtual void Launch(const std::string& url) = 0;
};

/// The running application's device.
Device& ThisDevice();

}  // namespace engine
