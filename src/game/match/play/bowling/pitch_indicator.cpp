/*
 * Moves and draws the marker that shows where the ball will pitch. AutoSelectLocation starts one
 * of two routines: for the computer, Wander drifts about until the spot is fixed and then runs to
 * it; for the player, SweepArrow swings the direction while the touch pad moves the marker. A long
 * enough touch settles both, and Released reports them through the callback. The flag
 * indicatorMoving links these paths to the drawing, which swells the marker on the move and shows
 * the screen copy at rest.
 */
#include "game/match/play/bowling/pitch_indicator.h"

#include "base/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/match/play/bowling/ball_length_indicator.h"
#include "game/match/play/core/world.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

constexpr float HEIGHT = 0.1f;
/// The spots that the marker wanders between.
constexpr Vec3 randomLocations[] = {{-5, HEIGHT, 70}, {3, HEIGHT, 66},  {-2, HEIGHT, 58},
                                    {4, HEIGHT, 52},  {-5, HEIGHT, 47}, {1, HEIGHT, 42}};
/// Where the player may drag it.
constexpr Bounds pitchBounds{{-10, 0, 14}, {10, 1, 80}};

constexpr float WANDER_SPEED = 30;
constexpr float FIX_PITCH_SPEED = 100;
constexpr float PITCH_SELECTION_TOUCH_SENSITIVITY = 7;
/// A shorter touch only moves the marker.
constexpr float PITCH_SELECTION_MIN_TIME = 0.5f;
constexpr float CALLBACK_DELAY = 0.1f;
constexpr float SELECTION_WAIT_TIME = 1;
constexpr float directionIndicatorsTimeGap = 0.3f;

/// A part of the marker eases between two sizes, by whether the marker is on the move.
struct Breathing {
    float idle;
    float moving;
    float speed;
};

constexpr float GROUND_INDICATOR_IDLE_SCALE = 1;
constexpr float GROUND_INDICATOR_MOVEMENT_SCALE = 2;
constexpr float GROUND_INDICATOR_SCALE_SPEED = 2;
constexpr float VISUAL_INDICATOR_IDLE_SCALE = 0;
constexpr float VISUAL_INDICATOR_MOVEMENT_SCALE = 1;
constexpr float VISUAL_INDICATOR_SCALE_SPEED = 5;

constexpr Breathing GROUND_INDICATOR{GROUND_INDICATOR_IDLE_SCALE, GROUND_INDICATOR_MOVEMENT_SCALE,
                                     GROUND_INDICATOR_SCALE_SPEED};
constexpr Breathing VISUAL_INDICATOR{VISUAL_INDICATOR_IDLE_SCALE, VISUAL_INDICATOR_MOVEMENT_SCALE,
                                     VISUAL_INDICATOR_SCALE_SPEED};

/// The pitch is seen at a low angle from either end, which would flatten a round mark to a line.
constexpr Vec2 MARK_SIZE{4.6f, 12};
constexpr float POINTER_SIZE = 5;
constexpr Vec2 ARROW_SIZE{4, 14};
constexpr float ARROW_SPREAD = 14;

// Covers a share of the remaining gap in each frame, so it slows down as it nears the size. In a
// frame of 0.02 s the ground mark closes 4 per cent of the gap and the pointer 10 per cent.
void Breathe(Node& part, const Breathing& sizes, bool isMoving) {
    part.SetLocalScale(
        Lerp(part.LocalScale(), Vec3(isMoving ? sizes.moving : sizes.idle), sizes.speed * Time::Delta()));
}

/// The copy is drawn over everything, so where a set of stumps nearer the camera crosses the marker it would
/// hide them. The marker itself shows between them.
bool IsBehindStumps(const Camera& camera, Vec2 centre, Vec2 pixels, float depth) {
    for (const Vec3 stumps : {world::UPPER_STUMPS, world::LOWER_STUMPS}) {
        const Vec3 foot = camera.WorldToScreen(stumps);
        const Vec3 top = camera.WorldToScreen(stumps + Vec3(0, world::STUMPS_HEIGHT, 0));
        const float halfWidth =
            std::abs(camera.WorldToScreen(stumps + Vec3(world::STUMPS_WIDTH / 2, 0, 0)).x - foot.x);
        // Stumps behind the camera or further off than the marker cannot cover it.
        if (foot.z <= 0 || foot.z >= depth) continue;
        const bool acrossOverlaps = std::abs(foot.x - centre.x) < halfWidth + pixels.x / 2;
        const bool upOverlaps = centre.y + pixels.y / 2 > std::min(foot.y, top.y) &&
                                centre.y - pixels.y / 2 < std::max(foot.y, top.y);
        if (acrossOverlaps && upOverlaps) return true;
    }
    return false;
}

void PaintOnGround(Node& parent, std::string_view picture, Vec2 size, Vec3 at) {
    const Ref<Node> paint = parent.AddChild("Paint", at);
    paint->SetLocalRotation(Euler(90, 180, 0));
    paint->Add<SpriteRenderer>(Texture::Load(picture), size);
}

}  // namespace

void PitchIndicator::OnBind() {
    BuildMarker();
    touchPad->pressed.Add(this, &PitchIndicator::Pressed);
    touchPad->dragged.Add(this, &PitchIndicator::Dragged);
    touchPad->released.Add(this, &PitchIndicator::Released);
}

void PitchIndicator::BuildMarker() {
    node->SetPosition(randomLocations[0]);
    groundIndicator = node->AddChild("Ground");
    PaintOnGround(*groundIndicator, "UI/Fx/pitch_mark", MARK_SIZE, {0, HEIGHT, 0});
    ghost = LoadLayout("match/pitch_mark")->Find("ghost");

    visualIndicator = node->AddChild("Pointer", {0, POINTER_SIZE, 0});
    visualIndicator->Add<SpriteRenderer>(Texture::Load("UI/Arrow"), Vec2(POINTER_SIZE))->facesCamera = true;

    // The arrows run from -28 to 28 degrees in the order of the directions, because SweepArrow
    // picks them by the direction's value. The paint sits 12 units out from the turned node, so it
    // swings round the mark.
    for (int step = -2; step <= 2; ++step) {
        const Ref<Node> arrow = directionIndicators.emplace_back(node->AddChild("Arrow"));
        arrow->SetLocalRotation(Euler(0, step * ARROW_SPREAD, 0));
        PaintOnGround(*arrow, "UI/Arrow", ARROW_SIZE, {0, 2 * HEIGHT, MARK_SIZE.y});
        arrow->SetActive(false);
    }
}

void PitchIndicator::OnUpdate() {
    // The easing goes on for a second after the choice, so that the marker can settle to its idle
    // size.
    if (selected && Time::Now() > selectionWaitTime) return;
    Breathe(*groundIndicator, GROUND_INDICATOR, indicatorMoving);
    Breathe(*visualIndicator, VISUAL_INDICATOR, indicatorMoving);
}

void PitchIndicator::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    ghost->SetActive(camera && !indicatorMoving);
    // Past this point there is a camera, since the ghost is switched off without one.
    if (!ghost->IsActiveSelf()) return;

    const auto edge = [&](float across, float along) {
        const Vec3 point{across * MARK_SIZE.x / 2, HEIGHT, along * MARK_SIZE.y / 2};
        return camera->WorldToScreen(groundIndicator->TransformPoint(point));
    };
    const Vec3 near = edge(0, 1), far = edge(0, -1);
    const Vec2 pixels = glm::abs(Vec2(edge(1, 0).x - edge(-1, 0).x, near.y - far.y));
    const Vec2 centre = (Vec2(near) + Vec2(far)) / 2.0f;
    const Ref<Widget> picture = ghost->Require<Widget>();
    // Both edges have to be in front of the camera for their pixels to mean anything. The ghost is
    // hidden by a size of zero here, as its active flag already follows the movement.
    const bool isSeen =
        near.z > 0 && far.z > 0 && !IsBehindStumps(*camera, centre, pixels, (near.z + far.z) / 2);
    picture->SetSize(isSeen ? pixels / Canvas::PixelsPerUnit() : Vec2(0));
    picture->MoveToPixel(centre);
}

// Nothing here hangs the ghost on the marker's node, so it is hidden separately. The tests allow
// for a call before either is set.
void PitchIndicator::OnDisable() {
    if (ghost) ghost->SetActive(false);
    if (touchPad) touchPad->SetActive(false);
}

void PitchIndicator::AutoSelectLocation(bool isComputer) {
    indicatorMoving = isComputer;
    selected = false;
    fixPitchLocation = false;
    touchPad->SetActive(!isComputer);
    ShowOnly(directionIndicators, -1);
    if (!isComputer) RandomizeLocation();
    // The old routine has to end first, or a wander or sweep left from the last ball would run
    // along with the new one.
    StopAllRoutines();
    StartRoutine(isComputer ? Wander() : SweepArrow());
}

void PitchIndicator::RandomizeLocation() {
    node->SetPosition(Random().Pick(randomLocations));
}

Routine PitchIndicator::Wander() {
    const auto stepTowards = [this](Vec3 spot, float speed) {
        node->SetPosition(MoveTowards(node->Position(), spot, speed * Time::Delta()));
        return node->Position() == spot;
    };
    // Drifts from spot to spot until fixPitchLocation is set. By then pitchLocation must hold the
    // real target, as the next loop runs to it. From the first spot to the second is about 8.9
    // units, or 0.3 s.
    for (Vec3 randomLocation = Random().Pick(randomLocations); !fixPitchLocation; co_await NextFrame()) {
        if (stepTowards(randomLocation, WANDER_SPEED)) randomLocation = Random().Pick(randomLocations);
    }
    while (!stepTowards(pitchLocation, FIX_PITCH_SPEED)) co_await NextFrame();
    indicatorMoving = false;
    selected = true;
    selectionWaitTime = Time::Now() + SELECTION_WAIT_TIME;
}

void PitchIndicator::SetManualBowlingDirections(std::vector<Direction> directions) {
    manualBowlingDirections = std::move(directions);
    // The pointer is kept from the last ball and only pulled in when the new list is too short for
    // it.
    directionPointer = std::min<int>(directionPointer, manualBowlingDirections.size() - 1);
}

/// It lingers for two steps on the last line, and for one on the first.
Routine PitchIndicator::SweepArrow() {
    // There must be at least one direction, or the clamp below has no valid range.
    const int last = manualBowlingDirections.size() - 1;
    for (bool switchDirection = false;; co_await Seconds(directionIndicatorsTimeGap)) {
        directionPointer += switchDirection ? -1 : 1;
        // Tested before the clamp, because stepping past the end is what turns the sweep round;
        // clamped first, it would stay on the last line. Three directions from pointer 0 show 1,
        // 2, 2, 1, 0, 1.
        switchDirection = switchDirection ? directionPointer > 0 : directionPointer > last;
        directionPointer = std::clamp(directionPointer, 0, last);
        const int direction = static_cast<int>(manualBowlingDirections[directionPointer]);
        ShowOnly(directionIndicators, direction);
        ShowOnly(directionIndicators_GamePlay->Children(), direction);
    }
}

void PitchIndicator::Pressed() {
    isActive = true;
    pressTime = Time::Now();
    // Gives the first drag its starting point, so the marker does not jump from where an earlier
    // touch ended.
    lastClick = Input::PointerPosition();
    indicatorMoving = true;
    ballLengthIndicator->Fade(false);
}

void PitchIndicator::Dragged(Vec2 pixel) {
    const Vec2 slide =
        (pixel - std::exchange(lastClick, pixel)) * Time::Delta() * PITCH_SELECTION_TOUCH_SENSITIVITY;
    const Vec3 candidate = node->Position() + Vec3(slide.x, 0, slide.y);
    // A step that would leave the bounds is dropped whole, not cut short at the edge. The marker's
    // height has to lie within the bounds too, or it could not be dragged.
    if (pitchBounds.Contains(candidate)) node->SetPosition(candidate);
}

void PitchIndicator::Released() {
    if (!std::exchange(isActive, false)) return;
    indicatorMoving = false;
    selectionWaitTime = Time::Now() + SELECTION_WAIT_TIME;
    ballLengthIndicator->Fade(true);
    // After a short touch the arrow goes on sweeping and the pad stays open for another try.
    if (Time::Now() - pressTime <= PITCH_SELECTION_MIN_TIME) return;
    selected = true;
    touchPad->SetActive(false);
    // Ends the sweep, so that directionPointer still names the arrow on show when the callback
    // reads it a tenth of a second later.
    StopAllRoutines();
    Utility::InvokeLater(
        this, [this] { pitchSelectedCallback(node->Position(), manualBowlingDirections[directionPointer]); },
        CALLBACK_DELAY);
}

void PitchIndicator::OfferToThePlayer(std::vector<Direction> directions,
                                      PITCH_AND_DIRECTION_SELECTED_CALLBACK picked) {
    // The sweep that AutoSelectLocation starts reads the directions, so they come first. The
    // callback can come last, as it is not needed before a touch has been held and released.
    SetManualBowlingDirections(std::move(directions));
    Enable(true);
    AutoSelectLocation(false);
    SetPitchSelectedCallback(std::move(picked));
}

}  // namespace game
