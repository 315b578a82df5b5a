/*
 * Fills a recycled list with one flag cell for each team of a chosen type and answers questions
 * about those teams by index. InitData builds the table of cell data and then makes the list
 * reload, which calls back into CellCount, CellLength and CellFor. The getters read that same
 * table, so an index means the same team to the list and to the screen until the next InitData.
 */
#include "game/screens/offline/team_carousel.h"

#include "base/strings.h"
#include "engine/ui/layout.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/offline_setup_rules.h"

namespace game {

REGISTER_CONTROLLER(QMTeamCellView);
REGISTER_CONTROLLER(QMPlayerTeamScrollController);
REGISTER_CONTROLLER(QMOppoTeamScrollController);
REGISTER_CONTROLLER(MPPlayerTeamScrollController);

void QMTeamCellView::OnBind() {
    node->Require<Button>()->clicked.Add(this, &QMTeamCellView::CellButton_OnClick);
}

void QMTeamCellView::SetData(const QMTeamCellData& data) {
    _data = data;
    teamId = data.teamId;
    teamFlag->SetPicture(data.spritePath);
}

void QMTeamCellView::CellButton_OnClick() {
    if (cellButtonClicked) cellButtonClicked(teamId);
}

// Can be called again for another type, since the table is rebuilt from nothing; without
// xmlGamePlayers the list comes out empty. The folder is lower-cased but the id is not: type "ODI"
// and id "IND" give "sprites/teamtypes/odi/IND".
void TeamScrollController::InitData(const std::string& teamType) {
    myTeams = xmlGamePlayers ? xmlGamePlayers->GetTeamsFromTeamType(teamType) : std::vector<Team>{};
    _data.clear();
    for (const Team& team : myTeams) {
        _data.push_back({team.id, team.name, team.battingRank, team.bowlingRank,
                         resourcesPath + ToLower(teamType) + "/" + team.id});
    }
    myScroller->SetSource(this);
    myScroller->ReloadData();
}

Ref<ListCell> TeamScrollController::CellFor(RecycledList& list, int dataIndex, int /*cellIndex*/) {
    if (switchesInertiaOn) list.SetInertia(true);
    const Ref<ListCell> cell = list.Recycle(modeCellViewPrefab);
    const Ref<QMTeamCellView> view = cell->node->Require<QMTeamCellView>();
    if (const QMTeamCellData* entry = Entry(dataIndex)) view->SetData(*entry);
    // Assigned and not added, so a recycled cell has one handler however often it is reused.
    view->cellButtonClicked = [this](const std::string& id) { CellViewSelected(id); };
    return cell;
}

// The bounds check for all index lookups: null here becomes an empty string or rank 0 in the
// getters.
const QMTeamCellData* TeamScrollController::Entry(int index) const {
    return index >= 0 && index < Count() ? &_data[size_t(index)] : nullptr;
}

std::string TeamScrollController::GetTeamIdFromIndex(int index) const {
    const QMTeamCellData* entry = Entry(index);
    return entry ? entry->teamId : "";
}

std::string TeamScrollController::GetTeamNameFromIndex(int index) const {
    const QMTeamCellData* entry = Entry(index);
    return entry ? entry->teamName : "";
}

int TeamScrollController::GetTeamAvgRank(int index) const {
    const QMTeamCellData* entry = Entry(index);
    return entry ? offline::AverageRank(entry->battingRank, entry->bowlingRank) : 0;
}

void TeamScrollController::SnapCells() {
    myScroller->Snap();
}

// The list was given this object as its source, so it must let go before the controller is gone.
void TeamScrollController::OnDestroy() {
    if (myScroller) myScroller->SetSource(nullptr);
}

}  // namespace game
