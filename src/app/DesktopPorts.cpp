#include "app/DesktopPorts.h"

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DiskFolder.h"
#include "platform/desktop/SystemClock.h"

namespace app {

engine::Ports DesktopPorts() {
    const auto files = std::make_shared<platform::DiskFolder>(platform::DesktopDevice::UserDataFolder());
    engine::Ports ports;
    ports.Provide<engine::FileSystem>(files);
    ports.Provide<engine::Clock>(std::make_shared<platform::SystemClock>());
    ports.Provide<engine::Device>(std::make_shared<platform::DesktopDevice>(*files));
    return ports;
}

}  // namespace app
