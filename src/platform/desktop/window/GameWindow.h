#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Application.h"

namespace platform {

struct ScreenRequest;

/// A resizable portrait window that behaves as a phone's screen. It must outlive the application that it shows.
class GameWindow {
public:
    /// Throws, with one line that says why, when there is no display to open it on. The pages, files of the data
    /// folder that the first frame is known to draw, decode while the window opens.
    GameWindow(const char* title, const std::filesystem::path& dataFolder,
               const std::vector<std::string>& firstPages = {});
    ~GameWindow();

    engine::ScreenInfo Screen() const;
    /// The ports that have to do with pictures.
    void ProvidePorts(engine::Ports& ports) const;
    /// Runs and shows frames until the application quits or the window is closed.
    void Run(engine::Application& app);

private:
    struct Display;

    /// Gives the window the shape of the requested screen.
    void Resize(const ScreenRequest& request);

    std::unique_ptr<Display> display_;
};

}  // namespace platform
