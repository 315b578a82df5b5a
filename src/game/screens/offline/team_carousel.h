// The team carousels of the offline set-up screens: a list of one team type's teams, read by the screen at a
// fixed point. The quick match has one for each side, the older multiplayer screen one of longer cells.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/recycled_list.h"
#include "engine/ui/widgets.h"
#include "game/records/data/team.h"
#include "game/records/fwd.h"

namespace game {

class XMLGamePlayers;

struct QMTeamCellData {
    std::string teamId;
    std::string teamName;
    int battingRank = 0;
    int bowlingRank = 0;
    std::string spritePath;
};
using MPTeamCellData = QMTeamCellData;

/// One team's flag. A tap changes nothing: the choice is the cell under the reading point.
class QMTeamCellView : public ListCell {
public:
    void SetData(const QMTeamCellData& data);
    void CellButton_OnClick();

    std::string teamId;
    std::function<void(const std::string&)> cellButtonClicked;

private:
    void OnBind() override;

    Bound<Image> teamFlag{"flag"};
    QMTeamCellData _data;
};
using MPTeamCellView = QMTeamCellView;

class TeamScrollController : public Component, public ListSource {
public:
    void InitData(const std::string& teamType);
    void CellViewSelected(const std::string& /*teamId*/) {}
    std::string GetTeamIdFromIndex(int index) const;
    std::string GetTeamNameFromIndex(int index) const;
    int GetTeamAvgRank(int index) const;
    void SnapCells();
    int Count() const { return static_cast<int>(_data.size()); }

    int CellCount() override { return Count(); }
    float CellLength(int /*dataIndex*/) override { return cellLength; }
    Ref<ListCell> CellFor(RecycledList& list, int dataIndex, int cellIndex) override;

    XMLGamePlayers* xmlGamePlayers = nullptr;
    std::string resourcesPath = "sprites/teamtypes/";
    Bound<RecycledList> myScroller{"list"};

protected:
    TeamScrollController(float cellLength, bool switchesInertiaOn)
        : cellLength(cellLength), switchesInertiaOn(switchesInertiaOn) {}

private:
    void OnDestroy() override;
    const QMTeamCellData* Entry(int index) const;

    const float cellLength;
    const bool switchesInertiaOn;
    Bound<Node> modeCellViewPrefab{"cell"};
    std::vector<QMTeamCellData> _data;
    std::vector<Team> myTeams;
};

class QMPlayerTeamScrollController final : public TeamScrollController {
public:
    QMPlayerTeamScrollController() : TeamScrollController(150, true) {}
};

class QMOppoTeamScrollController final : public TeamScrollController {
public:
    QMOppoTeamScrollController() : TeamScrollController(150, false) {}
};

class MPPlayerTeamScrollController final : public TeamScrollController {
public:
    MPPlayerTeamScrollController() : TeamScrollController(200, true) {}
};

}  // namespace game
