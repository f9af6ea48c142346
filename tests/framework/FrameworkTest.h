#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/storage/Preferences.h"
#include "platform/desktop/DiskFolder.h"
#include "playtest/ControlledClock.h"
#include "support/TemporaryFolder.h"

/// An application without scenes on a clock that the test moves, with its preferences in a folder of its own, and
/// what it logs.
class FrameworkTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    FrameworkTest() : app(Options(deviceClock, folder)) {
        engine::log::Listen(app, [this](engine::log::Level level, std::string_view text) {
            (level == engine::log::Level::Error     ? errors
             : level == engine::log::Level::Warning ? warnings
                                                    : lines)
                .emplace_back(text);
        });
    }

    /// Frames of engine time, with the device's clock moving alike.
    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            deviceClock->Advance(engine::TimeSpan::FromSeconds(kFrame));
            app.RunFrame(kFrame);
        }
    }
    void RunSeconds(double seconds) { RunFrames(int(std::lround(seconds / kFrame))); }

    /// Whether a line at any level holds `part`.
    bool Logged(std::string_view part) const {
        for (const auto* list : {&lines, &warnings, &errors})
            for (const std::string& line : *list)
                if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<playtest::ControlledClock> deviceClock =
        std::make_shared<playtest::ControlledClock>(engine::DateTime(2030, 1, 1, 12), engine::TimeSpan::FromHours(-5));
    TemporaryFolder folder;
    std::vector<std::string> lines, warnings, errors;
    engine::Application app;

private:
    static engine::AppOptions Options(const std::shared_ptr<playtest::ControlledClock>& clock,
                                      const TemporaryFolder& folder) {
        engine::AppOptions options;
        options.ports.Provide<engine::Clock>(clock);
        options.ports.Provide<engine::FileSystem>(std::make_shared<platform::DiskFolder>(folder.Path()));
        return options;
    }
};
