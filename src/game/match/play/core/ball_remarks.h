// What the ground and the commentators make of a ball: the sounds of a shot, the comments on how the ball
// ended, and when the follow camera takes up the shot. The match tells the story; these choose the words.
#pragma once

#include <optional>

#include "game/match/play/core/ball_story.h"
#include "game/match/play/core/comment.h"

namespace game {

class Commentary;
class MatchSounds;

/// On one outcome of a ball that brought `runs`. A miss is remarked on one time in ten, by a draw.
std::optional<Comment> CommentOn(BallResult outcome, int runs);

void SoundTheShot(MatchSounds& sounds, const ShotPlayed& shot);
/// Each outcome's comment is queued behind what is being said.
void RemarkOnBallEnd(Commentary& commentary, const BallEnd& end);

/// How long the follow camera waits to be seen to follow the shot: at once where the user fields or the view
/// rides the wire, later for a lofted shot than for one along the ground. None for a ball that passed the
/// bat or only touched it.
std::optional<float> FollowDelay(const ShotPlayed& shot, bool atOnce);

}  // namespace game
