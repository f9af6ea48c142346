/*
 * Runs the desktop game from start to end: the window opens, the application is built on the
 * window's screen and ports, the game is launched and the window drives it until Run returns. A
 * standard exception from any of these steps is printed to stderr and gives exit code 1.
 */
#include <fmt/format.h>

#include <exception>

#include "app/DesktopPorts.h"
#include "app/Launch.h"
#include "engine/ports/Device.h"
#include "engine/scene/Application.h"
#include "engine/storage/Assets.h"
#include "platform/desktop/window/GameWindow.h"

namespace {

#ifdef NDEBUG
constexpr bool kIsDevelopment = false;
#else
constexpr bool kIsDevelopment = true;
#endif

engine::AppOptions DesktopOptions(const platform::GameWindow& window) {
    engine::AppOptions options{
        .screen = window.Screen(), .isDevelopment = kIsDevelopment, .ports = app::DesktopPorts()};
    // The ports must be filled by now, and Find is used unchecked because DesktopPorts provides a
    // Device.
    options.seed = options.ports.Find<engine::Device>()->Entropy();
    window.ProvidePorts(options.ports);
    return options;
}

void Play() {
    // Declared before the application, so it is destroyed after it.
    platform::GameWindow window("Pemble", engine::assets::PathOf(""), app::FirstPages());
    engine::Application application(DesktopOptions(window));
    app::Launch();
    window.Run(application);
    application.Shutdown();
}

}  // namespace

int main() {
    try {
        Play();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "Pemble cannot run: {}\n", failure.what());
        return 1;
    }
}
