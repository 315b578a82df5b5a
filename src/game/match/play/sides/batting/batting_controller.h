// The batting side: it holds the pair at the wicket, turns taps into shots, and passes the events of each
// ball between the match, the two batsmen and the timing bar. Shot input, running and cut scenes have files
// of their own.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/batting/batting_types.h"
#include "game/match/play/batting/shot_table.h"
#include "game/match/play/core/match_scene.h"
#include "game/match/play/players/batting_side.h"
#include "game/records/data/team.h"

namespace game {

class AIBattingController;
class BallPath;
class Batsman;
class BatsmanChoice;
class BattingControls;
class CreaseDetector;
class Fielder;
class XMLGamePlayers;

class BattingController final : public Component, public BattingSide {
public:
    using Mode = BattingMode;
    using PlayType = game::PlayType;

    /// What the scene builds for this side.
    struct Parts {
        Ref<Batsman> batsman1;
        Ref<Batsman> batsman2;
        Ref<AIBattingController> aiBattingController;
        Ref<BatsmanChoice> selector;
        Ref<BattingControls> controls;
        Ref<CreaseDetector> strikerCreaseDetector;
        Ref<CreaseDetector> nonStrikerCreaseDetector;
    };

    /// Where the pair stand and run: nodes of the side, found by name, laid out for a bowler on the left.
    /// A running track belongs to the batsman who stood at that end when the ball began: it begins at his
    /// own crease, and a reach point is where he pulls up beyond a crease. When the bowler changes sides the
    /// tracks change hands crosswise.
    struct Places {
        Ref<Node> strikerPlace;
        Ref<Node> nonStrikerPlaceLeft;
        Ref<Node> nonStrikerPlaceRight;
        Ref<Node> strikerCreaseBegin;
        Ref<Node> strikerCreaseEnd;
        Ref<Node> nonStrikerCreaseBegin;
        Ref<Node> nonStrikerCreaseEnd;
        Ref<Node> strikerReachBegin;
        Ref<Node> strikerReachEnd;
        Ref<Node> nonStrikerReachBegin;
        Ref<Node> nonStrikerReachEnd;

        /// The named nodes below the side.
        static Places Find(Node& side);
    };

    /// The last button pressed, -1 for left and 1 for right: the chase camera swings out to that side.
    static inline int touchDirection = 0;

    Parts parts;

    // The innings.

    void ChooseTeam(TeamRole userRole);
    void FetchPlayers(XMLGamePlayers& gamePlayers) { FetchPlayers(gamePlayers, team); }
    void FetchPlayers(XMLGamePlayers& gamePlayers, TeamRole userRole);
    void StartInnings();
    void SetMode(Mode newMode);
    void SetControlType(ControlType type);
    /// The computer's pair run at speeds of their own; the player's both run alike.
    void SetAIBatsmenCapabilities(bool isAI);
    void SelectBatsman(bool enableSelection);
    void SelectBatsman(bool enableSelection, bool enableManualSelection);
    void BatsmenSelected(const Player& strikerProfile, const Player& nonStrikerProfile);
    /// Each of the pair takes the profile of the end he stands at.
    void AssignFaceToOpeningBatsmen(const Player& strikerProfile, const Player& nonStrikerProfile);
    void NewBatsmanSelected(const Player& profile);
    void ConfigureAIPartner(int userBatsmanId);
    void OverComplete();
    void InningsComplete();
    void Enable(bool enable) { SetActive(enable); }
    void SetShadows();

    const Team& BattingTeam() const override { return battingTeam; }
    const Team& GetTeam() const { return battingTeam; }
    const std::string& GetTeamName() const override { return battingTeam.id; }
    const std::string& GetCountryName() const { return battingTeam.country; }
    const std::string& GetFlag() const { return battingTeam.flag; }
    const std::vector<Player>& GetBatsmenList() const { return battingTeam.players; }
    /// From 1; the size of the side for a player who is not in it.
    int GetBattingOrder(int batsmanId) const;

    // The pair.

    Ref<Batsman> GetStriker() const override;
    Ref<Batsman> GetNonStriker() const override { return PartnerOf(GetStriker()); }
    Ref<Batsman> GetBatsman(int index) const { return index == 1 ? parts.batsman1 : parts.batsman2; }
    void SetStriker(Ref<Batsman> batsman) override;
    void SetNonStriker(Ref<Batsman> batsman) override;
    void SetStrikerAndNonStriker();
    /// Each is now bound for the other end; they change over when they are next made ready.
    void SwapBatsmen();
    /// They change ends at once.
    void SwapBatsmenForKVRLive();
    void RestoreBatsmen();
    void BowlerSideChanged(BowlingSide side);
    /// Exchanges two of the places.
    static void Swap(Ref<Node>& a, Ref<Node>& b) { std::swap(a, b); }
    void PlayStrikerIdleAnim();
    void ImproveStrikerConfidence() override;
    float GetCurBatsmanConfidence() const;
    int GetBatsmanRuns(int id) const override;
    bool IsCurrentBatsmanQuotaOver(int id, int runs) const override;
    bool IsFirstBall() const override;
    bool IsChasing() const override;
    bool IsStreetMatch() const override;
    /// What a well-timed shot is worth, and a guess at what any other one is.
    static int getTargetScore(ActionTime actionTime);
    bool IsOverComplete() const override { return isOverComplete; }

    // Where the pair stand and run, for the side that the bowler is on now.

    Ref<Node> StrikerPlace() const override { return places.strikerPlace; }
    Ref<Node> NonStrikerPlace() const override { return nonStrikerPlace; }
    Vec3 StrikerCreaseBegin() const override { return places.strikerCreaseBegin->Position(); }
    Vec3 StrikerCreaseEnd() const override { return places.strikerCreaseEnd->Position(); }
    Vec3 NonStrikerCreaseBegin() const override { return places.nonStrikerCreaseBegin->Position(); }
    Vec3 NonStrikerCreaseEnd() const override { return places.nonStrikerCreaseEnd->Position(); }
    Vec3 StrikerReachBegin() const override { return places.strikerReachBegin->Position(); }
    Vec3 StrikerReachEnd() const override { return places.strikerReachEnd->Position(); }
    Vec3 NonStrikerReachBegin() const override { return places.nonStrikerReachBegin->Position(); }
    Vec3 NonStrikerReachEnd() const override { return places.nonStrikerReachEnd->Position(); }

    // One ball, in the order of play.

    void Reset();
    void Ready();
    void SetBattingPower(const Player& bowler);
    void StartBatting() { thisBall.batsmanReady = true; }
    void SetBatsmanNotReady() { thisBall.batsmanReady = false; }
    void BowlerDecidedBallPitchAndDirection(Vec3 pitch, Vec3 target, BallLength length, bool freeHit);
    void BallDelivered();
    void Strike(Batsman& batsman, Vec3 hitPosition, ActionTime actionTime, PlayType playType, float shotAngle,
                const std::string& animationName) override;
    void BallMissed() override;
    void BallLeft() override;
    void BatsmanHitByBall(Ball& ball, Vec3 impactPoint) override;
    void BallFaced();
    void BallCaughtByFielder(Fielder& fielder, Ball& ball);
    void BallReachedBoundary(Ball& ball);
    void SetBallComplete(int runs);

    StrikeResult LastStrikeResult() const override { return thisBall.lastStrikeResult; }
    bool IsBallCaughtOut() const { return LastStrikeResult() == StrikeResult::bp_nick; }
    bool IsBallTooClose() const { return IsBallCaughtOut() || LastStrikeResult() == StrikeResult::bp_close; }
    static bool IsDefence(PlayType playType);
    /// Of the last strike, on whichever ball that was.
    float LastShotAngle() const { return _fShotAngle; }
    Vec3 BallImpactPoint() const override { return ballImpactPoint; }
    Vec3 BallStrikePoint() const { return ballStrikePoint; }
    BallLength GetCurrentBallLength() const override { return ballLength; }
    bool IsSpinBowling() const override;
    int GetBouncersCount() const override;
    Vec3 GetPitchTargetPos() const override;
    BallPath* GetCurrentBallPath() const;
    float GetCurrentRunRate() const override;
    int GetBallsRemaning() const override;

    // Shot input.

    /// Slides the two direction buttons in or out.
    void ShowArrows(bool show);
    void OnDirectionButtonClick(bool isLeft) { PlayShot_KVRLive(isLeft ? ShotSide::Left : ShotSide::Right); }
    void PlayShot_KVRLive(ShotSide side);
    /// A shot at any angle, from a stick; lofted when it is well timed. False when no shot can be played now.
    bool PlayShot(float swipeAngle);
    PlayType GetPlayType(float swipeAngle, bool isLoft, bool isLeftHandBatsman) const override;
    void MoveStriker(SwipeTouch direction);
    /// The loft switch of a game pad or of the stick's loft button. Timing alone decides whether a shot is
    /// lofted, so no shot reads it; it goes off before each ball.
    bool LoftToggle() const { return loftToggle; }
    void LoftToggle(bool on) { loftToggle = on; }
    /// A shift key is held or the loft switch is on.
    bool IsLoftDrive() const;
    /// A shot that the outcome table takes as lofted.
    static bool IsLoftDrive(PlayType playType) { return game::IsLoftDrive(playType); }

    // Running between the wickets.

    void Run() override;
    bool CanReRun() const;
    void CancelRun() override;
    bool CanCancelRun() const override;
    void BatsmanReachedCrease() override;
    /// The ball is dead and its runs are known: the pair goes back to the ends it had.
    void CallOffRunning();
    bool IsRunMade() const override { return thisBall.isRunMade; }
    /// Runs completed on this ball, and runs started.
    int RunsTaken() const { return thisBall.runsTaken; }
    int GetRunningBtwWicketsRuns() const override { return thisBall.runsMade; }
    bool BatsmanInsideCrease(StumpLocation end) const override;
    float BatsmanCreaseEnterTime(StumpLocation end) const override;
    /// Squared; 0 when nobody is running to that end.
    float BatsmanCreaseDistance(StumpLocation end) const;
    Ref<Batsman> GetBatsman(StumpLocation runningTo) const;
    StumpLocation GetRunOutTargetStump(Fielder& fielder) const;
    bool CanFielderCatchBall() const override;
    void OverThrow();
    void StumpHit();
    /// A fielder missed the ball: the computer's striker goes for one more.
    void BallMissedByFielder();
    void BallThrownToStump() override;
    void BallReachedGaurd() { BallThrownToStump(); }
    bool AreBatsmenRunning() const override;
    /// From a run, back to standing easy.
    void PlayIdleForBatsmen();
    bool canDive() const;
    bool isRunRelax() const;
    void Wicket(int batsmanId);

    // Cut scenes. A hook that takes an id acts on that batsman.

    void CutSceneBatsmenEntryBegin();
    void CutSceneBatsmenEntryEnd();
    void CutSceneBatsmanExitBegin(int id, BatsmanMood mood);
    void CutSceneBatsmanExitEnd(int id);
    void CutSceneRetireBatsmanExitBegin(int id);
    void CutSceneRetireBatsmanExitEnd(int id) { CutSceneBatsmanExitEnd(id); }
    void CutSceneBatsmanEnterBegin(int id);
    void CutSceneBatsmanEnterEnd(int id);
    void CutSceneRetireBatsmanEnterBegin(int id);
    void CutSceneRetireBatsmanEnterEnd(int id);
    void CutSceneNonRetireBatsmanEnterBegin(int id);
    void CutSceneStrikerRelaxingBegin();
    void CutSceneStrikerRelaxingEnd();
    void CutSceneBatsmenDiscussionBegin();
    void CutSceneBatsmenDiscussionEnd();
    void CutSceneBatsmenExitNeutralBegin();
    void CutSceneBatsmenExitNeutralEnd();
    void CutSceneMatchWon(Ref<Node> stump);
    void CutSceneMatchLost();
    void CutSceneHandShake();
    void CutSceneBatsmanHalfCenturyBegin(int id);
    void CutSceneBatsmanHalfCenturyEnd(int id);
    void CutSceneBatsmanFullCenturyBegin(int id, int clipIndex);
    void CutSceneBatsmanFullCenturyEnd(int id);
    void CutSceneStrikerOut() override;
    void BallHitStumpReaction();
    void CutSceneStrikerReactingToSledgingBegin();
    void CutSceneStrikerReactingToSledgingEnd();
    void StartDRS();
    void AppealDRS();
    void StopDRS();

    void OnBind() override;

private:
    struct ThisBall {
        /// Play has started: the striker may shuffle before the ball is bowled.
        bool batsmanReady = false;
        bool ballDelivered = false;
        bool ballFaced = false;
        bool batsmanHitByBall = false;
        bool ballReachedBoundary = false;
        bool wicket = false;
        /// Put the pair back at the ends they had.
        bool restoreBatsmen = false;
        StrikeResult lastStrikeResult = StrikeResult::bp_none;
        bool isRunMade = false;
        int runsMade = 0;
        int runsTaken = 0;
        /// Half a run for each batsman who makes his crease: it takes both to make a run.
        float runsCount = 0;
    };

    std::array<Ref<Batsman>, 2> Pair() const { return {parts.batsman1, parts.batsman2}; }
    /// Side by side on the stage, for the scenes of the pair.
    void StandPairApart() const;
    Ref<Batsman> PartnerOf(Ref<Batsman> batsman) const;
    Ref<Batsman> WithId(int id) const;
    Ref<Batsman> WithIdOrNonStriker(int id) const;
    Ref<CreaseDetector> CreaseAt(StumpLocation end) const;
    void MarkUserBatsman();
    void ShowTimingOfMiss();

    bool IsShotPossible() const;
    bool PassesLesson(ShotSide side);
    void PlayShotTo(ShotSide side);

    const MatchScene& scene = CurrentMatch();
    TeamRole team = TeamRole::Batting;
    ControlType controlType = ControlType::Manual;
    Mode mode = Mode::Partnership;
    BowlingSide bowlingSide = BowlingSide::Left;
    int playerControlledBatsmanId = -1;
    Team battingTeam;
    Ref<Batsman> striker;
    Places places;
    /// One of the two beside the bowler's stumps: the one away from the bowler.
    Ref<Node> nonStrikerPlace;

    // The delivery on its way, as the bowler decided it.
    Vec3 kvrLive_Pitch{0};
    Vec3 kvrLive_Target{0};
    BallLength ballLength = BallLength::UnKnown;
    ThisBall thisBall;
    bool isOverComplete = false;
    bool loftToggle = false;
    /// A button was pressed on this ball, so a miss has a timing to show.
    bool isActionTimeSet = false;
    float _fShotAngle = 180;
    Vec3 ballImpactPoint{0};
    Vec3 ballStrikePoint{0};
};

}  // namespace game
