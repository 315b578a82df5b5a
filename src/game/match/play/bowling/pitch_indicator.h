// The marker where the ball will pitch. For the computer it wanders, then flies to the spot as the bowler
// sets off. A player drags it while an arrow sweeps through the lines he may bowl, and lets go to fix both.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/core/bowling_types.h"
#include "game/records/fwd.h"

namespace game {

class BallLengthIndicator;

class PitchIndicator final : public Component {
public:
    using Direction = PitchDirection;
    using PITCH_AND_DIRECTION_SELECTED_CALLBACK = std::function<void(Vec3, Direction)>;

    /// The children of `meterArrows` repeat the direction on the speed meter.
    PitchIndicator(Ref<BallLengthIndicator> lengths, Ref<Button> touchPad, Ref<Node> meterArrows)
        : ballLengthIndicator(lengths), touchPad(touchPad), directionIndicators_GamePlay(meterArrows) {}

    void Enable(bool enable) { SetActive(enable); }
    /// The pointer that stands over the marker.
    void ShowIndicator(bool show) { visualIndicator->SetActive(show); }
    /// The marker itself, without the pointer over it.
    void EnableIndicator(bool enable) { groundIndicator->SetActive(enable); }
    /// A touch on the pitch is under way.
    bool IsActive() const { return isActive; }
    /// Starts a choice: the computer's, or the player's.
    void AutoSelectLocation(bool isComputer);

    void SetLocation(Vec3 point) { pitchLocation = point; }
    Vec3 GetPicthPointLocation() const { return pitchLocation; }
    void FixPitchLocation() { fixPitchLocation = true; }
    void ResetPitch() { fixPitchLocation = false; }

    void SetManualBowlingDirections(std::vector<Direction> directions);
    void SetPitchSelectedCallback(PITCH_AND_DIRECTION_SELECTED_CALLBACK callback) {
        pitchSelectedCallback = std::move(callback);
    }
    /// Shows the marker for the player to place, among the directions of his delivery, and tells `picked`.
    void OfferToThePlayer(std::vector<Direction> directions, PITCH_AND_DIRECTION_SELECTED_CALLBACK picked);

private:
    void OnBind() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void BuildMarker();
    void RandomizeLocation();
    Routine Wander();
    Routine SweepArrow();
    void Pressed();
    void Dragged(Vec2 pixel);
    void Released();

    Ref<BallLengthIndicator> ballLengthIndicator;
    Ref<Button> touchPad;
    Ref<Node> directionIndicators_GamePlay;
    Ref<Node> groundIndicator;
    Ref<Node> visualIndicator;
    Ref<Node> ghost;
    std::vector<Ref<Node>> directionIndicators;

    bool indicatorMoving = false;
    bool isActive = false;
    bool fixPitchLocation = false;
    Vec3 pitchLocation{0};
    /// Once a point is chosen the marker eases on until `selectionWaitTime`, then holds its size.
    bool selected = false;
    float selectionWaitTime = 0;

    std::vector<Direction> manualBowlingDirections{Direction::Straight};
    int directionPointer = 0;
    float pressTime = 0;
    Vec2 lastClick{0};
    PITCH_AND_DIRECTION_SELECTED_CALLBACK pitchSelectedCallback;
};

}  // namespace game
