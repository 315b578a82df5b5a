// What the fielding side does in cut scenes: who takes which numbered place, and how each gets back to the
// field. Numbered clips are made about the middle of the ground; a Begin borrows the players and its End
// gives them back.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/math.h"
#include "game/records/fwd.h"

namespace game {

class Fielder;
class FielderController;

/// "cut_cheer" and 7 give "cut_cheer_07".
std::string NumberedClip(std::string_view base, int number);

/// By place in the side, from 1. The bowler always cheers as 5 and the keeper as 11; whoever stands there
/// swaps.
std::vector<int> CheerNumbers(int sideSize, int bowlerPlace, int keeperPlace);

class FieldingPoses {
public:
    using CupMaker = std::function<Ref<Node>()>;

    struct Discussion {
        Ref<Fielder> captain;
        Ref<Fielder> bowler;
    };

    explicit FieldingPoses(FielderController& side);

    // Where they stand.
    void CutSceneFieldersRelaxingBegin() const;
    /// Everyone takes his stance for the coming balls.
    void CutSceneFieldersRelaxingEnd() const;
    void CutSceneBatsmanRelaxingBegin() const { CutSceneFieldersRelaxingBegin(); }
    void CutSceneBatsmanRelaxingEnd() const;
    void CutSceneFielderNotHappyBegin(Fielder& fielder) const;
    void CutSceneFielderNotHappyEnd(Fielder& fielder) const;
    Ref<Fielder> CutSceneBowlerNotHappyBegin() const;
    void CutSceneBowlerNotHappyEnd() const;
    Ref<Fielder> CutSceneCaptainNotHappyBegin() const;
    void CutSceneCaptainNotHappyEnd() const;
    /// The keeper stands where he keeps to that striker and that kind of bowling.
    void CutSceneKeeperUltraEdge(bool leftHandedStriker, bool spin) const;

    // One or two on a stage.
    void CutSceneFieldersReactingToSledging() const;
    void CutSceneFieldersReactingToSledgingEnd() const;
    Ref<Fielder> CutSceneBowlerFieldSetupBegin(const Node& place) const;
    void CutSceneBowlerFieldSetupEnd() const;
    /// When the captain is bowling, another fielder takes his part.
    Discussion CutSceneCaptainBowlerDiscussionBegin(const Node& captainPlace, const Node& bowlerPlace) const;
    void CutSceneCaptainBowlerDiscussionEnd(const Discussion& pair) const;
    void CutSceneHatrickWicketsBegin(const Node& bowlerPlace) const;
    void CutSceneHatrickWicketsEnd() const { CutSceneBowlerFieldSetupEnd(); }

    // The whole side, by number.
    void CutSceneFieldersEntryBegin() const { StageInOrder("cut_entry"); }
    void CutSceneFieldersEntryEnd() const { ReturnAll(); }
    void CutSceneFieldersCheeringBegin() const;
    void CutSceneFieldersCheeringEnd() const { ReturnAll(); }
    void CutSceneFieldersGaurdOfHonor() const { StageBehind({Captain()}, "cut_applaud"); }
    void CutSceneFieldersGaurdOfHonorEnd() const { ReturnAll(); }
    void CutSceneFieldersRetireBatsmanExit() const;
    void CutSceneFieldersExitNeutralBegin() const { StageInOrder("cut_exit"); }
    void CutSceneFieldersExitNeutralEnd() const { ReturnAll(); }

    // After the match; nobody comes back from these.
    void CutSceneMatchWon(std::string_view teamId) const;
    void CutSceneMatchLost() const { StageInOrder("cut_lost"); }
    void CutSceneHandShake() const;
    void CutSceneFieldersCupCelebration(const CupMaker& makeCup) const;
    void CutSceneFieldersMoMCelebration() const { StageBehind({CareerBatsman()}, "cut_cheer"); }
    void CutSceneFieldersCapPresentation() const;
    void CutSceneFieldersDressingRoomCelebration() const;
    void CutSceneFieldersDressingRoomSad() const;
    void CutSceneBikeRideCeleb() const;

private:
    /// The bowler, in a side that names no captain.
    Ref<Fielder> Captain() const;
    Ref<Fielder> CareerBatsman() const;
    int PlaceOf(Ref<Fielder> fielder) const;

    void StageInOrder(std::string_view base) const { StageBehind({}, base); }
    /// The leaders take the first numbers, which stay empty for any that is absent, and the rest follow in
    /// order.
    void StageBehind(const std::vector<Ref<Fielder>>& leaders, std::string_view base) const;
    void TakeStances(bool bowlerStands) const;
    void ReturnAll() const;
    void PutCupAway() const;

    FielderController& side;
    std::span<const Ref<Fielder>> fielders;
};

}  // namespace game
