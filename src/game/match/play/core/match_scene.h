// "GameScene": everything that decides play, built once on top of whichever stadium is loaded.
// `MatchScene` is where the parts of play find each other; every handle in it is set before any OnCreate
// runs.
#pragma once

#include <vector>

#include "game/match/play/core/ball_story.h"
#include "game/match/play/core/match_facts.h"
#include "game/records/fwd.h"

namespace game {

class AiScoring;
class Commentary;
class MatchCameras;
class MatchSounds;
class MatchScreens;
class MatchStage;
class BowlerChoice;
class BreakScreen;
class RainBreakScreens;
class ResultScreen;
class TimingBar;
class TutorialSwitch;
class Ball;
class BattingController;
class BattingSide;
class BowlingAttack;
class BowlingController;
class ComputerBatting;
class ConfidenceMeter;
class DuelHost;
class FielderController;
class Fielders;
class JoystickController;
class Match;
class MatchManager;
class MultiplayerGameManager;
class ScoreController;
class StrikeController;
class StumpController;
class Stumps;
class Umpire;
class VisualJoystickController;

/// Play's half of the match: its own parts, and the show as play sees it, through the narrow interfaces of
/// `show_parts.h`. The show's half, `MatchShow`, holds every part of the show whole.
struct MatchScene {
    /// The parent of everything that stands on the ground, at the origin.
    Ref<Node> gameScene;
    /// Branches that `MatchManager::EnableGameUI` shows and hides. A side adds its in-play controls here.
    std::vector<Ref<Node>> gameUI;

    Ref<MatchManager> matchManager;
    /// The match manager as the sides and players see it.
    Ref<Match> match;
    Ref<Ball> ball;
    Ref<StumpController> stumpController;
    /// The stumps as the players see them.
    Ref<Stumps> stumps;
    Ref<StrikeController> strikeController;

    // AddScoring
    Ref<ScoreController> scoreController;
    Ref<AiScoring> aiScoring;
    Ref<Umpire> umpire;
    Ref<Umpire> legUmpire;

    // AddFieldingSide
    Ref<FielderController> fielderController;
    /// The fielding side as its fielders see it.
    Ref<Fielders> fielders;

    // AddBowlingSide
    Ref<BowlingController> bowlingController;
    /// The bowling side as the players see it.
    Ref<BowlingAttack> bowlingAttack;

    // AddBattingSide
    Ref<BattingController> battingController;
    /// The batting side as the players see it, and the computer's plan for its innings.
    Ref<BattingSide> battingSide;
    Ref<ComputerBatting> computerBatting;
    Ref<ConfidenceMeter> confidenceMeter;
    Ref<JoystickController> joystickController;
    Ref<VisualJoystickController> visualJoystickController;

    // AddDuel
    Ref<MultiplayerGameManager> mpGameManager;
    /// The duel's manager as the sides see it.
    Ref<DuelHost> duel;

    // What play asks of the show.
    Ref<Commentary> commentary;
    Ref<MatchSounds> sounds;
    Ref<MatchCameras> cameras;
    Ref<MatchStage> stage;
    Ref<MatchScreens> screens;
    Ref<ResultScreen> resultScreen;
    Ref<BreakScreen> breakScreen;
    Ref<RainBreakScreens> rainBreak;
    Ref<BowlerChoice> bowlerChoice;
    Ref<TimingBar> timingBar;
    Ref<TutorialSwitch> tutorial;

    /// The match as it stands, which the match manager keeps and the show reads.
    MatchFacts facts;
    /// What happened in each ball, told by the match manager to whoever follows it.
    BallStory story;

    /// Makes this the match that `CurrentMatch` answers with, until the next one is built.
    void MakeCurrent() const;
};

/// The match that is loaded. Outside one, every handle is absent.
/// A part of the match keeps it as `const MatchScene& scene = CurrentMatch();`.
const MatchScene& CurrentMatch();

/// Takes the ball out of every hand and out of sight below the ground, for a cut scene.
void ParkBall(const MatchScene& scene);

}  // namespace game
