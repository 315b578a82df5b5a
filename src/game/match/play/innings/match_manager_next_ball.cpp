// From one ball's result to the next ball, the next over or the end of the innings.
// In a duel both devices go on together: each waits here for its own cut scenes and for the other's ball.
#include "game/match/play/innings/match_manager.h"

#include "game/match/play/batting/confidence_meter.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/innings/ball_presenter.h"
#include "game/match/play/innings/match_stage.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/officials/ai_scoring.h"
#include "game/match/play/officials/match_screens.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

// Play is carried from a finished ball to the next one by timers and a poll. AfterBall clears the
// field, picks a cut scene and starts the poll, which waits until isCameraEffectsPlaying,
// isSelectNewBatsmen and isInstructionPopUp are all false, the presenter lets go and, in a duel,
// both scores have been exchanged. BeginNextBall_KVRLive then either ends the innings through
// GameOver or starts BetweenBalls, which leads to Ready within an over and normally to EndOver
// after one. A flag left set holds the match, so whatever sets one must see that it is cleared.
constexpr float AFTER_BALL_DELAY = 0.1f;
constexpr float MASCOT_TIME = 6;
constexpr float GROUND_VIEW_TIME = 2;
constexpr float SIX_CUT_SCENE_TIME = 6;
constexpr float CELEBRATION_TIME = 4.1f;
constexpr float NEW_BATSMAN_DELAY = 4;
constexpr float LESSON_DELAY = 3;
constexpr float WAIT_PERIOD = 0.1f;
constexpr float BOTH_READY_DELAY = 0.5f;
constexpr float NEXT_BALL_DELAY = 1;
constexpr float INNINGS_END_DELAY = 1;
constexpr float RECESS_TIME = 5;

/// The mascot comes out for more runs than this off one ball.
constexpr int BIG_HIT = 8;
constexpr int LESSON_BIG_HIT = 4;
constexpr int LESSON_BALLS = 3;
// A difference of exactly this many runs still counts as close.
constexpr int CLOSE_FINISH = 10;

}  // namespace

void MatchManager::BeginNextBallNow() {
    // The power-up covers one ball, whether or not that brought any runs.
    if (MyPluginManager::instance->DoubleRunsEnabled) {
        scene.scoreController->SpendPowerUp();
        MyPluginManager::instance->powerUpEnabledOnWrongDirection = false;
    }
    // The comparison is strict: 8 runs bring no mascot and 9 do, while in the lesson 5 are enough.
    // AfterBall is held back for as long as the mascot is shown.
    const bool bigHit = Book().RunsPerBall() > (GameData::isGamePlay_FTUE ? LESSON_BIG_HIT : BIG_HIT);
    if (bigHit) scene.scoreController->ShowKingKongAnimation();
    Utility::InvokeLater(this, [this] { AfterBall(); }, bigHit ? MASCOT_TIME : AFTER_BALL_DELAY);
}

// An odd number of steps is a fifty and an even one a hundred: with a step of 50, 50 and 150 give
// the first, 100 the second. One run short, such as 49 or 99, or a batsman who is out, gives
// neither. Call it only when a milestone has been reached, since 30 would give zero steps and
// count as even. The next ball is begun in every case.
void MatchManager::BatsmanReachedRuns(const Score::BatsmanScore& line, int step) {
    if (!line.isOut && line.runs % step != step - 1) {
        line.runs / step % 2 == 1 ? scene.scoreController->SetBatsmanFifty(line.id)
                                  : scene.scoreController->SetBatsmanHundred(line.id);
    }
    BeginNextBall();
}

void MatchManager::AfterBall() {
    // Routines left from the last ball are stopped before anything is reset, and before the new
    // timers below are started.
    StopAllRoutines();
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    // While ballJustReachedBoundary is set, throws and run-out decisions are ignored, so it must
    // not survive into the next ball.
    batsmanJustCaughtOut = ballJustReachedBoundary = false;
    scene.scoreController->ResetBoundaryCounter();
    SetMatchLighting();
    UpdatePlayerScore();

    scene.ball->Enable(false);
    scene.bowlingController->Reset();
    scene.battingController->Reset();
    scene.fielderController->Reset();
    scene.screens->ShowSixDistanceOfNextSix(false);
    scene.screens->HideSixDistance();

    // The end of the overs comes before a wicket or a six. A wicket off that ball therefore skips
    // CelebrateWicket and its choice of a new batsman, which BetweenBalls makes up for if a duel
    // goes on.
    if (Book().IsOversComplete()) {
        isCameraEffectsPlaying = true;
        ShowSides(false);
        scene.cameras->EnableCutSceneCamera();
        scene.cameras->GroundCompleteView();
        Invoke(&MatchManager::DisableCameraEffects, GROUND_VIEW_TIME);
    } else if (state == BallState::Out) {
        CelebrateWicket();
    } else if (state == BallState::Sixer && sixCountForCamera == 0) {
        sixCountForCamera = 1;
        PlayBatsmenCutScene(SIX_CUT_SCENE_TIME);
    } else {
        EnableBowlerCam();
        isCameraEffectsPlaying = false;
    }
    ShowPlayers();

    // The poll stays held until this flag is cleared, and the hint itself appears only after
    // LESSON_DELAY.
    isInstructionPopUp = GameData::isGamePlay_FTUE && Book().BallsComplete() <= LESSON_BALLS;
    if (isInstructionPopUp)
        Utility::InvokeLater(
            this, [this] { scene.mpGameManager->ShowTimingIns(Book().Balls()); }, LESSON_DELAY);
    // The poll starts last, when the flags above already say what it has to wait for.
    InvokeRepeating(&MatchManager::BeginNextBallCoroutine, WAIT_PERIOD, WAIT_PERIOD);
}

// The duel also sends the runs of the over. A quick match sends the opponent's figures too, but
// only once a ball has been counted: Revive calls this after taking a ball back, so the count can
// be zero. Other formats send nothing.
void MatchManager::UpdatePlayerScore() {
    MultiplayerGameManager& duel = *scene.mpGameManager;
    const Score& book = Book();
    if (matchFormat == GameData::MULTIPLAYER_SCORE) {
        duel.UpdateScoreData(book.RunsTaken(), book.Wickets(), book.BallsComplete(), book.RunsPerOver());
    } else if (matchFormat == GameData::QUICK_MATCH) {
        duel.KVRLive_UpdatePlayerScore(book.RunsTaken(), book.Wickets(), book.BallsComplete());
        if (book.BallsComplete() > 0)
            duel.KVRLive_UpdateAIScore(book.BallsComplete(), book.RunsPerBall(), book.RunsTaken());
    }
}

void MatchManager::ShowPlayers() {
    const BattingController& batting = *scene.battingController;
    scene.mpGameManager->SetPlayersData(batting.GetStriker()->GetProfile(),
                                        batting.GetNonStriker()->GetProfile());
}

void MatchManager::ShowSides(bool show) {
    scene.battingController->Enable(show);
    scene.bowlingController->Enable(show);
}

// The flag holds the poll until the timer clears it after the given duration.
void MatchManager::PlayBatsmenCutScene(float duration) {
    isCameraEffectsPlaying = true;
    scene.cameras->EnableCutSceneCamera();
    scene.cameras->PlayCutSceneKVRLive();
    Invoke(&MatchManager::DisableCameraEffects, duration);
}

void MatchManager::CelebrateWicket() {
    isCameraEffectsPlaying = true;
    scene.cameras->EnableCutSceneCamera();
    scene.cameras->WicketCelebrationCutSceneKVRLive();
    scene.bowlingController->Bowled();
    scene.fielderController->DisableBall();
    Utility::InvokeLater(this, [this] { EnableBowlerCam(); }, CELEBRATION_TIME);
    Invoke(&MatchManager::DisableCameraEffects, CELEBRATION_TIME);

    // With wickets in hand this holds the next ball until a new batsman has been chosen; with none
    // left there is nobody to wait for.
    isSelectNewBatsmen = !scene.scoreController->IsWicketsComplete();
    if (IsMultiplayerMode()) {
        if (isSelectNewBatsmen) Invoke(&MatchManager::EnableNewBatsmen, NEW_BATSMAN_DELAY);
        return;
    }
    // Outside the duel the dismissed batsman walks off once the fielders have celebrated, unless revived.
    CancelInvoke(&MatchManager::DisableCameraEffects);
    // The timer that would clear isCameraEffectsPlaying has just been cancelled, so the poll stays
    // held through the revive offer and the walk off, until the innermost callback clears the
    // flag.
    Utility::InvokeLater(
        this,
        [this] {
            OfferRevive([this] {
                const Score::BatsmanScore line = Book().GetBatsmanScore(lastDismissedId);
                scene.stage->StartBatsmenExitScene(Book().GetBattingTeam().flag, line, [this] {
                    DisableCameraEffects();
                    if (isSelectNewBatsmen) EnableNewBatsmen();
                });
            });
        },
        CELEBRATION_TIME);
}

void MatchManager::DisableCameraEffects() {
    isCameraEffectsPlaying = false;
}

// The selection comes first because the card shown at the end reads the striker from the batting
// controller.
void MatchManager::EnableNewBatsmen() {
    scene.battingController->SelectBatsman(true);
    scene.cameras->SetProCamProperties();
    scene.stumpController->Ready();
    scene.mpGameManager->ShowBatsmenData(scene.battingController->GetStriker()->GetProfile());
}

// A repeating poll rather than a coroutine. Before the first ball has been counted there are no
// scores to exchange, so a duel does not wait for them then.
void MatchManager::BeginNextBallCoroutine() {
    const MultiplayerGameManager& duel = *scene.mpGameManager;
    const bool exchanged = !IsMultiplayerMode() || Book().BallsComplete() == 0 ||
                           (duel.isPlayerDataUpdated && duel.isOppoDataUpdated);
    const bool presenting = presenter && presenter->HoldsNextBall();
    if (!exchanged || isSelectNewBatsmen || isCameraEffectsPlaying || isInstructionPopUp || presenting)
        return;
    // The poll stops itself before scheduling the next step, so that step is scheduled only once.
    CancelInvoke(&MatchManager::BeginNextBallCoroutine);
    Invoke(&MatchManager::BeginNextBall_KVRLive, BOTH_READY_DELAY);
}

void MatchManager::BeginNextBall_KVRLive() {
    if (scene.mpGameManager->isResultShown) return;
    ScoreController& book = *scene.scoreController;
    scene.stage->HideDugout();
    if (!GameData::isGamePlay_FTUE && book.BallsRemaining() == 1 &&
        scene.mpGameManager->AbsoluteScoreDifference() <= CLOSE_FINISH) {
        scene.commentary->OnLastBallOfInnings();
    }
    // The over is closed in the book before the result is worked out and before the weather is
    // drawn.
    if (IsOver()) book.OverComplete();
    if (const auto result = InningsResult()) return GameOver(*result);

    rain.isRaining = false;
    if (!IsMultiplayerMode() && Book().BallsComplete() > 0) {
        // Straight after an over the count within the over is 0, which is passed on as the full
        // BALLS_PER_OVER so that the ball counts as the last of the over just ended.
        const int ball = book.BallsCompletePerOver();
        CheckRain(ball == 0 ? BALLS_PER_OVER : ball);
    }
    if (rain.IsTargetRevised()) UpdateDLSTargetData();
    scene.confidenceMeter->Reset();
    StartRoutine(BetweenBalls());
}

bool MatchManager::IsLevelWithOpponent() const {
    return Book().RunsTaken() == scene.aiScoring->totalScore;
}

/// None while the innings goes on, which in a duel it does past its last over for as long as the two are
/// level. The older formats have no super over: their last over ends the innings.
std::optional<MatchResult> MatchManager::InningsResult() const {
    // The order matters. In a chase the revised target is judged first, and a tie is recognised
    // before the overs are, or level scores would be reported as a win by 0 runs: with a target of
    // 151 and 150 scored, DecideMatch works out 151 - 1 - 150. In a duel, level scores keep the
    // innings going past the last over, but losing all wickets still ends it.
    const ScoreController& book = *scene.scoreController;
    if (innings == MatchInnings::Second) {
        if (const auto revised = rain.RevisedChaseResult(book.RunsTaken(), book.BallsComplete()))
            return revised;
        if (book.IsTargetAchieved()) return MatchResult::RunsComplete;
        if (book.IsTie() && (book.IsTotalOversComplete() || book.IsWicketsComplete()))
            return MatchResult::MatchTied;
    }
    if (book.IsTotalOversComplete() && (!IsMultiplayerMode() || !IsLevelWithOpponent()))
        return MatchResult::TotalOversComplete;
    if (book.IsWicketsComplete()) return MatchResult::WicketsComplete;
    return std::nullopt;
}

Routine MatchManager::BetweenBalls() {
    // This is read before AddOver extends the innings. InningsResult has already let play go on,
    // so a duel that gets here with its overs complete is level and has wickets left.
    const bool superOver = IsMultiplayerMode() && Book().IsOversComplete();
    if (superOver) scene.scoreController->AddOver();
    co_await Seconds(NEXT_BALL_DELAY);
    if (!IsOver()) co_return Ready();

    // AfterBall took both sides off the field for the ground view, so they have to be brought back
    // for the extra over.
    if (superOver) ShowSides(true);
    // A wicket off what was to be the last ball has had no new batsman yet.
    if (superOver && state == BallState::Out) {
        // The flag is set before the selection opens, and the routine then waits for it to be
        // cleared.
        isSelectNewBatsmen = true;
        EnableNewBatsmen();
        co_await Until([this] { return !isSelectNewBatsmen; });
    }
    // StartRainBreak calls EndOver itself once the revised target has been read, so falling
    // through would end the over twice.
    if (rain.isRaining) co_return StartRainBreak();
    if (PlayQueuedAutoScore()) co_return;
    EndOver();
}

// Returns true only if the simulated wickets ended the innings, in which case GameOver has already
// run and the caller must not end the over. The request is cleared as it is read, even in a duel,
// where it is then ignored.
bool MatchManager::PlayQueuedAutoScore() {
    if (!std::exchange(autoScoreQueued, false) || IsMultiplayerMode()) return false;
    scene.scoreController->GenerateAutoScoreForWickets(
        autoScoreMode,
        {.careerOpponentBatting = matchFormat == GameData::MY_CAREER_MATCH && IsMYCOpponentBatting(),
         .userBowlsSecond = innings == MatchInnings::Second && IsPlayerTeamBowling(),
         .overs = matchOvers,
         .difficulty = matchDifficulty});
    // The pair at the crease may have changed on paper.
    const auto result = InningsResult();
    // Batsmen are put back at the crease only if the innings goes on and there are wickets left to
    // play with.
    if (!result && Book().Wickets() < totalWickets) {
        scene.battingController->AssignFaceToOpeningBatsmen(Book().Striker(), Book().NonStriker());
        scene.battingController->SetStrikerAndNonStriker();
    }
    if (result) GameOver(*result);
    return result.has_value();
}

void MatchManager::EndOver() {
    SetMatchLighting();
    scene.confidenceMeter->OverComplete();
    sixCountForCamera = 0;
    scene.mpGameManager->ShowOppoAndPlayerCards(false);
    scene.battingController->OverComplete();
    scene.bowlingController->OverComplete();
}

void MatchManager::GameOver(MatchResult result) {
    // Kept in a member because FirstInningsOver is started by a timer and takes no argument.
    inningsResult = result;
    scene.scoreController->InningsComplete();
    scene.fielderController->InningsComplete();
    scene.battingController->InningsComplete();
    gameStatus = GameStatus::GameEnded;
    scene.screens->ResetAutoPlay();
    scene.commentary->OnMatchEnd();
    Invoke(&MatchManager::FirstInningsOver, INNINGS_END_DELAY);
}

// Both innings end here. Outside a duel the second goes to SecondInningsOver; a duel has its
// result checked at once, without a break or a second innings.
void MatchManager::FirstInningsOver() {
    EnableGameUI(false);
    if (!IsMultiplayerMode() && innings == MatchInnings::Second) return SecondInningsOver(inningsResult);
    ShowSides(false);
    scene.fielderController->Enable(false);
    scene.battingController->SetBatsmanNotReady();
    if (IsMultiplayerMode()) return scene.mpGameManager->CheckForResult_KVRLive();
    scene.commentary->Queue(Comment::InningsEnd);
    scene.commentary->Queue(Comment::LongRecessBegin);
    PauseGameForRecess(RECESS_TIME, "Innings Break", BreakLeadsTo::NextInnings,
                       [this] { BeginSecondInnings(); });
}

void MatchManager::BeginSecondInnings() {
    gameStatus = GameStatus::GameNotStarted;
    ShowSides(true);
    scene.fielderController->Enable(true);
    // The user's side swaps roles: if it has just batted, it now bowls.
    PlayerChooseTeam(IsPlayerTeamBatting() ? TeamRole::Bowling : TeamRole::Batting, MatchInnings::Second,
                     false);
}

}  // namespace game
