// The view of each delivery: from behind the batsman, down a long lens from the far end, or over the bowler's
// shoulder. The user's preference for the side he is on chooses which, and is read again at every switch of
// cameras.
#pragma once

#include "game/match/play/core/match_types.h"
#include "game/match/play/core/world.h"
#include "game/match/show/cameras/match_camera.h"
#include "game/match/show/core/match_show.h"

namespace game {

/// Whether the user bats, and wants to see it from behind the batsman.
bool IsBattingInProView(const MatchShow& scene);

class BowlerCamera final : public MatchCamera {
public:
    enum class CameraPos { BATSMAN_PRO_CAM, BOWLER_PRO_CAM, BATSMAN_BROADCAST_CAM };

    static Ref<BowlerCamera> Create(Ref<Node> parent);
    using MatchCamera::MatchCamera;

    /// Chooses the kind and the pose, and which way swipes are read, even when it is being turned off.
    void Enable(bool enable) override;

    void SetProCamProperties();
    void SetBroadCastCamProperties();
    void SetBowlerProCamProperties();

    /// Where a delivery's move leaves the camera, local to the pose it starts from. None from behind the
    /// batsman, nor for an unknown kind of delivery: `seconds` is then 0.
    struct DeliveryMove {
        Vec3 rotation{};
        float fov = 0;
        float seconds = 0;
    };
    static DeliveryMove DeliveryMoveOf(BowlingType bowlingType, BowlingSide bowlingSide, CameraPos camType);

    // The view from behind the batsman holds still through all of these.
    void PlayBowlingAnimation(BowlingType bowlingType, BowlingSide bowlingSide);
    void FocusPitchTargetSelection();
    void Shake();

private:
    void Place(Ref<Node> parent, const world::View& view);
    void MoveLens(Vec3 rotation, float fov, float seconds);

    const MatchShow& scene = CurrentShow();
    Ref<Node> home;
    CameraPos camType = CameraPos::BATSMAN_PRO_CAM;
};

}  // namespace game
