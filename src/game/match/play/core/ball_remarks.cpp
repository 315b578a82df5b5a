/*
 * Turns the results of a ball into comments, sounds and a camera delay. The functions keep no
 * state: each chooses from its arguments, and the sounds and comments are handed to the objects
 * passed in. An empty optional means that nothing is said, or that the camera does not follow.
 */
#include "game/match/play/core/ball_remarks.h"

#include "game/match/play/core/show_parts.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

/// The follow camera waits for the shot to be seen.
constexpr float FOLLOW_AT_ONCE = 0.01f;
constexpr float FOLLOW_STROKE_DELAY = 0.2f;
constexpr float FOLLOW_LOFT_DELAY = 0.6f;

}  // namespace

std::optional<Comment> CommentOn(BallResult outcome, int runs) {
    using enum BallResult;
    switch (outcome) {
        case None:
            // Only one or two runs earn a remark here; 0 or 3 give none.
            return runs == 1   ? Comment::Batsman_1Run
                   : runs == 2 ? std::optional(Comment::Batsman_2Runs)
                               : std::nullopt;
        case RunsSecured: return Comment::BatsmanStrugglingToScore;
        case BatsmanDefended: return Comment::BatsmanDefended;
        case Wicket_BallCaught_Fielder: return Comment::CaughtByFielder;
        case Wicket_BallCaught_Bowler: return Comment::CaughtByBowler;
        case Wicket_BallCaught_Keeper:
        case Attempt_BallCaught: return Comment::FieldingTeamAppeal;
        case Wicket_Bowled: return Comment::Bowled;
        case Wicket_StumpHit:
        case Attempt_StumpHit: return Comment::DirectStumpHit;
        case Byes_Boundary:
        case Byes_Sixer:
        case Byes: return Comment::Byes;
        case BatsmanHurt_Body: return Comment::BatsmanHurtBody;
        case BatsmanHurt_Head: return Comment::BatsmanHurtHead;
        case Wide: return Comment::Wide;
        case NoBall: return Comment::NoBall;
        case HitPads: return Comment::HitPads;
        case LBW: return Comment::LBWOut;
        case BatsmanMissed:
            // The draw is made afresh on each call, so the same miss may be remarked on once and
            // passed over the next time.
            return Utility::Probablity(0, 10) ? std::optional(Comment::BatsmanMissedAndSafe) : std::nullopt;
        case Boundary:
        case Sixer: break;
    }
    return std::nullopt;
}

void SoundTheShot(MatchSounds& sounds, const ShotPlayed& shot) {
    using enum StrikeResult;
    const StrikeResult result = shot.result;
    // These tests are separate, not a chain, so one shot can start several sounds.
    if (RunsOf(result) > 0) sounds.PlayFourSound();
    if (IsSix(result)) sounds.PlaySixSound();
    if (result == bpCatch_outfield) sounds.PlayWicketSound();
    // Bowled is named beside IsPlayed so that the stroke is heard even when it ends in the stumps.
    if (IsPlayed(result) || result == bp_bowled)
        sounds.PlaySound(shot.isLoft ? SoundType::BatsmanLoft : SoundType::BatsmanStroke, true, false);
}

void RemarkOnBallEnd(Commentary& commentary, const BallEnd& end) {
    // Comments are queued in the order of the outcomes, and an outcome without one is skipped.
    // Every outcome gets the same run count, but only None reads it.
    for (const BallResult outcome : end.outcomes) {
        if (const auto comment = CommentOn(outcome, end.runs)) commentary.Queue(*comment);
    }
}

std::optional<float> FollowDelay(const ShotPlayed& shot, bool atOnce) {
    // Tested before atOnce, so a nick or a miss is not followed even when following at once is
    // asked for.
    if (shot.result == StrikeResult::bp_nick || shot.result == StrikeResult::bp_unconnected)
        return std::nullopt;
    // atOnce outranks the loft: a lofted shot then waits 0.01 and not 0.6.
    return atOnce ? FOLLOW_AT_ONCE : shot.isLoft ? FOLLOW_LOFT_DELAY : FOLLOW_STROKE_DELAY;
}

}  // namespace game
