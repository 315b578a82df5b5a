// The fixture for tests that play frames: an engine on an empty profile and a simulated clock.
// Any fault during the test fails it.
#pragma once

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/engine.h"
#include "engine/host/application.h"
#include "engine/scene/component.h"

namespace support {

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        base::WallClock().Simulate(base::DateTime({.year = 2030, .month = 6, .day = 1, .hour = 12}));
        base::Random().Seed(1);
        engine::Application::screenSize = {1920, 1080};
        engine.emplace(profile.GetPath());
    }

    ~EngineTest() override {
        engine.reset();
        EXPECT_EQ(base::FaultCount() - faultsBefore, expectedFaults) << "faults; see the log above";
    }

    virtual void RunFrame() {
        base::WallClock().Advance(frameTime);
        engine->RunFrame(frameTime);
    }

    void RunFor(float realSeconds) {
        for (int frame = engine::RoundToInt(realSeconds / frameTime); frame > 0; --frame) RunFrame();
    }

    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 60) {
        for (float elapsed = 0; !condition(); elapsed += frameTime) {
            if (elapsed > limitSeconds) return false;
            RunFrame();
        }
        return true;
    }

    float frameTime = 1.0f / 70;
    int expectedFaults = 0;
    const int faultsBefore = base::FaultCount();
    base::TempFolder profile;
    std::optional<engine::Engine> engine;
};

}  // namespace support
