/*
 * Replays an over on an emptied field: copies of the ball repeat recorded deliveries or strikes
 * while line renderers draw their routes. StartVirtualReplay either calls finishCallback straight
 * away when the records fall short, or marks the view as showing, clears the field and starts one
 * routine per copy. Arrivals lead to BallReachedStump, and from there delayed calls run
 * SecondCamera, FinishReplay and EndVirtualReplay in turn. A tap goes directly to
 * EndVirtualReplay, so that method has to undo the replay from whatever stage it has reached.
 */
#include "game/match/show/views/over_views.h"

#include "base/log.h"
#include "engine/input/input.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "game/match/play/bowling/bowling.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/world.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/officials/umpire.h"
#include "game/match/play/players/bowler.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

/// No trigger of the ground answers to it, so a copy can cross the rope or the stumps and change nothing.
constexpr int COPY_LAYER = 30;

// Left alone, a view ends 1 + 5 + 1 = 7 after BallReachedStump schedules the second camera: the
// wait before it, its time on screen, then the final pause.
constexpr float SECOND_CAMERA_DELAY = 1;
constexpr float SECOND_CAMERA_TIME = 5;
constexpr float FINISH_DELAY = 1;
constexpr float FIRST_FLIGHT_DELAY = 0.1f;
constexpr float FLIGHT_STAGGER = 0.01f;

constexpr float TRACE_WIDTH = 0.5f;
const Color TRACE_COLOURS[HawkEyeView::BALLS] = {colors::WHITE,
                                                 Color::FromHex(0xE53935),
                                                 Color::FromHex(0x43A047),
                                                 Color::FromHex(0x1E88E5),
                                                 Color::FromHex(0xFDD835),
                                                 Color::FromHex(0xFB8C00)};
/// Behind the last copy, looking along its flight; then the whole pitch from the bowler's end.
constexpr Vec3 FOLLOW_OFFSET{0, 20, -60};
constexpr float FOLLOW_FOV = 30;
constexpr Vec3 PITCH_VIEW{0, 70, -300};
constexpr Vec3 PITCH_VIEW_TARGET{0, 3, 70};
constexpr float PITCH_VIEW_FOV = 11;

}  // namespace

Ref<Ball> MakeBallCopy(Ref<Node> parent, float scale) {
    const Ref<Ball> copy = Ball::Create(parent);
    copy->node->layer = COPY_LAYER;
    copy->node->SetLocalScale(Vec3(scale));
    copy->EnableTrail(false);
    copy->Enable(false);
    return copy;
}

Ref<LineRenderer> MakeTraceLine(Ref<Node> parent, Color color, float width) {
    const Ref<LineRenderer> line = parent->AddChild("Trace")->Add<LineRenderer>();
    line->startColor = line->endColor = color;
    line->startWidth = line->endWidth = width;
    return line;
}

OverView::OverView(Ref<Node> infoPanel) : PanelInfo(infoPanel), txtInfo(infoPanel->Find<Text>("text")) {}

// The template's body is in this source file, so a view defined in another one could not link
// against it. Both cameras are left unplaced for the caller's Create to set up.
template <class View>
Ref<View> OverView::Build(Ref<Node> parent, std::string name) {
    const Ref<Node> node = parent->AddChild(std::move(name));
    const Ref<View> view = node->Add<View>(LoadLayout("match/virtual_replay")->Find("info"));
    view->brain = CameraBrain::Create(node);
    view->virtualCamera1 = view->brain->AddVirtualCamera("VirtualCamera1");
    view->virtualCamera2 = view->brain->AddVirtualCamera("VirtualCamera2");
    return view;
}

// Clears away flights and reports back without touching the field, the cameras or finishCallback.
void OverView::ShowVirtualReplay(FINNISH_CALLBACK callback) {
    for (RoutineHandle& flight : flights) flight.Stop();
    flights.clear();
    if (callback) callback();
}

void OverView::ShowInfoText(bool enable) {
    PanelInfo->SetActive(enable);
    txtInfo->Set(enable ? "TAP TO SKIP" : "");
}

// Acts only while the view is showing. A view started in frame 100 first heeds a tap in frame 101.
void OverView::OnUpdate() {
    if (showing) matchCameras.Keep();
    // The tap that ended the view before this one is not taken for this one's too.
    if (showing && Time::FrameCount() > shownFrom && Input::WasPointerPressed()) EndVirtualReplay();
}

// The two directions mirror each other, so a call with true must be followed by one with false or
// the match stays without its players. A bowler must already be set, since it is used without a
// check.
void OverView::EmptyField(bool empty) {
    scene.ball->Enable(!empty);
    scene.battingController->Enable(!empty);
    scene.fielderController->Enable(!empty);
    // Either umpire may be absent, hence the null check in the loop.
    for (const Ref<Umpire>& umpire : {scene.umpire, scene.legUmpire}) {
        if (umpire) umpire->Enable(!empty);
    }
    scene.bowlingController->GetBowler()->SetActive(!empty);
    scene.stumpController->LBWReplay(empty);
    if (empty) {
        scene.cameraManager->EnableBallDeliveryCamera();
        matchCameras.Take();
    } else {
        matchCameras.Release();
    }
    // The view's own camera brain runs just while the field is empty; the match cameras are held
    // for the same span.
    brain->Enable(empty);
}

void OverView::SecondCamera() {
    virtualCamera1->Enable(false);
    virtualCamera2->Enable(true);
    Invoke(&OverView::FinishReplay, SECOND_CAMERA_TIME);
}

// Adds a last pause through a call of its own, which EndVirtualReplay can cancel by name.
void OverView::FinishReplay() {
    Invoke(&OverView::EndVirtualReplay, FINISH_DELAY);
}

// Serves both the tap and the timed end, so it cancels all three delayed steps whichever of them
// are pending. The callback comes last, when the field is back and the view no longer counts as
// showing.
void OverView::EndVirtualReplay() {
    showing = false;
    // Flights stop before Restore runs: a routine still waiting out its delay holds a reference to
    // its copy, and WagonWheelView destroys the copies there.
    for (RoutineHandle& flight : flights) flight.Stop();
    CancelInvoke(&OverView::EndVirtualReplay);
    CancelInvoke(&OverView::SecondCamera);
    CancelInvoke(&OverView::FinishReplay);
    ShowInfoText(false);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    virtualCamera1->Enable(false);
    virtualCamera2->Enable(false);
    Restore();
    EmptyField(false);
    // The member is emptied before the call, so the callback runs once and may set a new
    // finishCallback without having it wiped afterwards.
    if (const FINNISH_CALLBACK callback = std::exchange(finishCallback, {})) callback();
}

Ref<HawkEyeView> HawkEyeView::Create(Ref<Node> parent) {
    const Ref<HawkEyeView> view = Build<HawkEyeView>(parent, "HawkEyeView");
    const Ref<Node> node = view->node;
    // Copies and lines are built once and paired by index. Later replays reuse them, which is why
    // Restore hides the copies and empties the lines but destroys nothing.
    for (int i = 0; i < BALLS; ++i) view->balls.push_back(MakeBallCopy(node));

    view->TraceRenderesGroup = node->AddChild("Traces");
    for (const Color& colour : TRACE_COLOURS)
        view->ballTraceRenderers.push_back(MakeTraceLine(view->TraceRenderesGroup, colour, TRACE_WIDTH));
    view->TraceRenderesGroup->SetActive(false);

    // Facing the bowler, so that a flight ends once it is no longer in front of the striker's stumps.
    view->stumpPosition = node->AddChild("StumpPosition", {0, 0, world::STUMPS_Z});
    view->stumpPosition->SetRotation(LookRotation(-AXIS_FORWARD));

    view->virtualCamera1->followOffset = FOLLOW_OFFSET;
    view->virtualCamera1->fieldOfView = FOLLOW_FOV;
    view->virtualCamera2->Place(PITCH_VIEW, PITCH_VIEW_TARGET, PITCH_VIEW_FOV);
    return view;
}

void HawkEyeView::StartVirtualReplay() {
    std::vector<BowlingController::BowlingRecord> records;
    for (const auto& [ball, record] : scene.bowlingController->BowlingRecords()) records.push_back(record);
    // Five records or fewer end the view here, before anything on the field has changed.
    if (records.size() < BALLS) {
        if (const FINNISH_CALLBACK callback = std::exchange(finishCallback, {})) callback();
        return;
    }
    ShowInfoText(true);
    showing = true;
    shownFrom = Time::FrameCount();
    EmptyField(true);
    TraceRenderesGroup->SetActive(true);
    StartBalls(records);
}

void HawkEyeView::StartBalls(const std::vector<BowlingController::BowlingRecord>& records) {
    // With more records than copies nothing flies: the field is already empty, and the view ends
    // itself after FINISH_DELAY.
    if (records.size() > BALLS) return Invoke(&OverView::EndVirtualReplay, FINISH_DELAY);
    // Each copy flies its own path: the bowling's own is the last real delivery's.
    paths.assign(records.size(), scene.bowlingController->GetLastBowling()->GetBallPath());
    flights.clear();
    // Starts are staggered: the first copy waits 0.1 and the sixth 0.1 + 5 * 0.01 = 0.15. From
    // here on paths must keep its size, as each routine indexes it after its wait.
    for (int i = 0; i < static_cast<int>(records.size()); ++i)
        flights.push_back(StartRoutine(Bowl(i, records[i], FIRST_FLIGHT_DELAY + FLIGHT_STAGGER * i)));
    // With six records the camera tracks balls[5], the copy that starts last. The index needs at
    // least one record, which StartVirtualReplay has ensured.
    virtualCamera1->follow = virtualCamera1->lookAt = balls[records.size() - 1]->node;
    virtualCamera1->Enable(true);
    virtualCamera2->Enable(false);
    Time::SetScale(SLOW_DOWN_TIME_SCALE);
}

// The record is taken by value because the routine outlives the caller's local vector; a reference
// would dangle after the wait. Everything before the wait sets the copy at its release point, and
// the delivery itself comes after.
Routine HawkEyeView::Bowl(int index, BowlingController::BowlingRecord record, float delay) {
    const Ref<Bowling> bowling = scene.bowlingController->GetLastBowling();
    Ball& copy = *balls[index];
    // Points of the previous flight would otherwise join up with the new route.
    ballTraceRenderers[index]->points.clear();
    copy.Enable(true);
    copy.Stop();
    copy.RemoveAllDestinations();
    copy.node->SetPosition(record.ballReleasePoint);
    copy.SetPosition(record.ballReleasePoint);
    copy.EnableTrail(false);
    copy.SetTraceRouteRenderer(ballTraceRenderers[index]);
    copy.EnableTraceRoute(true);
    // The callback captures the view itself, so the view must outlive the tracing.
    copy.SetTraceRouteEndPoint(stumpPosition, [this] { BallReachedStump(); });
    co_await Seconds(delay);
    // All copies share the match's own Bowling object; what keeps their flights apart is the ball
    // and the path passed to it.
    bowling->SetSpeedRatio(1);
    bowling->Bowl(copy, record.pitch, record.target, paths[index]);
}

void HawkEyeView::BallReachedStump() {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    Invoke(&OverView::SecondCamera, SECOND_CAMERA_DELAY);
}

void HawkEyeView::Restore() {
    TraceRenderesGroup->SetActive(false);
    for (int i = 0; i < BALLS; ++i) {
        balls[i]->Stop();
        balls[i]->Enable(false);
        ballTraceRenderers[i]->points.clear();
    }
}

}  // namespace game

namespace game {
namespace {

// Seen from a hundred and sixty metres up, thinner lines and smaller markers are lost in the grass.
constexpr float WHEEL_LINE_WIDTH = 9;
const Color SIX_LINE = Color::FromHex(0xE53935);
const Color FOUR_LINE = Color::FromHex(0x1E88E5);
// The ring is drawn at 2 * 14 = 28 and the glow at 4 * 14 = 56, so the glow spreads well beyond
// the ring.
constexpr float MARKER_RADIUS = 14;
// Replaces the height of the ball's farthest point, so a marker lies just above the ground however
// high the ball was there.
constexpr float MARKER_HEIGHT = 0.3f;

constexpr Vec3 FOCUS_POINT{0, 0, 0};
constexpr Vec3 WHEEL_VIEW{0, 1400, -350};
constexpr float WHEEL_VIEW_FOV = 50;
/// Straight down, wide enough for the whole ground, with the bowler's end at the bottom of the screen.
constexpr Vec3 TOP_VIEW{0, 1600, 0};
constexpr float TOP_VIEW_FOV = 45;

// Judged by the runs alone: four runs count however they were made, and five do not.
bool IsBoundary(int runs) {
    return runs == 4 || runs == 6;
}

}  // namespace

Ref<WagonWheelView> WagonWheelView::Create(Ref<Node> parent) {
    const Ref<WagonWheelView> view = Build<WagonWheelView>(parent, "WagonWheelView");
    view->TraceRendererGroup = view->node->AddChild("Traces");
    view->TraceRendererGroup->SetActive(false);
    view->virtualCamera1->Place(WHEEL_VIEW, FOCUS_POINT, WHEEL_VIEW_FOV);
    view->virtualCamera2->Place(TOP_VIEW, FOCUS_POINT, TOP_VIEW_FOV);
    // The camera looks straight down, so the usual upward vector would be parallel to its view and
    // could not fix which way the picture turns.
    view->virtualCamera2->up = AXIS_FORWARD;
    view->ui = view->Overlay();
    view->ui->SetActive(false);
    return view;
}

void WagonWheelView::ShowVirtualReplay(FINNISH_CALLBACK callback) {
    LogError("BATTING TEAM - MATCH MANAGER WAGON WHEEL -- REPLY");
    if (callback) callback();
}

// An empty list gives false. StartVirtualReplay relies on a true answer to know that at least one
// copy will fly.
bool WagonWheelView::IsWagonWheelRunsAvailable(const std::vector<StrikeController::StrikeInfo>& strikeInfos) {
    return std::ranges::any_of(strikeInfos, [](const auto& info) { return IsBoundary(info.runs); });
}

int WagonWheelView::GetLastOverRuns() const {
    int runs = 0;
    for (const StrikeController::StrikeInfo& info : scene.strikeController->StrikeInfos()) runs += info.runs;
    return runs;
}

void WagonWheelView::StartVirtualReplay() {
    const std::vector<StrikeController::StrikeInfo> infos = scene.strikeController->StrikeInfos();
    if (!IsWagonWheelRunsAvailable(infos)) {
        LogError("Cant play WagonWheel");
        Time::SetScale(GameData::DEFAULT_TIME_SCALE);
        if (const FINNISH_CALLBACK callback = std::exchange(finishCallback, {})) callback();
        return;
    }
    showing = true;
    shownFrom = Time::FrameCount();
    ShowInfoText(true);
    // Fills the maps that StartBalls walks through, so it has to come first.
    Initialize(infos);
    ui->SetActive(true);
    EmptyField(true);
    // EmptyField leaves the bowling controller itself running; Restore switches it on again.
    scene.bowlingController->Enable(false);
    TraceRendererGroup->SetActive(true);
    StartBalls(infos);
}

// Keys are positions in the strike list: runs of 1, 4, 0, 6 give copies and lines under 1 and 3.
// Both maps must be empty on entry, as Restore leaves them, or an old key would fly again.
void WagonWheelView::Initialize(const std::vector<StrikeController::StrikeInfo>& strikeInfos) {
    for (int k = 0; k < static_cast<int>(strikeInfos.size()); ++k) {
        const int runs = strikeInfos[k].runs;
        if (!IsBoundary(runs)) continue;
        ballTraceRenderers[k] =
            MakeTraceLine(TraceRendererGroup, runs == 6 ? SIX_LINE : FOUR_LINE, WHEEL_LINE_WIDTH);
        balls[k] = MakeBallCopy(node, COPY_SCALE);
    }
    ballsCount = 0;
}

void WagonWheelView::StartBalls(const std::vector<StrikeController::StrikeInfo>& strikeInfos) {
    LogError("WAGON WHEEL:::{}", strikeInfos.size());
    flights.clear();
    // Each key is used as an index into the list, so this must be the same list that Initialize
    // was given.
    for (const auto& [k, copy] : balls) {
        const StrikeController::StrikeInfo& info = strikeInfos[k];
        const Ref<Node> marker =
            TraceRendererGroup->AddChild("Marker", WithY(info.ballMaxReachPoint, MARKER_HEIGHT));
        // Points from the marker back to the bat with the height removed, which keeps the marker
        // upright: a strike at (0, 2, 0) and a farthest point of (30, 5, 40) give (-30, 0, -40).
        const Vec3 towardsStrike = WithY(info.strikePosition - info.ballMaxReachPoint, 0);
        marker->SetRotation(LookRotation(towardsStrike));
        // A disc lying on the grass; its node faces the strike, so a flight ends as it passes the marker.
        const Ref<Node> disc = marker->AddChild("Disc");
        disc->SetLocalRotation(Euler(90, 0, 0));
        const Color colour = ballTraceRenderers[k]->startColor;
        disc->Add<SpriteRenderer>(Texture::Load("UI/Fx/glow"), Vec2(4 * MARKER_RADIUS))->color = colour;
        disc->AddChild("Ring")->Add<SpriteRenderer>(Texture::Load("UI/Fx/ring"), Vec2(2 * MARKER_RADIUS));
        ballTraceRouteEndPoints.push_back(marker);
        // The stagger follows the record's position, not the number of copies: key 3 waits 3 *
        // 0.01 + 0.1 = 0.13.
        flights.push_back(StartRoutine(Fly(k, info, marker, k * FLIGHT_STAGGER + FIRST_FLIGHT_DELAY)));
    }
    brain->Enable(true);
    virtualCamera1->Enable(true);
    // Set after the loop because Fly puts the default scale back before its first wait, and a
    // routine that begins at once would undo an earlier setting.
    Time::SetScale(SLOW_DOWN_TIME_SCALE);
}

Routine WagonWheelView::Fly(int index, StrikeController::StrikeInfo info, Ref<Node> marker, float delay) {
    // Looking up with at() throws on a missing key, where the index operator would quietly insert
    // an empty entry.
    const Ref<LineRenderer> line = ballTraceRenderers.at(index);
    Ball& copy = *balls.at(index);
    line->points.clear();
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    copy.Enable(true);
    copy.Stop();
    copy.RemoveAllDestinations();
    copy.SetPosition(info.strikePosition);
    copy.EnableTrail(false);
    copy.SetTraceRouteRenderer(line);
    copy.EnableTraceRoute(true);
    copy.SetTraceRouteEndPoint(marker, [this] { BallReachedStump(); });
    // Until the delay has passed, the copy stays visible at the point of the strike.
    co_await Seconds(delay);
    copy.SetDestination(info.destination);
    copy.Reset();
    copy.Throw(PlayerType::Batsman);
}

// Waits for the whole set: with three copies the first two arrivals return early and the third
// moves the view on. A copy that never arrives leaves the ending to a tap or a direct call to
// EndVirtualReplay.
void WagonWheelView::BallReachedStump() {
    if (++ballsCount < static_cast<int>(balls.size())) return;
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    Invoke(&OverView::SecondCamera, SECOND_CAMERA_DELAY);
}

void WagonWheelView::Restore() {
    TraceRendererGroup->SetActive(false);
    // Nodes are destroyed before the containers are cleared, since the containers are how they are
    // reached. The next replay builds new ones.
    for (const auto& [k, copy] : balls) copy->node->Destroy();
    for (const auto& [k, line] : ballTraceRenderers) line->node->Destroy();
    for (const Ref<Node>& marker : ballTraceRouteEndPoints) marker->Destroy();
    balls.clear();
    ballTraceRenderers.clear();
    ballTraceRouteEndPoints.clear();
    ui->SetActive(false);
    scene.bowlingController->Enable(true);
}

}  // namespace game
