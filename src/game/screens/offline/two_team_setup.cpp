/*
 * Keeps one side of a two-team screen in step with its carousel. ShowQuickMatchType loads a type's
 * teams and their number, and ReadLoopingCarousel then turns the scroll position into a team,
 * using that number to undo the looping.
 */
#include "game/screens/offline/two_team_setup.h"

#include <fmt/format.h>

#include "game/records/data/game_data.h"
#include "game/records/data/match_formats.h"
#include "game/records/data/offline_setup_rules.h"

namespace game::offline {

SetUpSide SetUpSide::Of(Node& screen, std::string_view panel, Ref<TeamScrollController> carousel,
                        int initialIndex) {
    return {.carousel = std::move(carousel),
            .type = screen.Find<Text>(fmt::format("{}/type", panel)),
            .name = screen.Find<Text>(fmt::format("{}/name", panel)),
            .rank = screen.Find<Text>(fmt::format("{}/rank/value", panel)),
            .initialIndex = initialIndex};
}

namespace {

constexpr float SNAP_DELAY = 0.1f;
constexpr float READING_POINT = 450;

}  // namespace

void SetUpSide::ShowTeam(int index) const {
    name->Set(carousel->GetTeamNameFromIndex(index));
    rank->Set(carousel->GetTeamAvgRank(index));
}

// typePointer is used unchecked, so the caller keeps it within QuickMatchTeamTypes; a type missing
// from either map throws.
void SetUpSide::ShowQuickMatchType() {
    teamType = GameData::QuickMatchTeamTypes[size_t(typePointer)];
    type->Set(GameData::TEAMTYPE_NAMES.at(teamType));
    totalTeams = GameData::TeamsInTeamType.at(teamType);
    carousel->InitData(teamType);
}

void SetUpSide::ReadLoopingCarousel() {
    RecycledList& list = *carousel->myScroller;
    if (list.IsScrolling()) return;
    rawIndex = list.CellIndexAt(list.ScrollPosition() + READING_POINT);
    dataIndex = DataIndexOf(rawIndex, totalTeams);
    // With no team to read, teamId and the labels keep their last values, though rawIndex and
    // dataIndex have already changed.
    if (dataIndex < 0) return;
    teamId = carousel->GetTeamIdFromIndex(dataIndex);
    ShowTeam(dataIndex);
}

void SetUpSide::JumpToInitialTeam() const {
    carousel->myScroller->JumpToDataIndex(initialIndex, 0.5f, 0.5f);
}

// The carousel is taken by value because a reference parameter could dangle across the wait.
Routine SnapCellsSoon(Ref<TeamScrollController> carousel) {
    co_await Seconds(SNAP_DELAY);
    carousel->SnapCells();
}

}  // namespace game::offline
