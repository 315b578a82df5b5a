// Runs the match: sets the innings up, moves it ball by ball, settles what each ball was worth and ends it.
// The sides report to it and it tells them in turn; they reach each other through `MatchScene`.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/core/comment.h"
#include "game/match/play/core/match_scene.h"
#include "game/match/play/core/match_types.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/officials/match_screens.h"
#include "game/match/play/scoring/match_ending.h"
#include "game/match/play/scoring/match_statistics.h"
#include "game/match/play/scoring/revised_target.h"
#include "game/match/play/scoring/score.h"
#include "game/records/data/team.h"

namespace game {

class BallPath;
class BallPresenter;
class Bowling;
class Fielder;
class Stump;
class XMLGamePlayers;
enum class PlayType;
struct Kit;

class MatchManager final : public Component, public Match {
public:
    /// The career player's record before this match and what he is asked to reach. A career match sets
    /// them; any other keeps them at nought.
    struct CareerTargets {
        bool isMyCareerPlayerCaptain = false;
        int MyCareerTargetFours = 0;
        int MyCareerTargetSixers = 0;
        int MyCareerTargetMOM = 0;
        int MyCareerTargetRuns = 0;
        int MyCareerCurFours = 0;
        int MyCareerCurSixers = 0;
        int MyCareerCurMOM = 0;
        int MyCareerCurRuns = 0;
        int myCareerPredictedRun = 0;
        int myCareerReviveCount = 0;
    };
    CareerTargets career;

    static constexpr const char* PP_TOTAL_WICKETS = "TOTAL_WICKETS";

    /// Reads the match's settings, so that every other part can ask about them from the start.
    MatchManager(Ref<XMLGamePlayers> gamePlayers, Ref<Node> hud);

    // The next ball waits while any of these is set.
    bool isCameraEffectsPlaying = false;
    bool isSelectNewBatsmen = false;
    bool isInstructionPopUp = false;
    /// Shows what follows a ball before the next one; none in the duel.
    Ref<BallPresenter> presenter;

    bool useVisualJoystick = false;
    RainState rain;

    // Setting up: match_manager_setup.cpp

    void OpenCurtain() override;
    void PlayerChooseTeam(TeamRole team, MatchInnings innings, bool hotUpdate);
    void BatsmenSelected(const Player& striker, const Player& nonStriker) override;
    void NewBatsmanSelected(const Player& newBatsman, const Player& otherBatsman) override;
    void BowlerSelected(const Player& bowler, BowlingType bowlingType, bool hotUpdate) override;
    void EnableGameUI(bool enable) override;
    void EnableVisualJoystick() override;
    void PlayerAutoPlay(bool isAutoPlay);

    // One delivery: match_manager_delivery.cpp

    void Ready();
    bool CanBatsmanPlayShot(PlayType playType, float swipeAngle) const override;
    void BowlerDecidedBallPitchAndDirection(Vec3 pitch, Vec3 target, BallLength length) override;
    void BallDelivered(bool noball, Bowling& bowling) override;
    void BallPlayed(bool isLoft, float shotAngle, StrikeResult result, BallPath* path,
                    float pathAngle) override;
    void BallMissedByBatsman();
    void BallLeftByBatsman() override;
    void BallReached() override;
    void BallOutOfPitch() override;

    // How a ball ends: match_manager_ball_end.cpp and match_manager_fielding.cpp

    void AddRuns(int runs) override;
    void KVRLive_BallCaughtByFielder();
    void BallReachedBoundary(Ball& ball);
    void StumpHit(Stump& stump, Ball& ball) override;
    void BallBodyHit_KVRLive() override;
    void OnRunsComplete_KVRLive();
    void BallCaughtByFielder(Fielder& fielder, Ball& ball) override;
    void FielderCheckStumpHit(Fielder& fielder);
    void FielderThrowBallToStump(Fielder& fielder, bool enableOverthrow);
    void OverThrow() override;

    // Blows that a two-innings match judges: match_manager_appeals.cpp

    void BatsmanLegHitByBall(int batsmanId, Ball& ball);
    void BatsmanHurt(BodyPart bodyPart);

    // The end of a two-innings match: match_manager_result.cpp

    void SecondInningsOver(MatchResult matchResult);
    /// The break screen with each innings' summary so far; `callback` runs once it is over.
    void PauseGameForRecess(float duration, const std::string& breakStr, BreakLeadsTo next,
                            std::function<void()> callback);
    bool BuildSessionScreenSummary(const std::string& teamId, int inningsNo, BreakScreen& screen) const;
    /// "145/6"
    std::string GetTeamRunsAndWicketsInfo(const std::string& teamId) const;
    TeamScoreInfo GetTeamScoreInfo(const std::string& teamId) const;
    /// The first of `players` when none has that id.
    static Player GetPlayer(int id, const std::vector<Player>& players);
    /// Takes the last ball back, dismissal and all, and bowls it again.
    void Revive();
    void ShowInfoMsg(const std::string& msg, float time);
    void EnableSkipUI(bool enable);
    /// The revive puts both batsmen back where they began the ball.
    bool restoreBatsmanOnRevive = false;
    /// Something the user asked for that waits for the ball to end.
    bool pendingAction = false;

    // One captain and one keeper: match_manager_squad.cpp. Each records the user's side's choice.

    std::vector<Player>& RemoveDuplicateCaptains(std::vector<Player>& teamSquad,
                                                 bool isMyCareerPlayerCaptain);
    std::vector<Player>& RemoveDuplicateKeepers(std::vector<Player>& teamSquad, bool isMyCareerPlayerKeeper);
    std::vector<Player>& AssignRandomCaptain(std::vector<Player>& teamSquad);
    std::vector<Player>& AssignRandomKeeper(std::vector<Player>& teamSquad);

    // Rain in the chase: match_manager_rain.cpp

    /// `ballCount` is the ball of the over just bowled, 1 to 6.
    void CheckRain(int ballCount);
    void OnRainOver();
    void DLSReviseTarget();
    int GetNewDLSTarget(float newTotOvers) const;
    void UpdateDLSTargetData();
    void HideAllGroundCharacters();
    void ShowAllGroundCharacters();

    // Between balls: match_manager_next_ball.cpp

    void BeginNextBall() override;
    void BatsmanReachedRuns(const Score::BatsmanScore& line, int step) override;

    // Questions and small commands: match_manager.cpp

    BallState CurrentState() const { return state; }
    TeamRole PlayerTeam() const { return playerTeam; }
    GameStatus CurrentGameStatus() const { return gameStatus; }
    MatchOvers CurrentMatchOvers() const { return matchOvers; }
    MatchDifficulty CurrentMatchDifficulty() const { return matchDifficulty; }
    MatchInnings GetCurrentInnings() const override { return innings; }
    int GetCurrentMatchFormat() const override { return matchFormat; }
    int GetCurrentMatchOvers() const override { return totalOvers; }
    bool IsMultiplayerMode() const override;
    bool IsPlayerTeamBatting() const override { return playerTeam == TeamRole::Batting; }
    bool IsPlayerTeamBowling() const { return playerTeam == TeamRole::Bowling; }
    bool IsAITeamBatting() const override { return IsPlayerTeamBowling(); }
    Kit SideKit(TeamRole side) const override;
    bool IsFreeHit() const override { return freeHit; }
    bool IsRaining() const override { return rain.isRaining; }
    /// Neither a career match, a duel against a human nor a challenge.
    bool IsProperMatch() const;
    bool IsNonTechnicalMatch() const { return false; }
    /// Whether the career's opponent has the bat; no step of a career match sets it yet.
    bool IsMYCOpponentBatting() const { return isMyCareerOppoBatting; }
    static bool IsIndianUser();
    bool CanContinueChallenge() const { return true; }
    bool IsPauseMenuActive() const;
    /// The over's sixth good ball has been bowled.
    bool IsOver() const;

    XMLGamePlayers& GetGamePlayer() const override { return *gamePlayers; }
    const std::string& GetPlayerTeamId() const { return playerTeamId; }
    const std::string& GetOpponentTeamId() const { return oppoTeamId; }
    static std::string GetOpponentTeamType();
    static bool IsMyCareerBatsmanRetired();
    const std::string& GetCareerBatsmanTeamId() const { return playerTeamId; }
    bool IsMyPlayerCaptain() const { return career.isMyCareerPlayerCaptain; }
    /// 1..4: fours, sixes, awards and runs so far, this match included; 5..8: their targets; else 0.
    int getCareerMatchData(int i) const;
    int GetMyCareerReviveCount() const { return career.myCareerReviveCount; }
    int GetMyCareerFirstPredictedRun() const { return career.myCareerPredictedRun; }
    static int GetMyPlayerBattingSkill();
    static int GetMyPlayerBowlingSkill();
    static bool IsDressingRoomCelebMatch();
    bool IsStreetMatch() const override;
    bool IsNonProfMatch() const;

    /// "45/2 in 3.4 Overs"
    std::string GetBattingTeamScoreText() const;
    std::string GetBowlingTeamScoreText() const;
    int GetNextAIBatsmanId() const override;
    float GetMyTeamPotentialRunRate() const override;
    int GetTopWicketTakerId(const std::string& teamId) const override;
    int GetTopEconomicalBowlerId(const std::string& teamId) const override;
    const Score::BatsmanScore& GetStrikerPlayerScoreInfo() const override;
    int GetStrikerScore() const { return GetStrikerPlayerScoreInfo().runs; }
    bool IsDugoutEligible() const;

    void SetStriker(int id) override;
    void SetNonStriker(int id) override;
    void BowlerSideChanged(BowlingSide side) override;
    void EnableBowlerCam();
    void SetWrongDirectionText(const std::string& text) override;
    void EnableCheerOnHittingBoundary(int runs, bool is2xActive) override;

    void OnPause();
    void PlayCommentary(Comment comment);
    /// The commentator finishes what he is saying in any case.
    void StopCommentary() {}
    void EnableTutorialForCareerMode();
    // What the player does while bowling, for a tutorial that may be running.
    void PlayerSelectedPitchAndDirection() override;
    void PlayerSelectedBallToBowl() override;
    void PlayerSelectedBowlingSpeed() override;
    void BowlerStartedBowling() override;
    /// A match in progress is never stored, and has no settings to override.
    void SaveMatch() {}
    void OverrideParams() {}
    /// Saves the screen as "SS" and the local time, "SS28-12-2026-20-34-05.png", in the profile.
    void TakeAShot();
    void ShowScoreBoard(const std::string& teamId, std::function<void()> onClosed);
    void ShowBowlerViewer(const std::string& teamId, std::function<void()> onClosed);
    bool IsAutoScoreQueued() const { return autoScoreQueued; }
    /// `mode` 1 plays the rest of the innings on paper, 2 the next thirty balls; at the end of the over.
    void QueueAutoScore(bool queued, int mode = 1) {
        autoScoreQueued = queued;
        autoScoreMode = mode;
    }
    void SaveMatchAndExit();
    MatchStatistics SaveMatchStats(MatchVerdict verdict);
    /// Forgets the saved state of the match in progress.
    void ClearMatchState();
    void UpdateTournamentResult();
    void UpdateMyCareerResult();

private:
    void OnCreate() override;
    void OnStart() override;
    void LoadMatchSetting();
    void BeginMatch();
    Routine IntroduceMatch();
    void SetOverCastSkybox(int matchTime);
    void EnableMultiplayerModeSettings();
    void EnableGameScene();
    void RestoreSavedElevens();
    float PotentialRunRate(const Team& batting, const Team& bowling) const;
    void ShowBowlerSelections();
    void SetMatchLighting();
    void AnimateCrowd(bool cheering);

    void Enter(BallState next);
    bool HasBeen(BallState earlier) const;
    void StartPlay();
    /// Outside the career and the live formats the tutorial switch is set up for the user's side each ball.
    void StartTutorial();
    void RemarkOnShot(StrikeResult result, bool isLoft);
    void BallFaced(bool isShowFielderCam);

    bool HasBallEnded() const;
    bool IsNoBall() const { return ballType == BallType::NoBall || ballType == BallType::NoBallFreeHit; }
    bool IsWideBall(bool isLefthand) const;
    void BookExtra();
    void SetBallResult(BALL_RESULT_CALLBACK callback, float callDelay,
                       const std::vector<BallResult>& currentBallResults);
    /// `then` runs once the delay is over, just before the next-ball step.
    void EndBall(float delay, const std::vector<BallResult>& outcomes, std::function<void()> then = {});
    std::vector<BallResult> WithExtra(BallResult outcome) const;
    void EndInsideCrease(bool straightFromBowler);
    void BowlOut();
    void Wicket(int batsmanId, WicketType type);
    void TakeDelivery(Fielder& fielder, Ball& ball);
    void JudgeEdge(Fielder& keeper);
    void TakeShot(Fielder& fielder, Ball& ball);
    void CheckRunOut(StumpLocation end);
    void EndAfterBlow(BallResult outcome);
    void EndOnNoBall(BallResult outcome, float delay, std::function<void()> then = {});
    void GiveDecision(bool out);

    void AfterBall();
    void UpdatePlayerScore();
    void ShowPlayers();
    /// The striker relaxing after a six, for `duration` seconds.
    void PlayBatsmenCutScene(float duration);
    void CelebrateWicket();
    void DisableCameraEffects();
    void EnableNewBatsmen();
    /// After the user's batsman is out: the buzzer may bring him back; otherwise, or for anyone else, `goOn`.
    void OfferRevive(std::function<void()> goOn);
    void BeginNextBallNow();
    void BeginNextBallCoroutine();
    void BeginNextBall_KVRLive();
    bool IsLevelWithOpponent() const;
    std::optional<MatchResult> InningsResult() const;
    Routine BetweenBalls();
    Routine TakeScreenshot();
    void EndOver();
    void StartRainBreak();
    void ShowSides(bool show);
    void GameOver(MatchResult result);
    /// Also the second: that one goes on to the result.
    void FirstInningsOver();
    void BeginSecondInnings();

    void ShowResult();

    void DisableText();

public:
    /// "145/6 in 20.0 Overs"
    std::string GetTeamRunInfo(const std::string& teamId) const;

private:
    const Score& Book() const;

    const MatchScene& scene = CurrentMatch();
    Ref<XMLGamePlayers> gamePlayers;
    Ref<Node> freeHitLabel;
    Ref<Node> textWrongDirection;
    Ref<Text> txtGeneralInfo;
    Ref<Node> skipUI;

    int matchFormat = 1;
    int totalOvers = 1;
    int totalWickets = MAX_WICKETS;
    MatchOvers matchOvers = MatchOvers::Overs_1;
    MatchDifficulty matchDifficulty = MatchDifficulty::Easy;
    std::string playerTeamId;
    std::string oppoTeamId;

    GameStatus gameStatus = GameStatus::GameNotStarted;
    MatchInnings innings = MatchInnings::First;
    TeamRole playerTeam = TeamRole::Batting;
    bool freeHit = false;
    /// 1 once a six of this over has had its cut scene.
    int sixCountForCamera = 0;
    bool isMyCareerOppoBatting = false;
    bool autoScoreQueued = false;
    int autoScoreMode = 1;
    /// Plays a queued request; true when the innings ended on paper.
    bool PlayQueuedAutoScore();
    MatchResult inningsResult = MatchResult::MatchTied;
    /// Who walks off after the wicket celebration.
    int lastDismissedId = 0;
    bool lastDismissalWasRunOut = false;
    Routine ReviveRoutine();

    // This ball.
    BallState state = BallState::Ready;
    std::vector<BallState> states;
    BallType ballType = BallType::None;
    bool extraBooked = false;
    std::vector<int> fieldersInvolved;
    RoutineHandle ballResultCallback;
    bool batsmanJustCaughtOut = false;
    bool ballJustReachedBoundary = false;

    RainDLSCalculator dlsTable;

    /// How the match ended, between the end of the chase and the result screen.
    MatchEnding ending;
};

}  // namespace game
