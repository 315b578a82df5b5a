// The words the fielding side shares with the rest of the match: kinds of place in the field, and what
// a fielder is doing.
#pragma once

#include "game/match/play/core/match_types.h"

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

/// What the fielding side tells the fielders taking part in a chase.
enum class FielderMessage { Idle, Chase, Leave, CloseFielderAvailable, Stop };

enum class AppealType { bowled, lbw, runout_upper, runout_lower, nick, stumphit, caught };

}  // namespace game
