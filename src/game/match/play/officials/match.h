// The match as its sides, its players and the duel's manager see it: what they ask of it, and what they tell
// it as a ball unfolds. `MatchManager` runs it; the others reach it through `MatchScene::match`, so that they
// can be read and built without the one who runs the innings.
#pragma once

#include <string>

#include "engine/math.h"
#include "game/match/play/core/match_types.h"
#include "game/match/play/scoring/score.h"
#include "game/records/data/team.h"
#include "game/records/fwd.h"

namespace game {

class Ball;
class BallPath;
class Bowling;
class Fielder;
class Stump;
class XMLGamePlayers;
enum class PlayType;
struct Kit;

class Match {
public:
    /// 1 to 3. Every strike of the user's sets it to 1.
    int difficulty = 1;

    // What the sides ask.

    virtual int GetCurrentMatchFormat() const = 0;
    virtual int GetCurrentMatchOvers() const = 0;
    virtual MatchInnings GetCurrentInnings() const = 0;
    /// The duel, against a human or the computer.
    virtual bool IsMultiplayerMode() const = 0;
    virtual bool IsPlayerTeamBatting() const = 0;
    virtual bool IsAITeamBatting() const = 0;
    virtual bool IsFreeHit() const = 0;
    virtual bool IsRaining() const = 0;
    /// A career match of a street side.
    virtual bool IsStreetMatch() const = 0;
    /// What the batting or the fielding side wears now. The duel's batsmen wear the user's cards and its
    /// fielders the opponent's; in every other match each side wears its own team's kit, in both innings.
    virtual Kit SideKit(TeamRole side) const = 0;
    /// 0 when everyone is out or in.
    virtual int GetNextAIBatsmanId() const = 0;
    virtual float GetMyTeamPotentialRunRate() const = 0;
    virtual const Score::BatsmanScore& GetStrikerPlayerScoreInfo() const = 0;
    /// -1 for nobody.
    virtual int GetTopWicketTakerId(const std::string& teamId) const = 0;
    virtual int GetTopEconomicalBowlerId(const std::string& teamId) const = 0;
    /// Whether the batting side may play this shot now; only a running tutorial says no.
    virtual bool CanBatsmanPlayShot(PlayType playType, float swipeAngle) const = 0;
    /// Both elevens of this match.
    virtual XMLGamePlayers& GetGamePlayer() const = 0;
    static std::string GetPlayerTeamType();
    static int GetCareerBatsmanId() { return CAREER_BATSMAN_ID; }

    // What the batting side tells it.

    virtual void BatsmenSelected(const Player& striker, const Player& nonStriker) = 0;
    virtual void NewBatsmanSelected(const Player& newBatsman, const Player& otherBatsman) = 0;
    virtual void SetStriker(int id) = 0;
    virtual void SetNonStriker(int id) = 0;
    virtual void EnableVisualJoystick() = 0;
    virtual void BallPlayed(bool isLoft, float shotAngle, StrikeResult result, BallPath* path,
                            float pathAngle) = 0;
    virtual void BallLeftByBatsman() = 0;
    virtual void BallBodyHit_KVRLive() = 0;
    virtual void AddRuns(int runs) = 0;

    // What the bowling side tells it: the bowler and his side, the delivery, and the user's steps while
    // bowling, for a tutorial that may be running.

    virtual void BowlerSelected(const Player& bowler, BowlingType bowlingType, bool hotUpdate) = 0;
    virtual void BowlerSideChanged(BowlingSide side) = 0;
    /// `target` is the position of the delivery's catch point.
    virtual void BowlerDecidedBallPitchAndDirection(Vec3 pitch, Vec3 target, BallLength length) = 0;
    virtual void BallDelivered(bool noball, Bowling& bowling) = 0;
    virtual void PlayerSelectedBallToBowl() = 0;
    virtual void PlayerSelectedPitchAndDirection() = 0;
    virtual void PlayerSelectedBowlingSpeed() = 0;
    virtual void BowlerStartedBowling() = 0;

    // What the fielders, the stumps, the strike and the book tell it.

    virtual void BallCaughtByFielder(Fielder& fielder, Ball& ball) = 0;
    virtual void OverThrow() = 0;
    virtual void BeginNextBall() = 0;
    virtual void BallReached() = 0;
    virtual void BallOutOfPitch() = 0;
    virtual void StumpHit(Stump& stump, Ball& ball) = 0;
    virtual void SetWrongDirectionText(const std::string& text) = 0;
    virtual void EnableCheerOnHittingBoundary(int runs, bool is2xActive) = 0;
    virtual void BatsmanReachedRuns(const Score::BatsmanScore& line, int step) = 0;
    virtual void EnableGameUI(bool enable) = 0;

    // What the duel's manager tells it: the two devices have shaken hands, so the match may begin.

    virtual void OpenCurtain() = 0;

protected:
    static constexpr int CAREER_BATSMAN_ID = 6;

    ~Match() = default;
};

}  // namespace game
