// The bowling side of the nets: eight ways of bowling, the side of the wicket from the picker, and each
// ball chosen by the computer or by the player through the variations, the pitch marker and the meter.
#pragma once

#include "game/match/play/core/bowling_types.h"
#include "game/match/play/core/match_types.h"
#include "game/match/play/nets/net_practice_choice.h"
#include "game/match/play/nets/net_practice_scene.h"

namespace game {

class Bowling;
class BowlingDirectionPointer;
class BowlingSpeedIndicator;
class BowlerCloseUp;
class CatchPoint;
class PitchIndicator;

/// Who oversteps, and how rarely: one ball in `chance`.
struct NoBallRule {
    bool allowed = false;
    int chance = 0;
};
NoBallRule NoBallRuleOf(BowlingType type);

/// The style of a picker's choice; none for words it does not know.
std::optional<BowlingType> NetPracticeBowlingTypeOf(std::string_view bowlingType,
                                                    std::string_view bowlingStyle);

class NetPracticeBowlingController final : public Component {
public:
    struct Parts {
        Ref<NetPracticeBowler> bowler;
        Ref<PitchIndicator> ballPitchIndicator;
        Ref<BowlingDirectionPointer> bowlingDirectionPointer;
        Ref<BowlingSpeedIndicator> speedIndicator;
        Ref<BowlingOptionSelector> bowlingOptionSelector;
        /// With the frame drawn round it while it is on.
        Ref<BowlerCloseUp> bowlerFocusCam;
    };
    Parts parts;

    ControlType controlType = ControlType::Auto;

    void SetBowlerProfile(const NetPracticeChoice::Bowler& profile);
    void BowlerSelected(const NetPracticeChoice::Bowler& profile) { SetBowlerProfile(profile); }
    void BowlingSideChanged(BowlingSide side);
    void Ready();
    void StartBowling();
    void AutoBowl();
    void StartManualBowling();
    void BowlingOptionSelected(DeliveryOption option);
    void ShowBallPitchIndicator();
    void ManualBowlingPitchAndDirectionSelected(Vec3 pitch, PitchDirection direction);
    void BowlingSpeed(float speedRatio, bool noBall);
    void BowlerDecidedBallPitchAndDirection(Ball& ball, Vec3 pitch, Ref<CatchPoint> target, bool noball,
                                            BowlingType bowlingType);
    void BallDelivered(Ball& ball, bool noball);
    void SetControlType(ControlType type) { controlType = type; }
    static bool IsSpinBowling(BowlingType type);

    /// By `BowlingType`.
    Ref<Bowling> Style(BowlingType type) const;
    Ref<Bowling> GetLastBowling() const { return lastBowling; }
    BowlingSide GetBowlingSide() const { return bowlingSide; }
    Vec3 Pitch() const { return pitch; }
    Ref<CatchPoint> Target() const { return target; }
    BallLength GetBallLength() const { return ballLength; }
    bool IsAIBowling() const { return controlType == ControlType::Auto; }

private:
    void OnCreate() override;
    void Aim(Vec3 pitchPoint, PitchDirection direction);

    const NetPracticeScene& scene = CurrentNets();
    std::vector<Ref<Bowling>> styles;
    BowlingSide bowlingSide = BowlingSide::Left;
    Vec3 pitch{0};
    Ref<CatchPoint> target;
    BallLength ballLength = BallLength::UnKnown;
    Ref<Bowling> lastBowling;
};

}  // namespace game
