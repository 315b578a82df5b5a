// The ball-tracking view of a blow on the body: the delivery bowled again in slow motion over an empty
// ground, the pitching point and the point of impact marked as it passes them, and three verdicts joined
// by lines to their marks, seen from the front, the side, behind and above.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/match/show/core/match_show.h"

namespace game {

class LBWUI;
class LineConnector;

/// Moves the match's LBW camera between the view's four viewpoints.
class LBWCamera final : public Component {
public:
    static constexpr float TRACK_TARGET_SPEED = 10.0f;

    LBWCamera(Ref<Camera> camera, Ref<LBWUI> lbwUI, Ref<LineConnector> lineConnector)
        : camera(camera), lineConnector(lineConnector), lbwUI(lbwUI) {}

    void Enable(bool enable);
    Ref<Camera> GetCamera() const { return camera; }
    void SetView(Ref<Node> camPosition, Ref<Node> target, float cameraFOV, bool showLines);
    void SetPitch(Ref<Node> pitchPointer, bool isInLine);
    void SetPointOfImpact(Ref<Node> poiPointer, bool isInLine);
    void SetBall(Ref<Node> ballPointer, bool isInLine);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Ref<Camera> camera;
    Ref<LineConnector> lineConnector;
    Ref<LBWUI> lbwUI;
    Ref<Node> camPosition;
    Ref<Node> target;
    float cameraFOV = 5;
    bool viewSet = false;
};

/// The three verdicts.
class LBWUI final : public Component {
public:
    /// YES, NO.
    std::array<Color, 2> colors{Color::FromHex(0x2FA84F), Color::FromHex(0xD33A2C)};

    LBWUI();
    void Enable(bool enable) { SetActive(enable); }
    void Reset();
    void ShowPitchInLine(const std::string& text) { Show(*pitch, text); }
    void ShowPOIInLine(const std::string& text) { Show(*pointOfImpact, text); }
    void ShowBallInLine(const std::string& text) { Show(*ball, text); }
    /// Where each verdict's line starts, by pitch, impact and ball.
    std::array<Ref<Node>, 3> Begins() const;
    /// Stacks the verdicts down the screen in this order, by pitch 0, impact 1 and ball 2.
    void Stack(const std::array<int, 3>& topToBottom);

private:
    void Show(Node& group, const std::string& text);

    Bound<Node> pitch{"pitch"};
    Bound<Node> pointOfImpact{"pointOfImpact"};
    Bound<Node> ball{"ball"};
};

/// Lines from the verdicts to the marks they speak of, drawn over the view.
class LineConnector final : public Component {
public:
    enum Label { PITCH, POI, BALL };

    LineConnector(Ref<LBWUI> labels, Ref<Node> lines, Ref<Node> dots);

    void Enable(bool enable);
    void SetPitchPosition(Ref<Node> pointer) { Point(PITCH, pointer); }
    void SetPOIPosition(Ref<Node> pointer) { Point(POI, pointer); }
    void SetBallPosition(Ref<Node> pointer) { Point(BALL, pointer); }
    void SetCamera(Ref<Camera> viewCamera) { camera = viewCamera; }
    bool IsShowing(Label label) const { return show[label]; }
    /// Each shown verdict's line as last drawn, in window pixels: from the verdict, its bend, its mark.
    std::vector<std::array<Vec2, 3>> Drawn() const;

private:
    void OnLateUpdate() override;
    void Point(Label label, Ref<Node> pointer);
    void Draw(Label label);
    void Segment(Widget& line, Vec2 from, Vec2 to) const;
    float PixelsPerUnit() const;

    Ref<LBWUI> labels;
    Ref<Camera> camera;
    Ref<Node> linesGroup;
    std::array<Ref<Widget>, 6> lines;
    std::array<Ref<Widget>, 3> dots;
    std::array<bool, 3> show{};
    std::array<Ref<Node>, 3> pointers;
    std::array<std::array<Vec2, 3>, 3> drawn{};
    std::array<int, 3> stacked{PITCH, POI, BALL};
    bool enabled = false;
};

/// How many times the lines cross, each running from its start a bend's length to the right and then straight
/// to its mark.
int Crossings(const std::vector<std::array<Vec2, 3>>& lines);

/// The verdicts top to bottom, by pitch 0, impact 1 and ball 2, so that the lines to their marks cross as few
/// times as they can. `marks` and `begins` are in window pixels, by verdict; only the marked verdicts move,
/// among the places that they hold, and the order stays as it is while its lines do not cross.
std::array<int, 3> UntangledStack(const std::array<int, 3>& current,
                                  const std::array<std::optional<Vec2>, 3>& marks,
                                  const std::array<Vec2, 3>& begins, float bend);

class LBWController final : public Component {
public:
    static constexpr float FRONT_CAMERA_FOV = 5.0f;
    static constexpr float SIDE_CAMERA_FOV = 15.0f;
    static constexpr float REAR_CAMERA_FOV = 10.0f;
    static constexpr float TOP_CAMERA_FOV = 10.0f;
    static constexpr float VIEW_SHOW_TIME = 2.0f;
    static constexpr float BALL_TARGET_SQR_DIFFERENCE = 2.0f;
    static constexpr float SLOW_DOWN_TIME_SCALE = 0.25f;

    /// With its camera on the match's LBW camera.
    static Ref<LBWController> Create(Ref<Node> parent);

    void ShowVirtualReplay();
    /// Restores the ground; the camera stays until another is switched on, and no one is called.
    void FinishReplay();
    /// Cuts the view short, once the ball has been bowled again for it; false before then.
    bool Skip();
    void Enable(bool enable) { SetActive(enable); }
    /// From the start until the ground is restored.
    bool IsShowing() const { return showing; }
    Ref<LBWCamera> GetLBWCamera() const { return lbwCamera; }
    Ref<LineRenderer> GetTrace() const { return ballTraceRenderer; }
    bool PitchInline() const { return pitchInline; }
    bool PoiInline() const { return poiInline; }
    bool BallInline() const { return ballInline; }

private:
    struct Viewpoint {
        Ref<Node> position;
        Ref<Node> look;
    };

    void OnFixedUpdate() override;
    void BallReachedPitch();
    void BallReachedImpactPoint();
    void BallReachedStump();
    void SwitchToSideView();
    void SwitchToRearView();
    void SwitchToTopView();
    Ref<Node> PlaceMarker(Ref<Node> marker);
    void ShowSides(bool show);

    const MatchShow& scene = CurrentShow();
    Ref<LBWCamera> lbwCamera;
    Ref<LineRenderer> ballTraceRenderer;
    Ref<Node> stumpPosition;
    Viewpoint front, side, rear, top;

    Vec3 pitch{0};
    Vec3 impactPoint{0};
    bool isLeftHandBatsman = false;
    bool trackBall = false;
    bool pitchPlaced = false;
    bool impactPointPlaced = false;
    bool pitchInline = false;
    bool poiInline = false;
    bool ballInline = false;
    bool showing = false;
    float startedAt = 0;
    Ref<Node> pitchPointer;
    Ref<Node> poiPointer;
};

}  // namespace game
