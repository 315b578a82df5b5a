// The two ways of following a struck ball: a chase from the batsman's end, and a fixed long lens at the far
// end. Each has a resting point to which it goes whenever it has no better place.
#pragma once

#include "game/match/play/core/match_types.h"
#include "game/match/show/cameras/match_camera.h"
#include "game/match/show/core/match_show.h"

namespace game {

class FollowCamera : public MatchCamera {
public:
    FollowCamera(Ref<Camera> camera, Vec3 restingPoint) : MatchCamera(camera), restingPoint(restingPoint) {}

    virtual void TrackBall(Ref<Ball> tracked);
    virtual void BallReachedBoundary();
    virtual void BallHitStump(Vec3 hitPosition);

protected:
    void CheckPosition() { node->SetPosition(restingPoint); }

    const MatchShow& scene = CurrentShow();
    Ref<Ball> ball;
    bool isTracking = false;

private:
    Vec3 restingPoint;
};

enum class ChasePattern {
    /// Stays at the resting point.
    None = -1,
    /// Climbs, in line with the pitch.
    MiddlePitch,
    /// Swings out, to look across the pitch towards the side that was tapped.
    Side,
    /// Sets off from the bowler-end camera's own place, and glides after the ball.
    LegUmpire
};

/// Only boundaries are chased.
ChasePattern ChooseChasePattern(StrikeResult result, float shotAngle);

class ProChaseCamera final : public FollowCamera {
public:
    explicit ProChaseCamera(Ref<Camera> camera);

    /// Chooses the pattern for the last shot, and starts a six's meter, even when it is being turned off.
    void Enable(bool enable) override;
    void TrackBall(Ref<Ball> tracked) override;
    ChasePattern CameraFollowType() const { return pattern; }

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    Vec3 Destination() const;

    ChasePattern pattern = ChasePattern::None;
    bool isBehindWicket = false;
    int direction = 0;
};

class CricBroadcastCamera final : public FollowCamera {
public:
    explicit CricBroadcastCamera(Ref<Camera> camera);

    void Enable(bool enable) override;
    void SetDefaultRotation();

private:
    void OnLateUpdate() override;
};

}  // namespace game
