// An umpire: dressed for the format, able to run square for a run-out and to give a sequence of signals.
// The duel never moves him, so both stand where they suit either hand and either side of the wicket.
#pragma once

#include <optional>

#include "engine/ui/widgets.h"
#include "game/match/play/core/match_scene.h"
#include "game/match/play/core/match_types.h"

namespace game {

class Figure;

/// The large picture that goes with a signal.
class VisualAnimations final : public Component {
public:
    void ShowResult(std::string_view picture);
    void Hide() { SetActive(false); }
};

class Umpire final : public Component {
public:
    enum class State { Ready, ShowSignal, RunToWatchPoint };
    enum class Signal {
        Out,
        NotOut,
        Boundary,
        Sixer,
        Wide,
        NoBall,
        NoBallFreeHit,
        Bye,
        RevokeDecision,
        Replay
    };
    using UMPIRECALLBACK = std::function<void()>;

    static Ref<Umpire> Create(Ref<Node> parent, bool isLegUmpire, Ref<VisualAnimations> pictures);
    static std::string_view CostumeFor(int matchFormat, std::string_view teamType, bool isLegUmpire);

    State CurrentState() const { return currentState; }
    void Enable(bool enable) { SetActive(enable); }
    /// Back at his place for the next ball.
    void Ready();
    void SetLegUmpire(bool isLeftHandBatsman);
    /// Dresses him for the stored format, or for the user's team in a career.
    void SetUmpireTexture();
    void BowlingSideChanged(BowlingSide side) { bowlingSide = side; }
    void SwapUmpires();
    void BatsmanRunning();
    void BatsmanReachedCrease();
    /// The place at his own height.
    Vec3 GroundLocation(Vec3 location) const;
    /// Turns only about the vertical, by `TURN_SPEED` a second unless told otherwise.
    void TurnTowardsLocation(Vec3 location, std::optional<float> speed = std::nullopt);
    /// One frame's step; true once he is there, and then he stays put.
    bool MoveToLocation(Vec3 location, float speed);
    /// A second sequence replaces the first, whose callback never comes. The controls stay hidden afterwards.
    void ShowSignal(UMPIRECALLBACK callback, float delay, std::vector<Signal> signals);

private:
    void OnCreate() override;
    void Wear(std::string_view name);
    void Watch();
    Routine RunToWatchPoint();
    Routine RunTo(Vec3 place, float speed, Vec3 facing);
    Routine GiveSignals(UMPIRECALLBACK callback, float delay, std::vector<Signal> signals);

    const MatchScene& scene = CurrentMatch();
    Ref<Figure> figure;
    Ref<VisualAnimations> visualAnimations;
    bool isLegUmpire = false;
    std::string costume;

    State currentState = State::Ready;
    BowlingSide bowlingSide = BowlingSide::Left;
    bool umpireAtWatchPoint = false;
    bool batsmanRunning = false;
};

}  // namespace game
