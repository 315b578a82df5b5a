// What the user's shot is worth: from his timing, the two players' levels, the over so far and a little luck.
// The rules are applied in the order in which they stand here.
#pragma once

#include "game/match/play/core/match_types.h"

namespace game {

/// Fours and sixes in one over: those a striker may hit, or those he has hit.
struct BoundaryCount {
    int fours = 0;
    int sixes = 0;

    bool operator==(const BoundaryCount&) const = default;
};

struct ShotOutcome {
    ActionTime timing = ActionTime::Null;
    bool isLoft = false;
    StrikeResult result = StrikeResult::bp_unconnected;
};

struct StrikeSituation {
    int strikerLevel = 1;
    int bowlerLevel = 1;
    /// Matches the user has finished.
    int totalMatches = 0;
    BoundaryCount hitThisOver;
};

BoundaryCount CapsFor(int strikerLevel, int bowlerLevel);

/// A mistimed shot is only early or late, and a new player's timing is often taken for better than it was.
ActionTime ForgiveTiming(ActionTime timing, int totalMatches);

ShotOutcome DecideShot(ActionTime timing, bool isLoft, const StrikeSituation& situation);

/// The first over of the first match teaches a four, a six and a miss.
ShotOutcome ScriptLesson(ShotOutcome shot, int ballOfOver);

/// Holds a super-over ball to `mostRuns`, so that the duel cannot end level again. -1 is no limit.
ShotOutcome LimitRuns(ShotOutcome shot, int mostRuns);

/// The sides are the ground's, so the test is the same for both hands.
bool IsWrongDirection(float shotAngle, float pitchX);

/// What the timing bar shows for the shot.
ActionTime TimingHint(const ShotOutcome& shot);

}  // namespace game
