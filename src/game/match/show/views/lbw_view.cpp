/*
 * Replays the last delivery in slow motion and shows three verdicts on it. LBWController leads:
 * ShowVirtualReplay hides the players and has the ball bowled again, OnFixedUpdate marks the pitch
 * and the impact as the ball nears them, and the trace's end-point callback starts a timed chain
 * of views that ends in FinishReplay. LBWCamera eases the camera and passes the verdicts to LBWUI,
 * which shows the boxes, and to LineConnector, which redraws the lines in its late update. Pitch
 * 0, impact 1 and ball 2 index the arrays of both, so that order must stay the same in each.
 */
#include "game/match/show/views/lbw_view.h"

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/world.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/officials/umpire.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/bowler.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/match_camera.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr Vec3 FRONT_VIEW{0, 20, -420};
constexpr Vec3 FRONT_LOOK{0, 4, 80};
constexpr Vec3 SIDE_VIEW{430, 25, 6};
constexpr Vec3 SIDE_LOOK{0, 5, 6};
constexpr Vec3 REAR_VIEW{0, 22, 330};
constexpr Vec3 REAR_LOOK{0, 3, 40};
// Eye and look point differ only in height, so the view runs parallel to the world's up axis. That
// axis cannot fix the roll of the picture, and Create passes another one for this view.
constexpr Vec3 TOP_VIEW{0, 700, 6};
constexpr Vec3 TOP_LOOK{0, 0, 6};

// Used twice: as the delay handed to RebowlLastBall, and as the time before which Skip refuses.
constexpr float REBOWL_DELAY = 0.25f;
/// Twice the ball, so that a mark stays in sight behind the ball that made it.
constexpr float MARKER_SCALE = 2;
constexpr float TRACE_WIDTH = 0.9f;
const Color TRACE_COLOUR = Color::FromHex(0xFF5A4A).WithAlpha(0.85f);

/// In canvas units to the right of a verdict, where its line turns towards the mark.
constexpr float LINE_BEND = 140;
constexpr float LINE_THICKNESS = 3;
constexpr float DOT_SIZE = 18;

const char* YesOrNo(bool yes) {
    return yes ? "YES" : "NO";
}

}  // namespace

// LBWCamera

void LBWCamera::Enable(bool enable) {
    SetActive(enable);
}

void LBWCamera::OnEnable() {
    if (!lbwUI) return;
    // The panel comes up with its three verdicts hidden; each appears when its own Show call is
    // made.
    lbwUI->Enable(true);
    lbwUI->Reset();
}

// The labels' layout may go first when the match closes.
void LBWCamera::OnDisable() {
    // Stops OnLateUpdate from moving the camera with an old view; SetView must be called again
    // after a disable.
    viewSet = false;
    if (lbwUI) {
        lbwUI->Reset();
        lbwUI->Enable(false);
    }
    if (lineConnector) lineConnector->Enable(false);
}

// Stores the goal only. The camera glides there in OnLateUpdate, while the field of view changes
// at once on the next late update.
void LBWCamera::SetView(Ref<Node> position, Ref<Node> lookAt, float fov, bool showLines) {
    camPosition = position;
    target = lookAt;
    cameraFOV = fov;
    lineConnector->Enable(showLines);
    viewSet = true;
}

void LBWCamera::OnLateUpdate() {
    if (!viewSet || !camPosition || !target) return;
    // Covers a share of the remaining gap each frame, so the move slows as it nears its end: a
    // delta of 0.02 times 10 gives a fifth of the gap.
    const Vec3 at = Lerp(node->Position(), camPosition->Position(), Time::Delta() * TRACK_TARGET_SPEED);
    node->SetPosition(at);
    // Aimed from the eased position and not from the goal, which keeps the target centred during
    // the move. The up axis comes from the viewpoint's node, so the top view keeps its roll.
    node->SetRotation(LookRotation(target->Position() - at, camPosition->Up()));
    camera->fieldOfView = cameraFOV;
}

void LBWCamera::SetPitch(Ref<Node> pitchPointer, bool isInLine) {
    // Must come before the position is set: switching the connector on from off clears its marks,
    // and would wipe the one just given. SetPointOfImpact and SetBall keep the same order.
    lineConnector->Enable(true);
    lineConnector->SetPitchPosition(pitchPointer);
    lbwUI->ShowPitchInLine(YesOrNo(isInLine));
}

void LBWCamera::SetPointOfImpact(Ref<Node> poiPointer, bool isInLine) {
    lineConnector->Enable(true);
    lineConnector->SetPOIPosition(poiPointer);
    lbwUI->ShowPOIInLine(YesOrNo(isInLine));
}

void LBWCamera::SetBall(Ref<Node> ballPointer, bool isInLine) {
    lineConnector->Enable(true);
    lineConnector->SetBallPosition(ballPointer);
    lbwUI->ShowBallInLine(YesOrNo(isInLine));
}

// LBWUI

LBWUI::LBWUI() = default;

void LBWUI::Reset() {
    for (Node* group : {pitch.Get(), pointOfImpact.Get(), ball.Get()}) group->SetActive(false);
}

void LBWUI::Show(Node& group, const std::string& text) {
    group.SetActive(true);
    group.Find<Text>("text")->Set(text);
    const Ref<Image> background = group.Find<Image>("bg");
    // The box's own fill is replaced: a tint would be multiplied into the green it is drawn with.
    if (text == "YES") background->SetSurfaceColor(colors[0]);
    if (text == "NO") background->SetSurfaceColor(colors[1]);
}

std::array<Ref<Node>, 3> LBWUI::Begins() const {
    return {pitch->Find("begin"), pointOfImpact->Find("begin"), ball->Find("begin")};
}

void LBWUI::Stack(const std::array<int, 3>& topToBottom) {
    const std::array<Node*, 3> groups{pitch.Get(), pointOfImpact.Get(), ball.Get()};
    // Places are filled from the top down, so a later move does not disturb one already made. {2,
    // 0, 1} puts the ball first, then the pitch, then the impact.
    for (int place = 0; place < 3; ++place) groups[topToBottom[place]]->SetSiblingIndex(place);
    // Laid out at once because Draw reads the boxes' rectangles later in the same late update.
    Widget::Of(pitch.Get())->LayOut();
}

int Crossings(const std::vector<std::array<Vec2, 3>>& lines) {
    // A cross product whose sign tells on which side of the line from-to the point lies; zero
    // means on the line.
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
        const Vec2 along = to - from, across = point - from;
        return along.x * across.y - along.y * across.x;
    };
    const auto cross = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        // Two segments cross when the ends of each lie on opposite sides of the other. The
        // comparison is strict, so touching ends do not count. For (0,0)-(2,2) and (0,2)-(2,0) the
        // sides are 4 and -4, then -4 and 4, so both products are -16 and they cross.
        return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
    };
    int crossings = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Starting after `i` counts each pair once and never tests a line against itself. Each
        // line has two segments, so a pair takes four tests.
        for (size_t j = i + 1; j < lines.size(); ++j) {
            for (int a = 0; a < 2; ++a) {
                for (int b = 0; b < 2; ++b)
                    crossings += cross(lines[i][a], lines[i][a + 1], lines[j][b], lines[j][b + 1]);
            }
        }
    }
    return crossings;
}

std::array<int, 3> UntangledStack(const std::array<int, 3>& current,
                                  const std::array<std::optional<Vec2>, 3>& marks,
                                  const std::array<Vec2, 3>& begins, float bend) {
    std::vector<int> places;
    std::vector<Vec2> starts;
    for (int place = 0; place < 3; ++place) {
        if (!marks[current[place]]) continue;
        places.push_back(place);
        // A start belongs to the place on the screen, not to the verdict now in it. A trial order
        // can therefore be judged without moving any box.
        starts.push_back(begins[current[place]]);
    }
    const auto crossingsOf = [&](const std::array<int, 3>& order) {
        std::vector<std::array<Vec2, 3>> lines;
        for (size_t k = 0; k < places.size(); ++k)
            lines.push_back({starts[k], starts[k] + Vec2(bend, 0), *marks[order[places[k]]]});
        return Crossings(lines);
    };
    std::array<int, 3> best = current;
    int fewest = crossingsOf(current);
    std::vector<int> marked;
    for (const int place : places) marked.push_back(current[place]);
    // next_permutation goes through all orders only when it starts from the sorted one.
    std::ranges::sort(marked);
    do {
        std::array<int, 3> order = current;
        for (size_t k = 0; k < places.size(); ++k) order[places[k]] = marked[k];
        // Strictly fewer, so a tie keeps the current order and the boxes do not jump. With bend
        // 100, starts (0,100) and (0,200) and marks (300,200) and (300,100), the order {0, 1, 2}
        // has one crossing; swapping the first two gives none, and {1, 0, 2} is returned.
        if (const int crossings = crossingsOf(order); crossings < fewest) {
            fewest = crossings;
            best = order;
        }
    } while (fewest > 0 && std::ranges::next_permutation(marked).found);
    return best;
}

// LineConnector

LineConnector::LineConnector(Ref<LBWUI> labels, Ref<Node> lines, Ref<Node> dotsGroup)
    : labels(labels), linesGroup(lines) {
    const std::string line = fmt::format(R"(<Box size="10 {}" fill="#FFD84A"/>)", LINE_THICKNESS);
    const std::string dot =
        fmt::format(R"(<Box size="{0}" radius="round" fill="#FFD84A" rim="3 ink/60"/>)", DOT_SIZE);
    // Six segments for three verdicts: 2 * label runs between mark and bend, 2 * label + 1 between
    // bend and verdict. The parameter hides the member of the same name, hence `this->`.
    for (Ref<Widget>& each : this->lines) each = Widget::Of(BuildLayout(line, lines).Get());
    for (Ref<Widget>& each : dots) each = Widget::Of(BuildLayout(dot, dotsGroup).Get());
    Enable(false);
}

void LineConnector::Enable(bool enable) {
    // Marks are forgotten only on the change from off to on. SetView enables the connector again
    // at each change of view, and the marks already made must survive that.
    if (enable && !enabled) show = {};
    enabled = enable;
    for (const Ref<Widget>& dot : dots) {
        if (dot) dot->SetActive(enable && show[&dot - dots.data()]);
    }
    for (const Ref<Widget>& line : lines) {
        // Hidden even when enabling, so that no line shows at an old place; OnLateUpdate switches
        // on those it draws.
        if (line) line->SetActive(false);
    }
}

void LineConnector::Point(Label label, Ref<Node> pointer) {
    show[label] = true;
    pointers[label] = pointer;
}

std::vector<std::array<Vec2, 3>> LineConnector::Drawn() const {
    std::vector<std::array<Vec2, 3>> shown;
    for (Label label : {PITCH, POI, BALL}) {
        // Both segments of a verdict are switched together, so the first one answers for the pair.
        if (lines[2 * label] && lines[2 * label]->node->IsActiveSelf()) shown.push_back(drawn[label]);
    }
    return shown;
}

void LineConnector::OnLateUpdate() {
    if (!labels || !linesGroup) return;
    // The marks move with the camera, so the verdicts are stacked again whenever their lines would cross.
    if (enabled && camera) {
        const std::array<Ref<Node>, 3> begins = labels->Begins();
        std::array<std::optional<Vec2>, 3> marks;
        std::array<Vec2, 3> starts{};
        for (Label label : {PITCH, POI, BALL}) {
            // A verdict without a mark stays empty here, and UntangledStack then leaves it in its
            // place.
            if (!show[label] || !pointers[label]) continue;
            marks[label] = Vec2(camera->WorldToScreen(pointers[label]->Position()));
            starts[label] = Widget::Of(begins[label].Get())->ScreenRect().Center();
        }
        const float bend = LINE_BEND * PixelsPerUnit();
        // Restacks only when the order changes, which spares a new layout on every frame.
        // `stacked` is updated in the same step, as the next call starts from it.
        if (const std::array<int, 3> order = UntangledStack(stacked, marks, starts, bend); order != stacked)
            labels->Stack(stacked = order);
    }
    for (Label label : {PITCH, POI, BALL}) {
        // A local flag, not the member array of this name that Draw fills for Drawn.
        const bool drawn = enabled && show[label] && pointers[label] && camera;
        dots[label]->SetActive(drawn);
        lines[2 * label]->SetActive(drawn);
        lines[2 * label + 1]->SetActive(drawn);
        if (drawn) Draw(label);
    }
}

void LineConnector::Draw(Label label) {
    const Vec3 end = camera->WorldToScreen(pointers[label]->Position());
    const Rect from = Widget::Of(labels->Begins()[label].Get())->ScreenRect();
    const Vec2 start = from.Center();
    const Vec2 bend = start + Vec2(LINE_BEND * PixelsPerUnit(), 0);
    dots[label]->MoveToPixel(Vec2(end));
    Segment(*lines[2 * label], Vec2(end), bend);
    Segment(*lines[2 * label + 1], bend, start);
    drawn[label] = {start, bend, Vec2(end)};
}

// Measured on the group, which never turns: a turned line's rectangle is its bounds.
float LineConnector::PixelsPerUnit() const {
    Widget& group = *Widget::Of(linesGroup.Get());
    // A group 720 units high that covers 1080 pixels gives 1.5. The lower bound keeps a group
    // without height from causing a division by zero.
    return group.ScreenRect().Size().y / std::max(group.Size().y, 1e-3f);
}

void LineConnector::Segment(Widget& line, Vec2 from, Vec2 to) const {
    const float pixelsPerUnit = PixelsPerUnit();
    const Vec2 along = to - from;
    // The ends are in pixels but the size is in canvas units. At 1.5 pixels per unit, a line from
    // (0,0) to (300,300) becomes about 283 units long, centred on (150,150) and turned by 45
    // degrees.
    line.SetSize({glm::length(along) / pixelsPerUnit, LINE_THICKNESS});
    line.MoveToPixel((from + to) / 2.f);
    line.node->SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(along.y, along.x))));
}

// LBWController

Ref<LBWController> LBWController::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("LBWController");
    const Ref<LBWController> controller = node->Add<LBWController>();
    const Ref<Node> overlay = LoadLayout("match/lbw_view");
    const Ref<Node> view = overlay->Find("lbwView");
    const Ref<LBWUI> ui = view->Add<LBWUI>();

    // The show's camera manager must exist by now. LBWCamera and LineConnector are added to that
    // camera's node, LBWUI to the overlay, and the viewpoints hang under the controller's own
    // node.
    MatchCamera& camera = CurrentShow().cameraManager->GetLBWCamera();
    const Ref<LineConnector> lines =
        camera.node->Add<LineConnector>(ui, view->Find("lines"), view->Find("dots"));
    lines->SetCamera(camera.GetCamera());
    controller->lbwCamera = camera.node->Add<LBWCamera>(camera.GetCamera(), ui, lines);

    const auto viewpoint = [&](const char* name, Vec3 position, Vec3 look, Vec3 up = AXIS_UP) {
        const Ref<Node> at = node->AddChild(name, position);
        at->SetRotation(LookRotation(look - position, up));
        return Viewpoint{at, node->AddChild(std::string(name) + "Look", look)};
    };
    controller->front = viewpoint("Front", FRONT_VIEW, FRONT_LOOK);
    controller->side = viewpoint("Side", SIDE_VIEW, SIDE_LOOK);
    controller->rear = viewpoint("Rear", REAR_VIEW, REAR_LOOK);
    // Straight down with the pitch running across the screen.
    controller->top = viewpoint("Top", TOP_VIEW, TOP_LOOK, AXIS_RIGHT);

    // Facing the bowler, so that the trace ends once the ball is no longer in front of the stumps.
    controller->stumpPosition = node->AddChild("StumpPosition", {0, 0, world::STUMPS_Z});
    controller->stumpPosition->SetRotation(LookRotation(-AXIS_FORWARD));
    controller->ballTraceRenderer = node->AddChild("Trace")->Add<LineRenderer>();
    controller->ballTraceRenderer->startColor = controller->ballTraceRenderer->endColor = TRACE_COLOUR;
    controller->ballTraceRenderer->startWidth = controller->ballTraceRenderer->endWidth = TRACE_WIDTH;
    return controller;
}

void LBWController::ShowSides(bool show) {
    scene.battingController->Enable(show);
    scene.fielderController->Enable(show);
    for (const Ref<Umpire>& umpire : {scene.umpire, scene.legUmpire}) {
        if (umpire) umpire->Enable(show);
    }
    scene.bowlingController->GetBowler()->SetActive(show);
    // Takes the opposite flag: the stumps are in replay mode while the sides are hidden.
    scene.stumpController->LBWReplay(!show);
}

void LBWController::ShowVirtualReplay() {
    showing = true;
    startedAt = Time::Now();
    ShowSides(false);

    // Cleared for each replay; a flag left set from the last one would keep its mark from being
    // placed again.
    pitchInline = poiInline = ballInline = pitchPlaced = impactPointPlaced = false;
    // Copied before the ball is bowled again, so the marks are measured against the delivery being
    // judged.
    pitch = scene.bowlingController->Pitch();
    impactPoint = scene.battingController->BallImpactPoint();
    isLeftHandBatsman = scene.battingController->GetStriker()->IsLeftHand();

    scene.cameraManager->EnableLBWCamera();
    lbwCamera->SetView(front.position, front.look, FRONT_CAMERA_FOV, true);

    Time::SetScale(SLOW_DOWN_TIME_SCALE);
    // The ball is back in the bowler's hand before the trace begins, so that it starts there and not where
    // the blow left the ball.
    scene.bowlingController->RebowlLastBall(REBOWL_DELAY);
    Ball& ball = *scene.ball;
    ball.EnableTrail(false);
    ball.EnableBallIndicator(false);
    ball.SetTraceRouteRenderer(ballTraceRenderer);
    ball.EnableTraceRoute(true);
    ball.SetTraceRouteEndPoint(stumpPosition, [this] { BallReachedStump(); });
    trackBall = true;
}

void LBWController::OnFixedUpdate() {
    if (!trackBall) return;
    const Vec3 at = scene.ball->Position();
    // Compared as squares: a limit of 2 means within about 1.41 units. An offset of (1, 0, 0.9)
    // gives 1.81 and counts, (1, 0, 1.1) gives 2.21 and does not. The flag makes it happen once
    // per replay.
    if (!pitchPlaced && SqrDistance(at, pitch) < BALL_TARGET_SQR_DIFFERENCE) BallReachedPitch();
    if (!impactPointPlaced && SqrDistance(at, impactPoint) < BALL_TARGET_SQR_DIFFERENCE)
        BallReachedImpactPoint();
}

// Builds the marker on first use and reuses it afterwards, so the caller must store the result. It
// is set where the ball is now, which may be slightly off the recorded point.
Ref<Node> LBWController::PlaceMarker(Ref<Node> marker) {
    if (!marker) {
        marker = Instantiate("grounds/ball", node);
        marker->name = "Marker";
        marker->SetLocalScale(Vec3(MARKER_SCALE));
        for (const Ref<MeshRenderer>& part : marker->GetAllInChildren<MeshRenderer>())
            part->material.texture = Texture::Load("grounds/ball_red");
    }
    marker->SetPosition(scene.ball->Position());
    marker->SetActive(true);
    return marker;
}

void LBWController::BallReachedPitch() {
    pitchPointer = PlaceMarker(pitchPointer);
    pitchInline = scene.stumpController->IsPositionWithinLegStump(scene.ball->Position());
    lbwCamera->SetPitch(pitchPointer, pitchInline);
    pitchPlaced = true;
}

void LBWController::BallReachedImpactPoint() {
    poiPointer = PlaceMarker(poiPointer);
    poiInline = scene.stumpController->IsPositionInLine(scene.ball->Position());
    lbwCamera->SetPointOfImpact(poiPointer, poiInline);
    impactPointPlaced = true;
}

void LBWController::BallReachedStump() {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    ballInline = scene.stumpController->IsPositionInLine(scene.ball->Position());
    // Given the ball's own node and not a fixed marker, so this line follows the ball if it moves
    // on.
    lbwCamera->SetBall(scene.ball->node, ballInline);
    // Each step schedules the next, 2 seconds apart: side view at 2, rear at 4, top at 6 and the
    // finish at 8 after the ball reaches the stumps.
    Invoke(&LBWController::SwitchToSideView, VIEW_SHOW_TIME);
}

void LBWController::SwitchToSideView() {
    lbwCamera->SetView(side.position, side.look, SIDE_CAMERA_FOV, true);
    Invoke(&LBWController::SwitchToRearView, VIEW_SHOW_TIME);
}

void LBWController::SwitchToRearView() {
    lbwCamera->SetView(rear.position, rear.look, REAR_CAMERA_FOV, true);
    Invoke(&LBWController::SwitchToTopView, VIEW_SHOW_TIME);
}

void LBWController::SwitchToTopView() {
    lbwCamera->SetView(top.position, top.look, TOP_CAMERA_FOV, false);
    Invoke(&LBWController::FinishReplay, VIEW_SHOW_TIME);
}

bool LBWController::Skip() {
    if (!showing || Time::Now() < startedAt + REBOWL_DELAY) return false;
    // Any one of the four may be pending. One left over would move the camera, or finish a replay
    // that is already over.
    for (auto step : {&LBWController::SwitchToSideView, &LBWController::SwitchToRearView,
                      &LBWController::SwitchToTopView, &LBWController::FinishReplay})
        CancelInvoke(step);
    // The skip may come before the ball reaches the stumps, while time is still slowed, and
    // FinishReplay does not restore the scale itself.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    FinishReplay();
    return true;
}

void LBWController::FinishReplay() {
    Ball& ball = *scene.ball;
    ball.Stop();
    ball.SetPosition(Vec3(0));
    trackBall = false;
    ShowSides(true);
    ball.EnableTrail(true);
    ball.EnableBallIndicator(true);
    ball.EnableTraceRoute(false);
    // The callback holds `this`; emptying it keeps later deliveries from starting the chain of
    // views again.
    ball.SetTraceRouteEndPoint({}, {});
    // The trace stands in the world: it would stay over every later shot.
    ballTraceRenderer->points.clear();
    // Hidden and not destroyed, since PlaceMarker uses them again in the next replay. Either may
    // still be null if its point was never reached.
    if (pitchPointer) pitchPointer->SetActive(false);
    if (poiPointer) poiPointer->SetActive(false);
    showing = false;
}

}  // namespace game
