// Logs when the first hour of the Indian day falls in local time, to check a device's time zone by.
#include "base/clock.h"
#include "engine/ui/layout.h"
#include "game/records/fwd.h"

namespace game {
namespace {

class tournamentTimetesting final : public Component {
    static constexpr double INDIAN_OFFSET_HOURS = 5.5;

    void OnStart() override {
        const DateTime block = WallClock().LocalNow().Date().AddHours(-INDIAN_OFFSET_HOURS).ToLocalTime();
        LogInfo("block 1 = {} to {}", block.ToString(), block.AddHours(1).ToString());
    }
};

}  // namespace

REGISTER_CONTROLLER(tournamentTimetesting);

}  // namespace game
