// The batting side as the players, the strike, the stumps and the other sides see it: where the pair stand
// and run, what they tell the side of each ball, and the state of the run and the chase. `BattingController`
// holds the side; the others reach it through `MatchScene::battingSide`.
#pragma once

#include <string>

#include "engine/math.h"
#include "game/match/play/batting/batting_types.h"
#include "game/match/play/core/match_types.h"
#include "game/records/data/team.h"
#include "game/records/fwd.h"

namespace game {

class Ball;
class Batsman;

class BattingSide {
public:
    /// What the pair do when their side has won: this dance is one side's own.
    static constexpr int BATTING_TEAM_COMMON_CELEBRATION = 1;
    static constexpr int BATTING_TEAM_NAGIN_CELEBRATION = 2;

    /// The outcome may take one edge an over.
    bool isNickAllowed = true;

    virtual const Team& BattingTeam() const = 0;
    virtual const std::string& GetTeamName() const = 0;
    virtual Ref<Batsman> GetStriker() const = 0;
    virtual Ref<Batsman> GetNonStriker() const = 0;
    virtual int GetBatsmanRuns(int id) const = 0;
    virtual void SetStriker(Ref<Batsman> batsman) = 0;
    virtual void SetNonStriker(Ref<Batsman> batsman) = 0;
    virtual bool IsFirstBall() const = 0;
    virtual bool IsOverComplete() const = 0;
    virtual void ImproveStrikerConfidence() = 0;
    virtual bool IsCurrentBatsmanQuotaOver(int id, int runs) const = 0;
    virtual bool IsStreetMatch() const = 0;
    virtual void CutSceneStrikerOut() = 0;

    // Where the pair stand, and their two running tracks.

    virtual Ref<Node> StrikerPlace() const = 0;
    virtual Ref<Node> NonStrikerPlace() const = 0;
    virtual Vec3 StrikerCreaseBegin() const = 0;
    virtual Vec3 StrikerCreaseEnd() const = 0;
    virtual Vec3 NonStrikerCreaseBegin() const = 0;
    virtual Vec3 NonStrikerCreaseEnd() const = 0;
    virtual Vec3 StrikerReachBegin() const = 0;
    virtual Vec3 StrikerReachEnd() const = 0;
    virtual Vec3 NonStrikerReachBegin() const = 0;
    virtual Vec3 NonStrikerReachEnd() const = 0;

    // The ball as the striker meets it.

    virtual bool IsSpinBowling() const = 0;
    virtual int GetBouncersCount() const = 0;
    virtual BallLength GetCurrentBallLength() const = 0;
    /// Where the bowling side's marker put this delivery's pitch.
    virtual Vec3 GetPitchTargetPos() const = 0;
    virtual void Strike(Batsman& batsman, Vec3 hitPosition, ActionTime actionTime, PlayType playType,
                        float shotAngle, const std::string& animationName) = 0;
    virtual void BallMissed() = 0;
    virtual void BallLeft() = 0;
    virtual void BatsmanHitByBall(Ball& ball, Vec3 impactPoint) = 0;
    virtual StrikeResult LastStrikeResult() const = 0;
    virtual Vec3 BallImpactPoint() const = 0;
    virtual PlayType GetPlayType(float swipeAngle, bool isLoft, bool isLeftHandBatsman) const = 0;

    // The chase.

    virtual bool IsChasing() const = 0;
    virtual float GetCurrentRunRate() const = 0;
    virtual int GetBallsRemaning() const = 0;

    // Running between the wickets.

    virtual void Run() = 0;
    virtual void CancelRun() = 0;
    virtual bool CanCancelRun() const = 0;
    virtual void BatsmanReachedCrease() = 0;
    virtual bool IsRunMade() const = 0;
    virtual bool AreBatsmenRunning() const = 0;
    virtual int GetRunningBtwWicketsRuns() const = 0;
    virtual bool BatsmanInsideCrease(StumpLocation end) const = 0;
    virtual float BatsmanCreaseEnterTime(StumpLocation end) const = 0;
    virtual bool CanFielderCatchBall() const = 0;
    virtual void BallThrownToStump() = 0;

protected:
    ~BattingSide() = default;
};

}  // namespace game
