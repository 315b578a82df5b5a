// The computer batsman of the nets: a random shot, a few steps across towards the line before the ball
// leaves the hand, and the shot the moment its timing is perfect.
#pragma once

#include "game/match/play/batting/batting_types.h"
#include "game/match/play/nets/net_practice_batsman.h"

namespace game {

class NetPracticeAIBatsman final : public Component {
public:
    /// Degrees between the ball's line and the grab point above which he steps across.
    float MIN_PLAYABLE_ANGLE = 80;
    bool enableAutoPlay = false;
    bool IsAutoPlay() const { return enableAutoPlay; }

    /// Any results; his choice of shot does not depend on them.
    std::vector<StrikeResult> strokeResults{StrikeResult::bp4_rolling, StrikeResult::bp2_rolling};
    std::vector<StrikeResult> loftResults{StrikeResult::bp6_flat, StrikeResult::bpCatch_outfield};

    explicit NetPracticeAIBatsman(Ref<NetPracticeBatsman> batsman) : batsman(batsman) {}

    /// Whatever the switch, a routine left from the last ball never plays on this one.
    void Reset();
    void BowlerDecidedBallPitchAndDirection(Ball& ball, Vec3 pitch, Vec3 target, BallLength length);
    void PlayShot(Vec3 pitch, Vec3 target);
    const NetPracticeBatsman::PlayProperty* GetPlayProperty(PlayType playType) const;
    StrikeResult RandomResults(std::span<const StrikeResult> results) const;

    bool IsPlaying() const { return playRoutine.IsRunning(); }

private:
    Routine Play(Vec3 pitch, Vec3 target, const NetPracticeBatsman::PlayProperty* property, float angle,
                 ActionTime wanted);

    const NetPracticeScene& scene = CurrentNets();
    Ref<NetPracticeBatsman> batsman;
    Ref<Ball> ball;
    RoutineHandle playRoutine;
};

}  // namespace game
