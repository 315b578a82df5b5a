// "GameScene": everything that decides play, built once on top of whichever stadium is loaded.
// `MatchScene` is where its parts find each other; every handle in it is set before any OnCreate runs.
#pragma once

#include <vector>

#include "game/records/fwd.h"

namespace game {

class AiScoring;
class Ball;
class BallIndicator;
class BatsmanEnterCutScene;
class BatsmanExitCutScene;
class BattingController;
class BowlerIntroCutScene;
class BowlerSelector;
class BowlingController;
class CameraManager;
class CommentryManager;
class ConfidenceMeter;
class Curtain;
class DugoutManager;
class FielderController;
class InGameUIManager;
class JoystickController;
class MatchIntroScene;
class MatchManager;
class MultiplayerGameManager;
class NewTossScene;
class TossScene;
class TossSet;
class PauseMenu;
class RainDLS;
class RainStatsMenu;
class PlayersEntryCutScene;
class PlayersExitCutScene;
class PresentationCeremonyCutScene;
class ScoreBoard;
class ReviveBuzzer;
class GameSceneStoreManager;
class ScoreController;
class SessionScreen;
class ShotIndicator;
class SixDistanceMeter;
class SoundManager;
class StatsMenu;
class StrikeController;
class StumpController;
class TutorialController;
class Umpire;
class VisualJoystickController;
class WinningCelebration;

struct MatchScene {
    /// The parent of everything that stands on the ground, at the origin.
    Ref<Node> gameScene;
    /// Branches that `MatchManager::EnableGameUI` shows and hides. A side adds its in-play controls here.
    std::vector<Ref<Node>> gameUI;

    Ref<MatchManager> matchManager;
    Ref<Ball> ball;
    Ref<BallIndicator> ballIndicator;
    Ref<StumpController> stumpController;
    Ref<StrikeController> strikeController;
    Ref<SixDistanceMeter> sixDistanceMeter;

    // AddScoring
    Ref<ScoreController> scoreController;
    Ref<AiScoring> aiScoring;
    Ref<InGameUIManager> inGameUIManager;
    Ref<TutorialController> tutorialController;
    Ref<PauseMenu> pauseMenu;
    Ref<ScoreBoard> scoreBoard;
    Ref<Umpire> umpire;
    Ref<Umpire> legUmpire;
    Ref<SessionScreen> sessionScreen;
    Ref<StatsMenu> statsMenu;
    Ref<RainStatsMenu> rainStatsMenu;
    Ref<RainDLS> rainDLS;
    Ref<ReviveBuzzer> reviveBuzzer;
    Ref<GameSceneStoreManager> storeManager;

    // AddFieldingSide
    Ref<FielderController> fielderController;

    // AddBowlingSide
    Ref<BowlingController> bowlingController;
    Ref<BowlerSelector> bowlerSelector;

    // AddBattingSide
    Ref<BattingController> battingController;
    Ref<ConfidenceMeter> confidenceMeter;
    Ref<ShotIndicator> shotIndicator;
    Ref<JoystickController> joystickController;
    Ref<VisualJoystickController> visualJoystickController;

    // AddPresentation
    Ref<CameraManager> cameraManager;
    Ref<SoundManager> soundManager;
    Ref<CommentryManager> commentryManager;
    Ref<Curtain> curtain;
    Ref<DugoutManager> dugoutManager;
    Ref<BowlerIntroCutScene> bowlerIntroCutScene;
    Ref<BatsmanEnterCutScene> batsmanEnterCutScene;
    Ref<BatsmanExitCutScene> batsmanExitCutScene;
    Ref<WinningCelebration> winningCelebration;
    Ref<PlayersExitCutScene> playersExitCutScene;
    Ref<PresentationCeremonyCutScene> presentationCeremonyCutScene;
    Ref<PlayersEntryCutScene> playersEntryCutScene;
    Ref<MatchIntroScene> matchIntroScene;
    Ref<NewTossScene> newTossScene;
    Ref<TossScene> tossScene;
    Ref<TossSet> tossSet;

    // AddDuel
    Ref<MultiplayerGameManager> mpGameManager;
};

/// The match that is loaded. Outside one, every handle is absent.
/// A part of the match keeps it as `const MatchScene& scene = CurrentMatch();`.
const MatchScene& CurrentMatch();

void BuildGameScene();

/// Takes the ball out of every hand and out of sight below the ground, for a cut scene.
void ParkBall(const MatchScene& scene);

// Each side builds its own nodes and layouts and fills in its handles. They run in this order, after the
// ball, the stumps and the match manager exist, and are defined in the side's own folder.
void AddScoring(MatchScene& scene);
void AddFieldingSide(MatchScene& scene);
void AddBowlingSide(MatchScene& scene);
void AddBattingSide(MatchScene& scene);
void AddPresentation(MatchScene& scene);
void AddDuel(MatchScene& scene);

}  // namespace game
