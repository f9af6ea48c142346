/*
 * Builds the set of ports that reach the computer itself: files, clock, device and sound.
 */
#include "app/DesktopPorts.h"

#include "engine/storage/Assets.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DiskFolder.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/audio/OpenAlOutput.h"

namespace app {

engine::Ports DesktopPorts() {
    const auto files = std::make_shared<platform::DiskFolder>(platform::DesktopDevice::UserDataFolder());
    engine::Ports ports;
    ports.Provide<engine::FileSystem>(files);
    ports.Provide<engine::Clock>(std::make_shared<platform::SystemClock>());
    // The device works on the same DiskFolder object that is provided as the file system, which is
    // why the folder is made first.
    ports.Provide<engine::Device>(std::make_shared<platform::DesktopDevice>(*files));
    ports.Provide<engine::AudioOutput>(std::make_shared<platform::OpenAlOutput>(engine::assets::PathOf("sound")));
    return ports;
}

}  // namespace app
