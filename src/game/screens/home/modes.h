// The offline home's modes list, the loading scene that sends a format to its set-up screen, and the check
// for a saved match that a set-up screen runs first.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/widgets.h"
#include "game/match/play/scoring/match_state_saver.h"
#include "game/records/fwd.h"
#include "game/screens/home/list_feeder.h"

namespace game {

class HomeUIManager;

/// The set-up scene of a format. Formats whose scene this game has not built open the quick match.
std::string_view TeamSceneFor(int matchFormatId);

struct ModesCellData {
    int matchFormatId = 0;
    std::string modeName;
    std::string spritePath;
};

class ModesCellView final : public ListCell {
public:
    using CellButtonClickedDelegate = std::function<void(int)>;

    void SetData(const ModesCellData& data);
    void CellButton_OnClick();

    ModesCellData _data;
    int modeId = 0;
    CellButtonClickedDelegate cellButtonClicked;

private:
    void OnBind() override;

    Bound<Text> modeNameText{"name"};
    Bound<Image> buttonMode{"icon"};
    Bound<Node> ComingSoon{"comingSoon"}, NewLabel{"new"};
};

class ModesManager final : public Component {
public:
    void OnModeSelected(int matchFormatId);
};

class ModesScrollController final : public ListFeeder<ModesCellData> {
public:
    static constexpr float CELL_LENGTH = 390;

    ModesScrollController() : ListFeeder("list", CELL_LENGTH) {}

    Ref<ListCell> CellFor(RecycledList& list, int dataIndex, int cellIndex) override;
    void CellViewSelected(int id);

private:
    void OnEnable() override;

    Bound<ModesManager> modesManager{""};
};

/// The loading scene's one job: the set-up scene of the stored format.
class TeamLoading final : public Component {
    void OnStart() override;
};

/// Offers to go on with a saved match of the current format before a set-up screen sets itself up.
class SavedGameChecker final : public Component {
public:
    using LOAD_SAVED_GAMES_CALLBACK = std::function<void()>;

    void CheckSavedGames(LOAD_SAVED_GAMES_CALLBACK yes, LOAD_SAVED_GAMES_CALLBACK no);
    void OnYes();
    void OnNo();

    int currentMatchFormatId = 0;

private:
    void OnBind() override;

    Bound<Node> loadSavedGameWindow{""};
    Bound<Button> continueGameButton{"continue"};
    LOAD_SAVED_GAMES_CALLBACK yesCallback, noCallback;
    MatchStateSaver matchStateSaver;
    std::optional<MatchState> matchState;
};

}  // namespace game
