#include "game/screens/offline/two_team_setup.h"

#include <fmt/format.h>

namespace game::offline {

SetUpSide SetUpSide::Of(Node& screen, std::string_view panel, Ref<TeamScrollController> carousel,
                        int initialIndex) {
    return {.carousel = std::move(carousel),
            .type = screen.Find<Text>(fmt::format("{}/type", panel)),
            .name = screen.Find<Text>(fmt::format("{}/name", panel)),
            .rank = screen.Find<Text>(fmt::format("{}/rank/value", panel)),
            .initialIndex = initialIndex};
}

void SetUpSide::ShowTeam(int index) const {
    name->Set(carousel->GetTeamNameFromIndex(index));
    rank->Set(carousel->GetTeamAvgRank(index));
}

}  // namespace game::offline
