// The show's half of "GameScene": every part of the show whole, over play's half, which it listens to.
// A part of the show keeps it as `const MatchShow& scene = CurrentShow();`.
#pragma once

#include "game/match/play/core/match_scene.h"
#include "game/match/play/innings/match_builder.h"

namespace game {

class BallIndicator;
class BatsmanEnterCutScene;
class BatsmanExitCutScene;
class BowlerIntroCutScene;
class BowlerSelector;
class CameraManager;
class CommentryManager;
class Curtain;
class DugoutManager;
class FieldingProfileSelector;
class GameSceneStoreManager;
class InGameUIManager;
class MatchIntroScene;
class NewTossScene;
class PauseMenu;
class PlayersEntryCutScene;
class PlayersExitCutScene;
class PresentationCeremonyCutScene;
class RainDLS;
class RainStatsMenu;
class ReviveBuzzer;
class ScoreBoard;
class SessionScreen;
class ShotIndicator;
class SixDistanceMeter;
class SoundManager;
class StatsMenu;
class TossScene;
class TossSet;
class TutorialController;
class WinningCelebration;

struct MatchShow : MatchScene {
    Ref<BallIndicator> ballIndicator;
    Ref<SixDistanceMeter> sixDistanceMeter;

    // AddScoring
    Ref<InGameUIManager> inGameUIManager;
    Ref<TutorialController> tutorialController;
    Ref<PauseMenu> pauseMenu;
    Ref<ScoreBoard> scoreBoard;
    Ref<SessionScreen> sessionScreen;
    Ref<StatsMenu> statsMenu;
    Ref<RainStatsMenu> rainStatsMenu;
    Ref<RainDLS> rainDLS;
    Ref<ReviveBuzzer> reviveBuzzer;
    Ref<GameSceneStoreManager> storeManager;

    // AddFieldingSide
    Ref<FieldingProfileSelector> fieldingProfileSelector;

    // AddBowlingSide
    Ref<BowlerSelector> bowlerSelector;

    // AddBattingSide
    Ref<ShotIndicator> shotIndicator;

    // AddPresentation
    Ref<CameraManager> cameraManager;
    Ref<SoundManager> soundManager;
    Ref<CommentryManager> commentryManager;
    Ref<Curtain> curtain;
    Ref<DugoutManager> dugoutManager;
    /// The bench's node, which the cut-scene camera frames.
    Ref<Node> dugout;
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
};

/// The match that is loaded, as the show sees it. It is the same match as `CurrentMatch`.
const MatchShow& CurrentShow();

void BuildGameScene();

// The show's half, which `BuildGameScene` adds to play's at the builder's steps (`ShowHalf`).
ShowHalf::ScoreStrips AddScoreStrips();
void AddScoringScreens(MatchShow& scene, Node& scoring);
void AddFieldPanel(MatchShow& scene, Node& side);
void AddPresentation(MatchShow& scene);
/// The show's hearers of a ball's story, each at the place that the story states for it.
void ListenToTheBall(MatchShow& scene);

}  // namespace game
