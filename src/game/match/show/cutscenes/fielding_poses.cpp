/*
 * Puts the fielding side into its cut-scene poses and releases it again. A pose is made in one of
 * two ways: Act plays a clip on a fielder where he stands, while Stage hands the clip to
 * TakeStage, after which he is usually moved to a mark or a numbered place. The first kind gives
 * way when another clip is played, the second ends with LeaveStage. For the whole side,
 * StageBehind deals out numbers and StageNumbered turns each into a clip name and a spot. No scene
 * state is kept; the captain and the others are looked up again when needed.
 */
#include "game/match/show/cutscenes/fielding_poses.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/players/bowler.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/core/staging_table.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

// These two serve as clip numbers in the cheer and also as the places passed over when a batsman
// retires, so a change here alters both scenes.
constexpr int BOWLERS_CHEER = 5;
constexpr int KEEPERS_CHEER = 11;
constexpr int HAND_SHAKERS = 6;
// The captain takes one of these seats, which leaves two for the others.
constexpr int BIKE_RIDERS = 3;
// The name is the one link to a cup from an earlier scene: it is set when the cup is made and
// searched for when the cup is put away.
constexpr const char* CUP_NAME = "Cup";

constexpr const char* HAPPY[] = {"celebrate", "clap"};
constexpr const char* NOT_HAPPY[] = {"dejected", "give_up"};
// The length of this list also sets how many fielders take part, both when they are staged and
// when they are released.
constexpr const char* SLEDGING_REACTIONS[] = {"cut_applaud_01", "cut_applaud_02"};
/// The captain's clip, and the bowler's that goes with it.
constexpr std::pair<const char*, const char*> DISCUSSIONS[] = {{"talk", "idle"}, {"point_field", "talk"}};

Figure& FigureOf(Fielder& fielder) {
    return *fielder.node->GetInChildren<Figure>();
}

void Act(Fielder& fielder, std::string_view clip) {
    FigureOf(fielder).animator->Play(clip);
}

// The coroutines stop before the state is set, so that none is left running to change it again.
void StopPlaying(Fielder& fielder) {
    // The bowler would otherwise walk on back to his mark, out of the shot framed on him.
    if (const Ref<Bowler> bowler = fielder.node->Get<Bowler>()) bowler->StopWalkingBack();
    fielder.StopFielderCoroutines();
    fielder.ChangeState(FielderState::Idle);
}

void Stage(Fielder& fielder, std::string_view clip) {
    StopPlaying(fielder);
    fielder.TakeStage(clip);
}

/// The places of the numbered clips, which play on the spot: two rows behind whoever the scene is about.
struct StageRows {
    // Row places are multiples of this: a place of -1.5 with a spacing of 2 would stand at x = -3.
    float spacing = 0;
    float firstRowZ = 0, secondRowZ = 0;
    std::vector<float> firstRow, secondRow;
};

StageRows ReadStageRows(std::string_view text, std::string_view file) {
    StagingTable table(text, file);
    const StageRows rows{.spacing = table.Number("spacing"),
                         .firstRowZ = table.Number("first row z"),
                         .secondRowZ = table.Number("second row z"),
                         .firstRow = table.Numbers("first row place"),
                         .secondRow = table.Numbers("second row place")};
    table.Done();
    return rows;
}

/// Each number has its own place, so that nobody stands in another or in front of the cameras.
Vec3 StagePlace(int number) {
    // The table is read on the first call and kept for all later ones.
    static const StageRows rows = ReadTableOnce("tables/fielding_poses.txt", ReadStageRows);
    // A number below 1 counts as 1, so the index cannot go negative.
    const int index = std::max(number, 1) - 1;
    if (index < std::ssize(rows.firstRow)) return {rows.firstRow[index] * rows.spacing, 0, rows.firstRowZ};
    // Without a second row the remainder below would divide by zero, so the numbers past the first
    // row stand at the origin.
    if (rows.secondRow.empty()) return Vec3(0);
    // The second row starts again when it runs out. With rows of 5 and 6, number 7 has index 6 and
    // takes second-row entry 1, while number 12 has index 11 and comes back to entry 0, which
    // number 6 also uses.
    const int second =
        (index - static_cast<int>(rows.firstRow.size())) % static_cast<int>(rows.secondRow.size());
    return {rows.secondRow[second] * rows.spacing, 0, rows.secondRowZ};
}

void StageNumbered(Fielder& fielder, std::string_view base, int number) {
    Stage(fielder, NumberedClip(base, number));
    fielder.node->SetLocalPosition(StagePlace(number));
}

// Copies the mark's position and rotation once; moving the mark afterwards does not move the
// fielder.
void StageAt(Fielder& fielder, const Node& place, std::string_view clip) {
    Stage(fielder, clip);
    fielder.node->SetPosition(place.Position());
    fielder.node->SetRotation(place.Rotation());
}

}  // namespace

std::string NumberedClip(std::string_view base, int number) {
    return fmt::format("{}_{:02}", base, number);
}

// Starts from 1, 2, 3 and so on and only swaps, so each number is still used exactly once. With
// eleven men, the bowler at place 9 and the keeper at 1, the result is 11 2 3 4 9 6 7 8 5 10 1.
// Places must lie within the side, since at() throws otherwise.
std::vector<int> CheerNumbers(int sideSize, int bowlerPlace, int keeperPlace) {
    std::vector<int> numbers(sideSize);
    std::iota(numbers.begin(), numbers.end(), 1);
    for (const auto& [place, number] :
         {std::pair{bowlerPlace, BOWLERS_CHEER}, {keeperPlace, KEEPERS_CHEER}}) {
        // Searched by value because the bowler's swap may have moved the 11. With the bowler at 11
        // and the keeper at 3, the 11 is at place 5 by now, and place 5 ends up with 3. In a side
        // of fewer than eleven it isn't found and that swap is left out.
        const auto holder = std::ranges::find(numbers, number);
        if (holder != numbers.end()) std::swap(*holder, numbers.at(place - 1));
    }
    return numbers;
}

// The span is a view and not a copy, so the side's list must outlive this object and must not be
// reallocated while it is in use.
FieldingPoses::FieldingPoses(FielderController& side) : side(side), fielders(side.GetAllFielders()) {}

Ref<Fielder> FieldingPoses::Captain() const {
    const auto found =
        std::ranges::find_if(fielders, [](auto& fielder) { return fielder->GetProfile().isCaptain; });
    return found == fielders.end() ? side.GetBowler() : *found;
}

// Null when he is not in this side. StageBehind accepts that as a leader who is absent.
Ref<Fielder> FieldingPoses::CareerBatsman() const {
    const auto found = std::ranges::find(fielders, MatchManager::GetCareerBatsmanId(),
                                         [](auto& fielder) { return fielder->GetProfile().id; });
    return found == fielders.end() ? nullptr : *found;
}

// A fielder who is not in the list gets one more than the size of the side, so 12 for eleven men.
int FieldingPoses::PlaceOf(Ref<Fielder> fielder) const {
    return static_cast<int>(std::ranges::find(fielders, fielder) - fielders.begin()) + 1;
}

// With the captain at place 4 as the only leader, next starts at 1: places 1 to 3 get numbers 2 to
// 4, the captain gets 1 and place 5 gets 5.
void FieldingPoses::StageBehind(const std::vector<Ref<Fielder>>& leaders, std::string_view base) const {
    int next = static_cast<int>(leaders.size());
    for (const Ref<Fielder>& fielder : fielders) {
        const auto leader = std::ranges::find(leaders, fielder);
        const int number = leader == leaders.end() ? ++next : static_cast<int>(leader - leaders.begin()) + 1;
        // An absent leader still uses up a number, so eleven men behind one such gap run from 2 to
        // 12, and the last of them is not staged.
        if (number <= ELEVEN) StageNumbered(*fielder, base, number);
    }
}

void FieldingPoses::ReturnAll() const {
    for (const Ref<Fielder>& fielder : fielders) fielder->LeaveStage();
}

void FieldingPoses::CutSceneFieldersRelaxingBegin() const {
    for (const Ref<Fielder>& fielder : fielders) {
        StopPlaying(*fielder);
        Act(*fielder, fielder->IsBowler() ? "idle" : "warm_up");
    }
}

void FieldingPoses::CutSceneFieldersRelaxingEnd() const {
    TakeStances(true);
}

void FieldingPoses::CutSceneBatsmanRelaxingEnd() const {
    TakeStances(false);
}

// The flag matters to the bowler alone: he stands idle when it is true and otherwise takes the
// same ready clip as the fielders. The keeper is left out of the loop because his clip depends on
// the kind of bowling.
void FieldingPoses::TakeStances(bool bowlerStands) const {
    for (const Ref<Fielder>& fielder : fielders) {
        if (!fielder->IsKeeper()) Act(*fielder, fielder->IsBowler() && bowlerStands ? "idle" : "field_ready");
    }
    Act(*side.GetKeeper(), side.IsSpinBowling()        ? "keeper_slow_ready"
                           : Utility::Probablity(0, 3) ? "keeper_fast_wave_ready"
                                                       : "keeper_fast_ready");
}

void FieldingPoses::CutSceneFielderNotHappyBegin(Fielder& fielder) const {
    StopPlaying(fielder);
    Act(fielder, Random().Pick(NOT_HAPPY));
}

void FieldingPoses::CutSceneFielderNotHappyEnd(Fielder& fielder) const {
    Act(fielder, "idle");
}

Ref<Fielder> FieldingPoses::CutSceneBowlerNotHappyBegin() const {
    CutSceneFielderNotHappyBegin(*side.GetBowler());
    return side.GetBowler();
}

void FieldingPoses::CutSceneBowlerNotHappyEnd() const {
    CutSceneFielderNotHappyEnd(*side.GetBowler());
}

Ref<Fielder> FieldingPoses::CutSceneCaptainNotHappyBegin() const {
    CutSceneFielderNotHappyBegin(*Captain());
    return Captain();
}

void FieldingPoses::CutSceneCaptainNotHappyEnd() const {
    CutSceneFielderNotHappyEnd(*Captain());
}

// The mark gives the position only; the keeper is turned to a yaw of 180 whatever its own
// rotation. All four marks must exist under the side's node, as the one found is used without a
// check.
void FieldingPoses::CutSceneKeeperUltraEdge(bool leftHandedStriker, bool spin) const {
    const Ref<Node> place = side.node->Find(
        spin ? (leftHandedStriker ? "keeperSpinBowlingLeftPosition" : "keeperSpinBowlingRightPosition")
             : (leftHandedStriker ? "keeperFastBowlingLeftPosition" : "keeperFastBowlingRightPosition"));
    side.GetKeeper()->node->SetPose(place->Position(), {0, 180, 0});
    Act(*side.GetKeeper(), "keeper_ready");
}

// Takes the first fielders in the list, so the side needs at least as many men as there are
// reactions.
void FieldingPoses::CutSceneFieldersReactingToSledging() const {
    for (int i = 0; const char* reaction : SLEDGING_REACTIONS) fielders[i++]->TakeStage(reaction);
}

void FieldingPoses::CutSceneFieldersReactingToSledgingEnd() const {
    for (const Ref<Fielder>& fielder : fielders.first(std::size(SLEDGING_REACTIONS))) fielder->LeaveStage();
}

Ref<Fielder> FieldingPoses::CutSceneBowlerFieldSetupBegin(const Node& place) const {
    StageAt(*side.GetBowler(), place, "point_field");
    return side.GetBowler();
}

void FieldingPoses::CutSceneBowlerFieldSetupEnd() const {
    side.GetBowler()->LeaveStage();
}

FieldingPoses::Discussion FieldingPoses::CutSceneCaptainBowlerDiscussionBegin(const Node& captainPlace,
                                                                              const Node& bowlerPlace) const {
    const Discussion pair{Captain()->IsBowler() ? side.NineFielders().front() : Captain(), side.GetBowler()};
    const auto [captainClip, bowlerClip] = Random().Pick(DISCUSSIONS);
    StageAt(*pair.captain, captainPlace, captainClip);
    StageAt(*pair.bowler, bowlerPlace, bowlerClip);
    return pair;
}

void FieldingPoses::CutSceneCaptainBowlerDiscussionEnd(const Discussion& pair) const {
    pair.captain->LeaveStage();
    pair.bowler->LeaveStage();
}

// Only the bowler is staged, which is why the matching End releases him alone; the others
// celebrate where they are.
void FieldingPoses::CutSceneHatrickWicketsBegin(const Node& bowlerPlace) const {
    StageAt(*side.GetBowler(), bowlerPlace, "bowl_celebrate_wings");
    for (const Ref<Fielder>& fielder : fielders) {
        if (fielder->IsBowler()) continue;
        StopPlaying(*fielder);
        Act(*fielder, Random().Pick(HAPPY));
    }
}

void FieldingPoses::CutSceneFieldersCheeringBegin() const {
    const std::vector<int> numbers =
        CheerNumbers(static_cast<int>(fielders.size()), PlaceOf(side.GetBowler()), PlaceOf(side.GetKeeper()));
    for (size_t i = 0; i < fielders.size(); ++i) StageNumbered(*fielders[i], "cut_cheer", numbers[i]);
}

void FieldingPoses::CutSceneFieldersRetireBatsmanExit() const {
    constexpr int WELL_WISHERS = 2;
    int staged = 0;
    for (const Ref<Fielder>& fielder : side.NineFielders()) {
        const int place = PlaceOf(fielder);
        // Whoever holds place 5 or 11 is passed over before the count, so he uses up neither of
        // the two applauding numbers.
        if (place == BOWLERS_CHEER || place == KEEPERS_CHEER) continue;
        ++staged;
        staged <= WELL_WISHERS ? StageNumbered(*fielder, "cut_applaud", staged)
                               : StageNumbered(*fielder, "cut_cheer", place);
    }
}

void FieldingPoses::CutSceneMatchWon(std::string_view teamId) const {
    // This side has a victory dance of its own.
    StageInOrder(teamId == "BAN" ? "cut_cheer" : "cut_won");
}

void FieldingPoses::CutSceneHandShake() const {
    for (int place = 1; const Ref<Fielder>& fielder : fielders) {
        // The number stays the man's own place in either clip: place 6 plays cut_hand_shake_06 and
        // place 7 plays cut_lost_07.
        StageNumbered(*fielder, place <= HAND_SHAKERS ? "cut_hand_shake" : "cut_lost", place);
        ++place;
    }
}

void FieldingPoses::CutSceneFieldersCupCelebration(const CupMaker& makeCup) const {
    // An earlier cup goes first, or a second run would leave two in his hand.
    PutCupAway();
    StageBehind({Captain()}, "cut_cup");
    const Ref<Node> cup = makeCup();
    cup->name = CUP_NAME;
    cup->SetParent(FigureOf(*Captain()).RightHand());
    // Zeroed after the cup is given its parent, so that it sits exactly at the hand.
    cup->SetLocalPosition(Vec3(0));
    cup->SetLocalRotation(NO_ROTATION);
}

void FieldingPoses::PutCupAway() const {
    if (const Ref<Node> cup = Captain()->node->TryFind(CUP_NAME)) cup->Destroy();
}

// The captain comes out as number 2 in each case. If he is the career batsman himself, the null
// keeps number 1 empty; without it he would be found as the first leader and take 1.
void FieldingPoses::CutSceneFieldersCapPresentation() const {
    StageBehind({CareerBatsman() == Captain() ? nullptr : CareerBatsman(), Captain()}, "cut_applaud");
}

void FieldingPoses::CutSceneFieldersDressingRoomCelebration() const {
    PutCupAway();
    StageBehind({Captain()}, "cut_cheer");
}

void FieldingPoses::CutSceneFieldersDressingRoomSad() const {
    PutCupAway();
    StageBehind({Captain()}, "cut_lost");
}

void FieldingPoses::CutSceneBikeRideCeleb() const {
    PutCupAway();
    int riders = 1;
    for (const Ref<Fielder>& fielder : fielders) {
        // Seats are counted apart from places. With the captain at place 4, places 1 and 2 get
        // seats 2 and 3 and ride with him, while place 3 gets seat 4 and cheers under his own
        // number 3.
        const int seat = fielder == Captain() ? 1 : ++riders;
        seat <= BIKE_RIDERS ? StageNumbered(*fielder, "cut_won", seat)
                            : StageNumbered(*fielder, "cut_cheer", PlaceOf(fielder));
    }
}

}  // namespace game
