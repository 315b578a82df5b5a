// A new batsman's arrival, and the walk-off of the one he replaces. A duel has no time for either, so there
// the new man is simply in; elsewhere he walks out under the cut-scene light while the fielders cheer.
// The match waits for each callback before it bowls the next ball.
#pragma once

#include <functional>

#include "engine/ui/widgets.h"
#include "game/match/play/batting/batting_types.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/scoring/score.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/cutscenes/batsman_card.h"

namespace game {

struct Player;

class BatsmanEnterCutScene final : public Component {
public:
    using BATSMAN_ENTER_FINISH_CALLBACK = std::function<void()>;

    static constexpr float SHOW_TIME = 5;
    static constexpr float RETIRE_BATSMAN_ENTRY_SHOW_TIME = 6;

    /// Parks the ball out of sight. In a duel it calls back before it returns.
    void StartBatsmenEnterScene(const std::string& flag, const Player& batsman,
                                BATSMAN_ENTER_FINISH_CALLBACK callback);
    void SetCutSceneLightingON();
    void SetCutSceneLightingOFF();

private:
    Routine WalkIn(std::string flagPicture, Player batsman, BATSMAN_ENTER_FINISH_CALLBACK callback);
    Routine GuardOfHonour(Player batsman, BATSMAN_ENTER_FINISH_CALLBACK callback);

    const MatchShow& scene = CurrentShow();
    BatsmanCard card;
    RoutineHandle routine;
};

class BatsmanExitCutScene final : public Component {
public:
    using BATSMAN_EXIT_FINISH_CALLBACK = std::function<void()>;

    static constexpr int SHAME_RUNS = 0;
    static constexpr int FRUSTRATION_RUNS = 50;
    static constexpr float SHOW_TIME = 4;
    static constexpr float RETIRE_BATSMAN_EXITSHOW_TIME = 20;
    static constexpr float RETIRE_BATSMAN_UISHOW_TIME = 3;

    void StartBatsmenExitScene(const std::string& flag, const Score::BatsmanScore& line,
                               BATSMAN_EXIT_FINISH_CALLBACK callback);

private:
    Routine WalkOff(std::string flagPicture, Score::BatsmanScore line, BATSMAN_EXIT_FINISH_CALLBACK callback);
    Routine RetiredWalkOff(std::string flagPicture, Score::BatsmanScore line,
                           BATSMAN_EXIT_FINISH_CALLBACK callback);
    void ShowCaption(const std::string& flagPicture, const Score::BatsmanScore& line);

    const MatchShow& scene = CurrentShow();
    Bound<Node> uiHolder{"uiHolder"};
    Bound<Image> flag{"flag"};
    Bound<Text> batsmanName{"batsmanName"};
    Bound<Text> country{"country"};
    Bound<Text> wicketBy{"wicketBy"};
    Bound<Text> runs{"runs"};
    Bound<Text> balls{"balls"};
    Bound<Text> fours{"fours"};
    Bound<Text> sixes{"sixes"};
    Bound<Text> strikeRate{"strikeRate"};
    Bound<Node> duck{"duck"};
    RoutineHandle routine;
};

/// The mood of a walk-off, by the runs he made.
BatsmanMood ExitMood(int runs);

}  // namespace game
