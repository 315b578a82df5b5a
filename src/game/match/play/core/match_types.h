// The words that the match and its sides exchange about a delivery, a shot and an innings.
// They stand outside any class so that the sides can speak to each other without including each other.
#pragma once

#include <functional>
#include <string>

namespace game {

// The match. Saved matches hold these values as numbers.

enum class BallState {
    Ready,
    BallDelivered,
    BallPlayed,
    BallCaught,
    Bowled,
    StumpHit,
    Boundary,
    Sixer,
    Out,
    NotOut,
    LBW_BodyHit,
    OverComplete
};

/// One outcome of a delivery; a boundary off a no-ball has two.
enum class BallResult {
    None,
    RunsSecured,
    BatsmanDefended,
    Wicket_BallCaught_Fielder,
    Wicket_BallCaught_Bowler,
    Wicket_BallCaught_Keeper,
    Wicket_Bowled,
    Wicket_StumpHit,
    Attempt_BallCaught,
    Attempt_StumpHit,
    Boundary,
    Sixer,
    Byes_Boundary,
    Byes_Sixer,
    Byes,
    BatsmanHurt_Body,
    BatsmanHurt_Head,
    Wide,
    NoBall,
    HitPads,
    LBW,
    BatsmanMissed
};

enum class BallType { None, GoodBall, NoBall, NoBallFreeHit, Wide, Bouncer };
enum class RunType { Secured, Byes, LegByes, Wide, NoBall };
enum class WicketType { Bowled, Caught, LBW, RunOut };
enum class MatchResult {
    MatchTied,
    TotalOversComplete,
    WicketsComplete,
    ChallengeCompleted,
    ChallengeFailed,
    RunsComplete
};
enum class GameStatus { GameNotStarted, GameStarted, GameEnded };
enum class MatchInnings { First, Second };

/// What the user's team does in this innings.
enum class TeamRole { Batting, Bowling };

enum class ControlType { Auto, Manual };
enum class MatchOvers { Overs_50, Overs_20, Overs_15, Overs_10, Overs_5, Overs_4, Overs_3, Overs_2, Overs_1 };
enum class MatchDifficulty { Easy, Medium, Hard, Expert };

using BALL_RESULT_CALLBACK = std::function<void()>;

struct TeamPlayersInfo {
    int playerCaptainId = 0;
    int opponentCaptainId = 0;
    int playerWicketKeeperId = 0;
    int opponentWicketKeeperId = 0;
    std::string playerTeamPlayerIds;
    std::string opponentTeamPlayerIds;
};

/// One side's innings in brief.
struct TeamScoreInfo {
    int RunsScored = 0;
    int BallsFaced = 0;
    int WicketsLost = 0;
};

struct MatchExtraInfo {
    float rainOver = 0;
    float rainProbability = 0;
    int rainToleranceOverCnt = 0;
    int rainDLSNewTarget = 0;
    float rainDLSNewTotOvers = 0;
    std::string rainWaitTime;
};

// The people and the furniture.

enum class PlayerType { Batsman, Bowler, Fielder, WicketKeeper, Umpire, AllRounder };
enum class BodyPart { Head, Body, Leg };

/// Upper is the striker's end, Lower the bowler's.
enum class StumpLocation { Upper, Lower };
enum class StumpHitType { SlowBall, FastBall, CloseHit, ThrowHit };

// The delivery.

enum class BowlingType {
    RightArmFast,
    RightArmMediumFast,
    LeftArmFast,
    LeftArmMediumFast,
    RightArmOffSpin,
    RightArmLegSpin,
    LeftArmOffSpin,
    LeftArmLegSpin
};

constexpr bool IsSpin(BowlingType type) {
    return type >= BowlingType::RightArmOffSpin;
}

enum class BallLength { UnKnown, Yorker, Full, Good, Short, VeryShort };
enum class BowlingSide { Left, Right };

// The shot.

enum class ActionTime { TooEarly, Early, Good, Perfect, Late, TooLate, Null };

/// What a strike does: the runs, then how the ball travels. The shot table stores these names as they stand.
enum class StrikeResult {
    bp_none,
    bp_escape,
    bp_bodyhit,
    bp_unconnected,
    bp_bowled,
    bp_nick,
    bp_close,
    bp0_defense,
    bp1_rolling,
    bp1_onebounce,
    bp2_rolling,
    bp4_rolling,
    bp4_oneboune,
    bp4_twobounce,
    bp6_flat,
    bp6_parabola,
    bp6_tower,
    bp6_longest,
    bpCatch_infield,
    bpCatch_outfield,
    bpCatch_keeper,
    bpCatch_slip,
    bpCatch_bowler,
    bp0_rolling,
    bp0_onebounce,
    bp3_rolling,
    bp3_loft,
    bp2_loft,
    bp1_loft,
    bp0_loft
};

constexpr bool IsPlayed(StrikeResult result) {
    return result >= StrikeResult::bp0_defense;
}
constexpr bool IsFour(StrikeResult result) {
    return result >= StrikeResult::bp4_rolling && result <= StrikeResult::bp4_twobounce;
}
constexpr bool IsSix(StrikeResult result) {
    return result >= StrikeResult::bp6_flat && result <= StrikeResult::bp6_longest;
}
constexpr bool IsCatch(StrikeResult result) {
    return result >= StrikeResult::bpCatch_infield && result <= StrikeResult::bpCatch_bowler;
}

constexpr int RunsOf(StrikeResult result) {
    using enum StrikeResult;
    switch (result) {
        case bp1_rolling:
        case bp1_onebounce:
        case bp1_loft: return 1;
        case bp2_rolling:
        case bp2_loft: return 2;
        case bp3_rolling:
        case bp3_loft: return 3;
        default: return IsSix(result) ? 6 : IsFour(result) ? 4 : 0;
    }
}

/// The fielding stunt that a path ends in.
enum class StuntType {
    NA,
    SingleHand_Jump_Miss_Catch,
    BoundaryLineCross_Stunt_Catch,
    RunForwardDive_Catch,
    RightDive_InfieldSave,
    HeadBothHands_Infield_Catch,
    LeftDive_InfieldSave,
    ForwardRunPick_Infield_Throw,
    RightRunPick_Infield_Throw,
    LeftRunPick_Infield_Throw,
    ChestPick_Outfield_Throw,
    ChestPick_Infield_Throw,
    Bowler_RightDive_Catch
};

}  // namespace game
