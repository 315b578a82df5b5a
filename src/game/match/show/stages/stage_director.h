// Shows a two-innings match again to its viewer: it records every ball, and when one ends it plays what fits
// it, the replay of a boundary or a wicket, before the match goes on. The development stages open the same
// director on a bare ground, each for its own group of views.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/match/play/core/match_types.h"
#include "game/match/play/innings/ball_presenter.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/cutscenes/curtain.h"
#include "game/match/show/replays/replay_controller.h"
#include "game/records/data/team.h"

namespace game {

enum class Stage { Match, Replay, CutScene, Lesson, Challenge };

/// The replay that fits a ball, from what happened to it; none for a ball with nothing to see again.
struct ReplayChoice {
    ReplayController::ReplayType type;
    Curtain::EventType curtain;
};
/// What the stage saw of the ball it is to show again.
struct BallSeen {
    std::vector<BallState> states;
    /// The stumps were broken by a fielder's throw, not by the delivery or the shot.
    bool thrownAtStumps = false;
    bool noBall = false;
    /// The bat found only the edge.
    bool edged = false;
    /// Who played the ball, and with which shot.
    Player striker;
    std::string shot;
};
std::optional<ReplayChoice> ReplayFor(const BallSeen& story);

class BeginChallengeScreen;
class EndChallengeScreen;
class BatsmanShowOffCutScene;
class BowlerShowOffCutScene;
class HawkEyeView;
class IntermediatCutScene;
class LBWController;
class UltraEdgeCutScene;
class WagonWheelView;

class StageDirector final : public BallPresenter {
public:
    explicit StageDirector(Stage stage) : stage(stage) {}
    /// The one that the ground's match scene was built with.
    static Ref<StageDirector> OnTheGround();
    /// Turns a match's director into a stage's; in time for the first ball.
    void SetStage(Stage to);

    void BallEnded(std::function<void()> goOn) override;
    bool HoldsNextBall() const override;

    Ref<ReplayController> GetReplayController() const { return replays; }
    Ref<HawkEyeView> GetHawkEyeView() const { return hawkEye; }
    Ref<LBWController> GetLBWController() const { return lbw; }
    Ref<UltraEdgeCutScene> GetEdgeReview() const { return edgeReview; }
    Ref<IntermediatCutScene> GetBetweenBalls() const { return betweenBalls; }
    Ref<BatsmanShowOffCutScene> GetBatsmanShowOff() const { return batsmanShowOff; }
    Ref<BeginChallengeScreen> GetBeginChallengeScreen() const { return beginChallenge; }
    Ref<EndChallengeScreen> GetEndChallengeScreen() const { return endChallenge; }
    Ref<WagonWheelView> GetWagonWheelView() const { return wagonWheel; }
    const BallSeen& ThisBall() const { return story; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Follow(BallState state);
    void ReadyTheLesson();
    void BeginChallenge();
    void EndChallenge();
    bool IsChallengeOver() const;
    /// One thing to show; it calls its argument when it is over.
    using Step = std::function<void(std::function<void()>)>;
    void Present(std::vector<Step> steps, size_t next, std::function<void()> goOn);
    void ShowOffSteps(std::vector<Step>& steps);
    void HideOverlays(bool hide);
    void LoadChallengeScreens();
    /// The one between-ball scene of a real match's over: after its first quiet ball.
    bool WantsBetweenBallScene(const std::vector<Step>& steps) const;
    std::pair<std::string, int> OverOfThisBall() const;
    void AddBetweenBallScene(std::vector<Step>& steps);
    Routine WaitFor(std::function<bool()> done, std::function<void()> then);

    const MatchShow& scene = CurrentShow();
    Stage stage;
    Ref<ReplayController> replays;
    Ref<HawkEyeView> hawkEye;
    Ref<LBWController> lbw;
    Ref<UltraEdgeCutScene> edgeReview;
    Ref<IntermediatCutScene> betweenBalls;
    Ref<BatsmanShowOffCutScene> batsmanShowOff;
    Ref<BowlerShowOffCutScene> bowlerShowOff;
    /// Fifties and hundreds by batsman when the ball was made ready.
    std::map<int, std::pair<int, int>> milestonesBefore;
    /// The between-ball scenes come one a ball, in order.
    int nextScene = 0;
    /// On the cut-scene stage each ball is followed by the next of the three high views.
    int nextFollowKind = 0;
    /// In a real match, the batting side and over of the last between-ball scene.
    std::pair<std::string, int> sceneOver{"", -1};
    Ref<WagonWheelView> wagonWheel;
    bool presenting = false;
    bool creditingMilestones = false;
    bool tossHeld = false;
    bool runUpRecorded = false;
    std::vector<Ref<Node>> hiddenOverlays;
    Ref<BeginChallengeScreen> beginChallenge;
    Ref<EndChallengeScreen> endChallenge;
    enum class ChallengeStep { Waiting, Playing, Ended } challenge = ChallengeStep::Waiting;
    BallSeen story;
    BallState lastState = BallState::OverComplete;
    int noBallsBefore = 0;
    std::vector<std::function<void()>> waiting;
};

}  // namespace game
