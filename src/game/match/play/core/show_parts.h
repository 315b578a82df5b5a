// What the rules of play ask of the show, and no more: the commentators, the match's sounds and its cameras.
// Play holds them in `MatchScene` and calls them at the moment a ball's story needs telling; the show's own
// components implement them, so that play can be read, built and tested without a camera or a cut scene.
#pragma once

#include "engine/math.h"
#include "game/match/play/core/comment.h"
#include "game/match/play/core/match_types.h"
#include "game/records/fwd.h"

namespace game {

enum class SoundType {
    AudienceNoise,
    AudienceCheerup,
    BatsmanStroke,
    BatsmanLoft,
    StumpHit,
    Retired,
    CupCeleb,
    SchoolCupCeleb,
    BikeCeleb
};

/// A comment waits for the one before it; a cut-in is said at once, over whatever is being said.
class Commentary {
public:
    virtual void Initialize() = 0;
    virtual void Queue(Comment comment) = 0;
    virtual void Play(Comment comment) = 0;

    virtual void OnHitBody() = 0;
    virtual void OnHitOut() = 0;
    virtual void OnMatchStart() = 0;
    virtual void OnMatchEnd() = 0;
    virtual void OnLastBallOfInnings() = 0;
    virtual void OnIntroBowler(int id) = 0;
    virtual void OnStartOfTheMatch() = 0;

protected:
    ~Commentary() = default;
};

class MatchSounds {
public:
    /// Starts that slot from its beginning, or stops it.
    virtual void PlaySound(SoundType soundType, bool play, bool loop) = 0;
    virtual void PlayFourSound() = 0;
    virtual void PlaySixSound() = 0;
    virtual void PlayWicketSound() = 0;
    virtual void PlayBowlerSelectorSound() = 0;
    virtual void PlayBatInputSound() = 0;

protected:
    ~MatchSounds() = default;
};

/// The one switch between the match's cameras, and the few shots that play asks of the views behind it.
class MatchCameras {
public:
    virtual void EnableBowlerCamera() = 0;
    virtual void EnableFielderCamera() = 0;
    virtual void EnableCutSceneCamera() = 0;
    // These two only start their shot: switch to the cut-scene camera first.
    virtual void PlayCutSceneKVRLive() = 0;
    virtual void WicketCelebrationCutSceneKVRLive() = 0;

    /// The cut-scene camera's wide view of the whole ground, and its look at the covers coming on.
    virtual void GroundCompleteView() = 0;
    virtual void FocusRainCover() = 0;
    /// The bowler-end camera: its lens for the batsman, its run-up with the bowler, its look at the pitch.
    virtual void SetProCamProperties() = 0;
    virtual void PlayBowlingAnimation(BowlingType bowlingType, BowlingSide bowlingSide) = 0;
    virtual void FocusPitchTargetSelection() = 0;
    /// The close look at an appeal: at broken stumps from the bowled view, or at the ball from the default
    /// one.
    virtual void LookAtBrokenWicket(Vec3 target, Vec3 stumps, float fov) = 0;
    virtual void LookAtAppeal(Vec3 target, float fov) = 0;

protected:
    ~MatchCameras() = default;
};

}  // namespace game
