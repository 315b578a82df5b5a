// The offline home's cups and leagues: a list of formats, each unlocked with coins or a level, and its two
// pop-ups. A second list shows the same formats' pictures and does nothing else.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"
#include "game/screens/home/list_feeder.h"

namespace game {

class TopbarManager;

namespace tournaments {

enum class Offer { ComingLater, LevelMessage, UnlockPopup, NotEnoughPopup, Nothing };

/// What a tap on a format does, for a player of that level and those coins who has or has not unlocked it.
Offer OfferFor(int formatId, int level, int coins, bool unlocked);
std::string UnlockQuestion(int formatId);
std::string NotEnoughText(int formatId);
/// The stored unlock list, one slot a format; a list never stored is all empty slots.
std::vector<std::string> UnlockSlots();
bool IsUnlocked(int formatId);
/// Puts the id in the first empty slot and rewrites the server's form of the list.
void RecordUnlock(int formatId);
/// What it takes, as the cell shows it.
std::string PriceTag(int formatId, bool unlocked);
/// The preference that marks a format unlocked, or none.
const char* UnlockKey(int formatId);

}  // namespace tournaments

struct TournamentCellData {
    int matchFormatId = 0;
    std::string tournamentName;
    bool isUnlocked = false;
    std::string spritePath;
};

class TournamentCellView final : public ListCell {
public:
    using CellButtonClickedDelegate = std::function<void(int)>;

    void SetData(const TournamentCellData& data);
    void RefreshCellView() override;
    void CellButton_OnClick();

    TournamentCellData _data;
    int tournamentId = 0;
    bool isUnlocked = false;
    CellButtonClickedDelegate cellButtonClicked;

private:
    void OnBind() override;
    void ShowBadges();

    Bound<Text> tournamentNameText{"name"};
    Bound<Image> buttonTournament{"picture"};
    Bound<Node> Lock{"lock"}, ComingSoon{"comingSoon"};
    Bound<Text> cost{"cost"};
};

class TournamentsManager;

class TournamentScrollController final : public ListFeeder<TournamentCellData> {
public:
    static constexpr float CELL_LENGTH = 390;

    TournamentScrollController() : ListFeeder("", CELL_LENGTH) {}

    Ref<ListCell> CellFor(RecycledList& list, int dataIndex, int cellIndex) override;
    void CellViewSelected(int id);
    void IsUnlockPossible(int formatId);
    bool IsTournamentUnlocked(int formatId) const;
    void UpdateUnlockStatusToList(int formatId);
    void RefreshScrollView();

    TournamentsManager* tournamentManager = nullptr;

private:
    void OnStart() override;
};

class TournamentsManager final : public Component {
public:
    TournamentsManager();
    ~TournamentsManager() override;

    void ShowUnlockPopup(int formatId);
    void ShowNotEnoughPopup(int formatId);
    void ShowMsgPopup(const std::string& message);
    void UnlockedYesClicked();
    void CloseUnlockPopup();
    void CloseNotEnoughPopup();
    bool IsUnlockPopupActive() const;
    bool IsNotEnoughPopupActive() const;
    void UpdateUnlockedTournamentsInPrefs(const std::string& id);
    void SetTournamentUnlockStatus(int formatId);
    void OnTournamentSelected(int matchFormatId);

    int curSelFormatId = 0;

private:
    void OnBind() override;

    Bound<Node> PanelUnlockPopup{"PanelUnlockPopup"}, PanelNotEnoughPopup{"PanelNotEnoughPopup"};
    Bound<Text> txtUnlockMsg{"PanelUnlockPopup/message"}, txtNotEnoughMsg{"PanelNotEnoughPopup/message"};
    Bound<TournamentScrollController> scrollController{"formats"};
    Ref<TopbarManager> topBarManager;
};

struct TournamentTeamCellData {
    std::string teamId, teamName, spritePath;
};

class TournamentTeamCellView final : public ListCell {
public:
    void SetData(const TournamentTeamCellData& data);
    void CellButton_OnClick();

    TournamentTeamCellData _data;
    std::string teamId;
    std::function<void(const std::string&)> cellButtonClicked;

private:
    void OnBind() override;

    Bound<Text> teamName{"name"};
    Bound<Image> buttonTournament{"picture"};
};

/// The same formats' pictures, without actions.
class TournamentTeamScrollController final : public ListFeeder<TournamentTeamCellData> {
public:
    static constexpr float CELL_LENGTH = 256;

    TournamentTeamScrollController() : ListFeeder("", CELL_LENGTH) {}

    Ref<ListCell> CellFor(RecycledList& list, int dataIndex, int cellIndex) override;
    void CellViewSelected(const std::string&) {}

private:
    void OnStart() override;
};

}  // namespace game
