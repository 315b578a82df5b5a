// The words the fielding side shares with the rest of the match: kinds of place in the field, what a
// fielder is doing, and the stunts a ball path can ask of him.
#pragma once

namespace game {

enum class FieldPosition { Infield, Outfield, Slip, Closefield, Bowler, Keeper };

/// The side that a field setting's out-field covers.
enum class ProfileStrength { OF_OffSide, OF_LegSide, OF_Straight, OF_Balanced };

enum class FielderState {
    IdleWatchTarget,
    ActiveWatchTarget,
    Idle,
    Fielding,
    Bowling,
    InFieldTakeDown,
    MoveTowardsBallPath,
    MoveTowardsBall,
    MoveToBallCatchPoint,
    MoveToStump,
    TargetAcquired,
    AcquireTarget,
    AcquireInFieldTarget,
    CatchOrSaveBall,
    WaitToStumpHit,
    DoStumpHit,
    TakePosition,
};

enum class AppealType { bowled, lbw, runout_upper, runout_lower, nick, stumphit, caught };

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
    Bowler_RightDive_Catch,
};

}  // namespace game
