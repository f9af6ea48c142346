/*
 * Fixture that owns an application, steps it by hand in frames of a sixtieth of a second and
 * collects the errors it logs.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// A bare application without scenes, and the errors that it logs.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    explicit EngineTest(engine::AppOptions options = {}) : app(std::move(options)) {
        engine::log::Listen(app, [this](engine::log::Level level, std::string_view text) {
            if (level == engine::log::Level::Error) errors.emplace_back(text);
        });
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) app.RunFrame(kFrame);
    }
    // Rounds to whole frames: 1.25 seconds are 75.
    void RunSeconds(float seconds) { RunFrames(engine::RoundToInt(seconds / kFrame)); }

    // Declared before the application and so destroyed after it, which keeps the list valid for
    // errors logged during shutdown.
    std::vector<std::string> errors;
    engine::Application app;
};
