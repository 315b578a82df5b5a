/*
 * Moves one umpire through three states: Ready, RunToWatchPoint and ShowSignal. Ready() puts him
 * at his place and clears what the last ball left. BatsmanRunning() then sends the umpire at the
 * bowler's end out by a routine, while the leg umpire changes clip where he stands. ShowSignal()
 * cuts off either and plays the gestures one by one, then calls back. All of them share
 * currentState, and while it is ShowSignal the news of the batsmen's running is ignored.
 */
#include "game/match/play/officials/umpire.h"

#include "engine/animation/animator.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/world.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/officials/match.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"

namespace game {
namespace {

constexpr Vec3 BOWLERS_END{0, 0, -122};
/// For a right-hander, and mirrored for a left-hander.
constexpr Vec3 SQUARE_LEG{230, 0, 96};
/// He runs out to the first and backs off to the second, on the side that the bowler uses; these are the
/// right's.
constexpr Vec3 WATCH_POINT_1{22, 0, -world::CREASE_Z - 6};
constexpr Vec3 WATCH_POINT_2{55, 0, -world::CREASE_Z};
constexpr Vec3 CREASE{0, 0, -world::CREASE_Z};

// Units a second: MoveToLocation multiplies them by the frame's time.
constexpr float RUN_FORWARD_SPEED = 50;
constexpr float RUN_BACKWARD_SPEED = 28;
constexpr float TURN_SPEED = 8;
constexpr float SIGNAL_TIME = 2;

constexpr const char* IDLE = "umpire_idle";
constexpr std::string_view FIRST_COSTUME = "odi_1";
constexpr std::string_view SECOND_COSTUME = "odi_2";

// A null picture means that the clip plays without a banner.
struct Gesture {
    const char* clip;
    const char* picture = nullptr;
};

/// By `Umpire::Signal`.
constexpr Gesture GESTURES[] = {{"umpire_out", "UI/Banners/out"},
                                {"umpire_not_out"},
                                {"umpire_four", "UI/Banners/four"},
                                {"umpire_six", "UI/Banners/six"},
                                {"umpire_wide"},
                                {"umpire_no_ball"},
                                {"umpire_free_hit"},
                                {"umpire_bye"},
                                {"umpire_revoke"},
                                {"umpire_replay"}};

}  // namespace

REGISTER_CONTROLLER(VisualAnimations);

void VisualAnimations::ShowResult(std::string_view picture) {
    node->Require<Image>()->SetPicture(picture);
    SetActive(true);
    node->Require<Transition>()->Replay();
}

Ref<Umpire> Umpire::Create(Ref<Node> parent, bool isLegUmpire, Ref<VisualAnimations> pictures) {
    const Ref<Figure> figure =
        Figure::Create(parent, Figure::Outfit::Umpire, isLegUmpire ? "LegUmpire" : "Umpire");
    const Ref<Umpire> umpire = figure->node->Add<Umpire>();
    // OnCreate reads figure and isLegUmpire, so it has to run after these assignments and not
    // inside Add.
    umpire->figure = figure;
    umpire->isLegUmpire = isLegUmpire;
    umpire->visualAnimations = pictures;
    return umpire;
}

// The format decides first, then the career team, and what neither table lists gets a one-day
// costume by role. A career match for "STATE" gives "test"; for an unlisted team the leg umpire
// wears "odi_2" and the other "odi_1".
std::string_view Umpire::CostumeFor(int matchFormat, std::string_view teamType, bool isLegUmpire) {
    using namespace GameData;
    static const std::map<int, std::string_view> BY_FORMAT{{TEST, "test"}, {PLC, "plc"}, {PPL, "ppl"},
                                                           {BSL, "bsl"},   {APL, "apl"}, {COF, "apl"}};
    static const std::map<std::string_view, std::string_view> BY_CAREER_TEAM{
        {"STREET", "street"}, {"SCHOOL", "school"}, {"CLUB", "club"}, {"PLC", "plc"},
        {"PPL", "ppl"},       {"BSL", "bsl"},       {"STATE", "test"}};
    if (BY_FORMAT.contains(matchFormat)) return BY_FORMAT.at(matchFormat);
    if (matchFormat == MY_CAREER_MATCH && BY_CAREER_TEAM.contains(teamType))
        return BY_CAREER_TEAM.at(teamType);
    return isLegUmpire ? SECOND_COSTUME : FIRST_COSTUME;
}

void Umpire::OnCreate() {
    SetUmpireTexture();
    Ready();
}

void Umpire::SetUmpireTexture() {
    Wear(CostumeFor(scene.match->GetCurrentMatchFormat(), Match::GetPlayerTeamType(), isLegUmpire));
}

void Umpire::Wear(std::string_view name) {
    costume = name;
    figure->WearCostume(GameData::DIR_UMPIRE_COSTUMES + costume);
}

// The costume alone changes; place and isLegUmpire stay as they are.
void Umpire::SwapUmpires() {
    Wear(costume == SECOND_COSTUME ? FIRST_COSTUME : SECOND_COSTUME);
}

void Umpire::Ready() {
    // Comes first, so that an unfinished run or signal cannot go on moving him after he is put
    // back.
    StopAllRoutines();
    currentState = State::Ready;
    umpireAtWatchPoint = batsmanRunning = false;
    // The leg umpire is put at the right-hander's place, x = 230. For a left-hander
    // SetLegUmpire(true) has to come after this call, which would undo it.
    isLegUmpire ? SetLegUmpire(false) : node->SetPose(BOWLERS_END, Vec3(0));
    figure->animator->Play(IDLE);
    figure->DecideOnFakeShadow();
}

void Umpire::SetLegUmpire(bool isLeftHandBatsman) {
    node->SetPosition(SQUARE_LEG * Vec3(isLeftHandBatsman ? -1 : 1, 1, 1));
    node->LookAt(world::STRIKER);
}

void Umpire::BatsmanRunning() {
    if (currentState == State::ShowSignal) return;
    batsmanRunning = true;
    if (umpireAtWatchPoint || isLegUmpire) {
        // Already at his place, he has nothing to run to. Otherwise the exchange lets one routine
        // start: a second call finds RunToWatchPoint instead of Ready and leaves the first
        // running.
        Watch();
    } else if (std::exchange(currentState, State::RunToWatchPoint) == State::Ready) {
        StartRoutine(RunToWatchPoint());
    }
}

void Umpire::BatsmanReachedCrease() {
    if (currentState == State::ShowSignal) return;
    batsmanRunning = false;
    // While he is still running out his clip is left alone; the routine's own Watch() then finds
    // batsmanRunning false and picks the idle clip.
    if (currentState == State::Ready) Watch();
}

void Umpire::Watch() {
    figure->animator->Play(batsmanRunning ? "umpire_watch" : IDLE);
}

Routine Umpire::RunToWatchPoint() {
    // Worked out once, so a change of side during the run has no effect on it. Left gives x = -22
    // and then x = -55.
    const Vec3 side{bowlingSide == BowlingSide::Right ? 1 : -1, 1, 1};
    figure->animator->Play("run");
    co_await RunTo(WATCH_POINT_1 * side, RUN_FORWARD_SPEED, WATCH_POINT_1 * side);
    figure->animator->Play("run_backward");
    // He faces the crease while moving away from it, which is what the backward clip is for.
    co_await RunTo(WATCH_POINT_2 * side, RUN_BACKWARD_SPEED, CREASE);
    currentState = State::Ready;
    // Further runs off this ball now only change his clip, until Ready() clears the flag.
    umpireAtWatchPoint = true;
    Watch();
}

Routine Umpire::RunTo(Vec3 place, float speed, Vec3 facing) {
    while (!MoveToLocation(place, speed)) {
        TurnTowardsLocation(facing);
        co_await NextFrame();
    }
}

Vec3 Umpire::GroundLocation(Vec3 location) const {
    return {location.x, node->Position().y, location.z};
}

// A given speed is used directly as the slerp's fraction, so 1 turns him at once. The default is
// scaled by time: 8 over a frame of 0.02 s covers 0.16 of the angle left.
void Umpire::TurnTowardsLocation(Vec3 location, std::optional<float> speed) {
    const Vec3 towards = GroundLocation(location) - node->Position();
    // At the very spot there is no direction to look along.
    if (SqrMagnitude(towards) == 0) return;
    node->SetRotation(
        Slerp(node->Rotation(), LookRotation(towards), speed.value_or(TURN_SPEED * Time::Delta())));
}

bool Umpire::MoveToLocation(Vec3 location, float speed) {
    const Vec3 target = GroundLocation(location);
    // Within one unit counts as there, and he is not snapped to the exact place.
    if (SqrDistance(node->Position(), target) < 1) return true;
    node->SetPosition(MoveTowards(node->Position(), target, speed * Time::Delta()));
    return false;
}

void Umpire::ShowSignal(UMPIRECALLBACK callback, float delay, std::vector<Signal> signals) {
    // Has to precede StartRoutine, or it would stop the new sequence too.
    StopAllRoutines();
    currentState = State::ShowSignal;
    figure->animator->Play(IDLE);
    node->LookAt(Vec3(0));
    // The routine owns its callback and list, since it runs on after this call has returned.
    StartRoutine(GiveSignals(std::move(callback), delay, std::move(signals)));
}

Routine Umpire::GiveSignals(UMPIRECALLBACK callback, float delay, std::vector<Signal> signals) {
    co_await Seconds(delay);
    scene.match->EnableGameUI(false);
    for (Signal signal : signals) {
        // The signal's value is the index, so GESTURES must keep the order and length of the enum:
        // Sixer is 3 and finds "umpire_six".
        const Gesture& gesture = GESTURES[static_cast<int>(signal)];
        figure->animator->Play(gesture.clip, 0);
        if (gesture.picture) visualAnimations->ShowResult(gesture.picture);
        co_await Seconds(SIGNAL_TIME);
    }
    visualAnimations->Hide();
    // Set before the callback, so that a callback which starts another signal keeps the state that
    // it sets.
    currentState = State::Ready;
    callback();
}

}  // namespace game
