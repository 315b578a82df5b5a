// The players leaving the field at the end of a match: the winners celebrate with a stump, the losers
// trudge off, everyone shakes hands, and the result stands over the picture.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/widgets.h"
#include "game/match/play/scoring/match_ending.h"
#include "game/match/show/core/match_show.h"

namespace game {

class PlayersExitCutScene final : public Component {
public:
    using PLAYERS_EXIT_FINISH_CALLBACK = std::function<void()>;

    static constexpr float NEUTRAL_SHOW_TIME = 5;
    static constexpr float BATTING_TEAM_WON_SHOW_TIME = 5;
    static constexpr float BOWLING_TEAM_WON_SHOW_TIME = 5;
    static constexpr float HAND_SHAKE_SHOW_TIME = 8;

    /// "NOTOVER" opens no result panel.
    void StartPlayersExitScene(PlayersExitType exitType, const std::string& resultText,
                               PLAYERS_EXIT_FINISH_CALLBACK callback);
    void ShowResultPanel(const std::string& resultText);
    void CloseResultPanel();
    static Vec3 GroundLocation(Vec3 position) { return WithY(position, -1); }

private:
    void OnStart() override;
    Routine ExitNeutral(bool rain, PLAYERS_EXIT_FINISH_CALLBACK callback);
    Routine BattingTeamWon(PLAYERS_EXIT_FINISH_CALLBACK callback);
    Routine BowlingTeamWon(PLAYERS_EXIT_FINISH_CALLBACK callback);
    /// Hides the stumps of play and hands the celebration's stump over; `Restore` puts both back.
    Vec3 BorrowStump();
    void RestoreStump(Vec3 place);
    Routine HandShake();

    const MatchShow& scene = CurrentShow();
    Bound<Node> MatchResultPanel{"MatchResultPanel"};
    Bound<Text> textResult{"textResult"};
    Ref<Node> stumpsHolder;
    Ref<Node> stump;
    RoutineHandle routine;
};

}  // namespace game
