// What the over's views share: copies of the ball that fly again while the field stands empty, their traced
// lines, two camera places, and "TAP TO SKIP".
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "game/match/play/core/ball_path.h"
#include "game/match/play/crease/strike_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/show/cameras/virtual_camera.h"
#include "game/match/show/core/match_show.h"
#include "game/records/fwd.h"

namespace game {

class Ball;

/// A ball that answers no trigger, hidden until it flies.
Ref<Ball> MakeBallCopy(Ref<Node> parent, float scale = 1);
/// A traced line of that width and colour, empty.
Ref<LineRenderer> MakeTraceLine(Ref<Node> parent, Color color, float width);

class OverView : public Component {
public:
    using FINNISH_CALLBACK = std::function<void()>;

    /// Called when the view ends; an unset one is skipped.
    FINNISH_CALLBACK finishCallback;

    bool IsShowing() const { return showing; }
    /// Calls back at once; the view itself is started by `StartVirtualReplay`.
    virtual void ShowVirtualReplay(FINNISH_CALLBACK callback);
    /// Calls `finishCallback` at once when there is nothing to show.
    virtual void StartVirtualReplay() = 0;
    void ShowInfoText(bool enable);
    /// Ends the view now and restores the field.
    void EndVirtualReplay();
    /// The steps of the view's end, each a delayed call that `EndVirtualReplay` cancels.
    void SecondCamera();
    void FinishReplay();

protected:
    explicit OverView(Ref<Node> infoPanel);
    /// A view on a node of that name, with "TAP TO SKIP" and its two camera places.
    template <class View>
    static Ref<View> Build(Ref<Node> parent, std::string name);
    /// The view's own overlay, which holds "TAP TO SKIP".
    Ref<Node> Overlay() const { return PanelInfo->Parent(); }

    /// Hides or shows the players, the umpires and the match ball, and puts the stumps out of play.
    void EmptyField(bool empty);
    /// The last copy has got where it was going.
    virtual void BallReachedStump() = 0;
    virtual void Restore() = 0;

    const MatchShow& scene = CurrentShow();
    Ref<CameraBrain> brain;
    Ref<VirtualCamera> virtualCamera1;
    Ref<VirtualCamera> virtualCamera2;
    std::vector<RoutineHandle> flights;
    MatchCamerasHold matchCameras;
    bool showing = false;
    /// The frame it was started in.
    int64_t shownFrom = 0;

private:
    void OnUpdate() override;

    Ref<Node> PanelInfo;
    Ref<Text> txtInfo;
};

/// The over's six deliveries bowled again at once, each drawing its flight to the striker's stumps.
class HawkEyeView final : public OverView {
public:
    static constexpr float SLOW_DOWN_TIME_SCALE = 0.25f;
    static constexpr int BALLS = 6;

    static Ref<HawkEyeView> Create(Ref<Node> parent);
    explicit HawkEyeView(Ref<Node> infoPanel) : OverView(infoPanel) {}

    void StartVirtualReplay() override;

    const std::vector<Ref<LineRenderer>>& TraceLines() const { return ballTraceRenderers; }

private:
    void StartBalls(const std::vector<BowlingController::BowlingRecord>& records);
    Routine Bowl(int index, BowlingController::BowlingRecord record, float delay);
    void BallReachedStump() override;
    void Restore() override;

    std::vector<Ref<Ball>> balls;
    std::vector<Ref<LineRenderer>> ballTraceRenderers;
    std::vector<BallPath> paths;
    Ref<Node> TraceRenderesGroup;
    Ref<Node> stumpPosition;
};

/// The over's fours and sixes struck again from the bat, each drawing its route to a marker where it went
/// farthest: red for a six, blue for a four.
class WagonWheelView final : public OverView {
public:
    /// A speed-up, for all its name.
    static constexpr float SLOW_DOWN_TIME_SCALE = 2.5f;
    /// The copies are drawn this much larger than the ball, to be seen from so high.
    static constexpr float COPY_SCALE = 10;

    static Ref<WagonWheelView> Create(Ref<Node> parent);
    explicit WagonWheelView(Ref<Node> infoPanel) : OverView(infoPanel) {}

    /// Writes its line to the log and calls back at once.
    void ShowVirtualReplay(FINNISH_CALLBACK callback) override;
    void StartVirtualReplay() override;

    static bool IsWagonWheelRunsAvailable(const std::vector<StrikeController::StrikeInfo>& strikeInfos);
    int GetLastOverRuns() const;

    /// The lines and markers of the view that runs, by record.
    const std::map<int, Ref<LineRenderer>>& TraceLines() const { return ballTraceRenderers; }
    const std::vector<Ref<Node>>& Markers() const { return ballTraceRouteEndPoints; }
    const std::map<int, Ref<Ball>>& Balls() const { return balls; }
    /// Over the field only while the view runs.
    Ref<Node> ui;

private:
    void Initialize(const std::vector<StrikeController::StrikeInfo>& strikeInfos);
    void StartBalls(const std::vector<StrikeController::StrikeInfo>& strikeInfos);
    Routine Fly(int index, StrikeController::StrikeInfo info, Ref<Node> marker, float delay);
    void BallReachedStump() override;
    void Restore() override;

    Ref<Node> TraceRendererGroup;
    std::map<int, Ref<Ball>> balls;
    std::map<int, Ref<LineRenderer>> ballTraceRenderers;
    std::vector<Ref<Node>> ballTraceRouteEndPoints;
    int ballsCount = 0;
};

}  // namespace game
