// The action replay: while a ball is played every moving thing on the ground is recorded, and on request the
// ball is shown again behind the curtain, in slow motion, between letterbox bars. One replay kind times it
// and ends it; everything is then put back as it was and the caller goes on.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/match/play/core/match_types.h"
#include "game/match/play/core/shown_facts.h"
#include "game/match/show/cameras/virtual_camera.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/cutscenes/curtain.h"
#include "game/match/show/replays/object_recorder.h"

namespace game {

class BoundaryReplay;
class ReplayCamera;
class Stump;

class ReplayController final : public Component {
public:
    // clang-format off
    enum class ReplayType { LBW, Boundry, Caught, Bowled, NoBall, StumpHit, UltraEdge };
    // clang-format on

    /// A replay kind: when the speed changes, where the camera looks, and when it is over.
    class IReplayer {
    public:
        /// The recordings have just begun to play.
        virtual void ReplayStarted(Curtain::EventType eventType) = 0;
        /// Every frame of the replay.
        virtual void FocusCamera() = 0;
        virtual void ReplayStopped() = 0;

    protected:
        ~IReplayer() = default;
    };
    using REPLAY_PLAY_BACK_COMPLETE = std::function<void()>;

    static constexpr float REPLAY_DEF_TIMESCALE = 0.75f;
    /// No replay goes on longer than this past the end of its recording.
    static constexpr float REPLAY_OVERRUN = 2;

    /// On the ground, with the recorders of the ball, both batsmen, the fielders, the umpires and the stumps.
    static Ref<ReplayController> Create(Ref<Node> parent);

    /// Hidden while a replay shows: the in-play marks and panels.
    std::vector<Ref<Node>> disableObjects;
    std::vector<ObjectRecorder> objectRecorders;
    Ref<Node> blackStrips;
    Ref<ReplayCamera> replayCamera;

    void Record();
    void Stop();
    void StumpHit(Stump& stump);
    void BallDelivered() { ballDeliveredTime = Time::Now(); }
    /// Also notes the striker's confidence as he strikes, which a six's distance reads.
    void BallPlayed();
    void BallReachedBoundary() { ballReachedBoundaryTime = Time::Now(); }
    void BallCaught() { ballCaughtTime = Time::Now(); }

    // Seconds from the start of the recording.
    float RecordingTime() const { return recordingTime; }
    float StopTime() const { return stopTime - recordingTime; }
    float StumpHitTime() const { return stumpHitTime - recordingTime; }
    float BallDeliveredTime() const { return ballDeliveredTime - recordingTime; }
    float BallPlayedTime() const { return ballPlayedTime - recordingTime; }
    float BallReachedBoundaryTime() const { return ballReachedBoundaryTime - recordingTime; }
    float BallCaughtTime() const { return ballCaughtTime - recordingTime; }
    Ref<Stump> HittedStump() const { return hittedStump; }
    bool IsReplayPlaying() const { return isPlaying; }
    /// From the curtain closing until the caller is called back.
    bool IsBusy() const { return isBusy; }

    /// With replays switched off, or in the duel, `callback` runs before this returns and the in-play
    /// controls stay hidden for the caller to bring back.
    void StartPlayBack(ReplayType type, Curtain::EventType eventType, REPLAY_PLAY_BACK_COMPLETE callback);
    /// The kind ends the replay this way, and so may a tap.
    void StopPlayBack();

    StrikeResult GetLastBallResult() const;
    float GetLastBallStrikerConfidence() const;
    const std::string& GetLastPlayedShotAnim() const;
    float GetLastPlayedShotTime() const;

    IReplayer& Kind(ReplayType type) const;

private:
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void BeginPlaying(Curtain::EventType eventType, ReplayType type);
    void SwitchCameras(bool toReplay);

    const MatchShow& scene = CurrentShow();
    std::vector<Ref<Component>> kinds;
    Ref<BoundaryReplay> boundaryReplay;
    IReplayer* replayer = nullptr;
    REPLAY_PLAY_BACK_COMPLETE replayPlayBackComplete;
    MatchCamerasHold matchCameras;
    std::vector<Ref<Node>> hiddenObjects;
    float strikerConfidence = 0;
    bool isPlaying = false;
    bool followsBall = false;
    /// The ball has gone over the rope, and the camera has turned to the man who hit it.
    bool watchesStriker = false;
    bool isBusy = false;

    float recordingTime = 0;
    float stopTime = 0;
    float stumpHitTime = 0;
    float ballDeliveredTime = 0;
    float ballPlayedTime = 0;
    float ballReachedBoundaryTime = 0;
    float ballCaughtTime = 0;
    Ref<Stump> hittedStump;
};

}  // namespace game
