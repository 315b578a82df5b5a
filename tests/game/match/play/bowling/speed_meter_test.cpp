/*
 * Builds a small layout around a real speed indicator, runs engine time and reads back what the
 * meter reports. The height of the layout's red box sets the value at which a no-ball starts, and
 * the reported ratio is measured against that value.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/layout.h"
#include "game/match/play/bowling/bowling_speed_indicator.h"
#include "support/engine_test.h"

namespace game {
namespace {

using SpeedMeter = support::EngineTest;

// The box hangs from the top of the bar, so a height of 10% leaves 0.9 of the bar below it.
Ref<Node> MeterWithZone(std::string_view zoneHeight) {
    return BuildLayout(fmt::format(R"(<Layout><Group controller="BowlingSpeedIndicator">
        <Tap id="meterPad"/>
        <Box size="72 480"><Box id="noBall" at="top" size="* {}"/><Box id="bar" sweep="bottom" amount="0"/></Box>
    </Group></Layout>)",
                                   zoneHeight));
}

/// The red zone that the layout draws is where a delivery becomes a no-ball.
TEST_F(SpeedMeter, ALiftInTheLayoutsRedZoneIsANoBallAtFullPace) {
    const struct {
        std::string_view zone;
        float noBallValue, seconds, ratio;
        bool noBall;
    } CASES[] = {{"10%", 0.9f, 1.6f, 0.889f, false},
                 {"10%", 0.9f, 1.9f, 1, true},
                 {"25%", 0.75f, 1.6f, 1, true},
                 {"25%", 0.75f, 1.4f, 0.933f, false}};
    for (const auto& each : CASES) {
        const Ref<Node> hud = MeterWithZone(each.zone);
        BowlingSpeedIndicator& meter = *hud->GetInChildren<BowlingSpeedIndicator>();
        EXPECT_FLOAT_EQ(meter.NoBallValue(), each.noBallValue);
        // At 0.5 a second, 1.6 s fills 0.8 of the bar, and 0.8 / 0.9 gives 0.889. After 1.9 s the
        // fill is 0.95, past 0.9, so the ratio stays at 1 and the no-ball is set.
        meter.speed = 0.5f;
        // Stays empty until the callback runs, so a stop that reports nothing fails the assertion
        // below.
        std::optional<std::pair<float, bool>> result;
        meter.StartManualMeter([&](float ratio, bool noBall) { result.emplace(ratio, noBall); });
        RunFor(each.seconds);
        meter.StopMeter();
        ASSERT_TRUE(result) << each.zone << " after " << each.seconds << " s";
        EXPECT_NEAR(result->first, each.ratio, 1e-3f) << each.zone << " after " << each.seconds << " s";
        EXPECT_EQ(result->second, each.noBall) << each.zone << " after " << each.seconds << " s";
        hud->Destroy();
    }
}

/// A fault names the meter, and the whole bar counts up to the top.
TEST_F(SpeedMeter, ARedZoneThatIsNoShareOfTheBarIsAFaultAndLeavesNoNoBalls) {
    for (const std::string_view zone : {"40", "100%"}) {
        const Ref<Node> hud = MeterWithZone(zone);
        EXPECT_EQ(hud->GetInChildren<BowlingSpeedIndicator>()->NoBallValue(), 1) << zone;
        hud->Destroy();
    }
    expectedFaults = 2;
}

}  // namespace
}  // namespace game
