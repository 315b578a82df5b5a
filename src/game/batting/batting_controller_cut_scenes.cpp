// What the two batsmen do in each cut scene.
#include "base/random.h"
#include "game/batting/batsman.h"
#include "game/batting/batting_controller.h"

namespace game {
namespace {

constexpr std::string_view WALK = "bat_walk";
constexpr std::string_view STAND = "bat_stand_idle";
/// By `BatsmanMood`.
constexpr std::string_view WALKS_OFF[] = {"bat_walk_sad", "bat_walk_sad", "bat_walk_proud"};
constexpr std::string_view RELAXING[] = {"bat_relax_1", "bat_relax_2"};
constexpr std::string_view HUNDREDS[] = {"bat_raise", "bat_walk_proud", "bat_celebrate"};

constexpr float AFTER_TALK_FADE_TIME = 0.05f;
constexpr float AFTER_WALK_FADE_TIME = 0.25f;

}  // namespace

// An id that is not the striker's falls through to the non-striker, even if it is not his either.
// WithId can come back empty instead, and its callers here check for that.
Ref<Batsman> BattingController::WithIdOrNonStriker(int id) const {
    return GetStriker()->Id() == id ? GetStriker() : GetNonStriker();
}

void BattingController::StageBoth(std::string_view clip) {
    for (const Ref<Batsman>& batsman : Pair()) batsman->TakeStage(clip);
}

// Unlike LeaveStage, this blends each man into his own waiting clip over the fade time.
void BattingController::ReturnBothToCrease(float fadeTime) {
    for (const Ref<Batsman>& batsman : Pair()) batsman->LeaveStageForCrease(fadeTime);
}

void BattingController::WalkOff(int id, std::string_view clip) {
    const Ref<Batsman> batsman = WithIdOrNonStriker(id);
    batsman->TakeStage(clip);
    // The partner only changes clip and keeps his place, so the matching end has just the walker
    // to restore.
    PartnerOf(batsman)->Act(STAND);
}

void BattingController::CutSceneBatsmenEntryBegin() {
    StageBoth(WALK);
}

void BattingController::CutSceneBatsmenEntryEnd() {
    for (const Ref<Batsman>& batsman : Pair()) batsman->LeaveStage();
}

void BattingController::CutSceneBatsmanExitBegin(int id, BatsmanMood mood) {
    // The mood is the index: Shame is 0 and Frustrated 1, both sad walks, and Proud is 2. A new
    // mood needs a clip at its own position, or this reads past the array.
    WalkOff(id, WALKS_OFF[static_cast<int>(mood)]);
}

void BattingController::CutSceneBatsmanExitEnd(int id) {
    WithIdOrNonStriker(id)->LeaveStage();
}

void BattingController::CutSceneRetireBatsmanExitBegin(int id) {
    WalkOff(id, "bat_walk_proud");
}

void BattingController::CutSceneBatsmanEnterBegin(int id) {
    WithIdOrNonStriker(id)->TakeStage(WALK);
}

void BattingController::CutSceneStrikerRelaxingBegin() {
    // Played where he stands, with no pose saved, so there is no place to put him back to
    // afterwards.
    GetStriker()->Act(Random().Pick(RELAXING));
}

void BattingController::CutSceneBatsmenDiscussionBegin() {
    StageBoth("bat_talk");
}

void BattingController::CutSceneBatsmenDiscussionEnd() {
    ReturnBothToCrease(AFTER_TALK_FADE_TIME);
}

void BattingController::CutSceneBatsmenExitNeutralBegin() {
    StageBoth(WALK);
}

void BattingController::CutSceneBatsmenExitNeutralEnd() {
    ReturnBothToCrease(AFTER_WALK_FADE_TIME);
}

void BattingController::CutSceneMatchWon(Ref<Node> stump) {
    // This side has a victory dance of its own.
    StageBoth(battingTeam.id == "BAN" ? "bat_dance" : "bat_celebrate");
    // The stump becomes a child of his right hand, so it moves with the celebration.
    parts.batsman1->Carry(stump);
}

void BattingController::CutSceneMatchLost() {
    StageBoth("bat_dejected");
}

void BattingController::CutSceneHandShake() {
    StageBoth("bat_hand_shake");
}

void BattingController::CutSceneBatsmanHalfCenturyBegin(int id) {
    const Ref<Batsman> batsman = WithId(id);
    if (!batsman) return;
    batsman->TakeStage("bat_raise");
    // The partner is hidden until the matching end shows him again, so the two calls must come as
    // a pair with the same id.
    PartnerOf(batsman)->SetActive(false);
}

void BattingController::CutSceneBatsmanHalfCenturyEnd(int id) {
    const Ref<Batsman> batsman = WithId(id);
    if (!batsman) return;
    batsman->LeaveStage();
    PartnerOf(batsman)->SetActive(true);
}

void BattingController::CutSceneBatsmanFullCenturyBegin(int id, int clipIndex) {
    const int grandest = std::ssize(HUNDREDS) - 1;
    // With an AI partner it is the last clip, index 2. Otherwise the given index is held within
    // the array: -1 gives 0, 1 stays 1 and 7 gives 2.
    const int index = mode == Mode::AIPartner ? grandest : std::clamp(clipIndex, 0, grandest);
    if (const Ref<Batsman> batsman = WithId(id)) batsman->TakeStage(HUNDREDS[index]);
}

void BattingController::CutSceneBatsmanFullCenturyEnd(int id) {
    if (const Ref<Batsman> batsman = WithId(id)) batsman->LeaveStage();
}

void BattingController::CutSceneStrikerOut() {
    GetStriker()->Act("striker_out");
    GetNonStriker()->Act("bat_gaze");
}

void BattingController::CutSceneStrikerReactingToSledgingBegin() {
    GetStriker()->TakeStage("bat_talk");
}

void BattingController::CutSceneStrikerReactingToSledgingEnd() {
    GetStriker()->LeaveStageForCrease(0);
}

void BattingController::StartDRS() {
    GetStriker()->TakeStage("bat_review_striker_idle");
    GetNonStriker()->TakeStage("bat_review_non_striker_idle");
}

void BattingController::AppealDRS() {
    // StartDRS has already staged him, so this only swaps the clip and leaves his saved pose for
    // StopDRS.
    GetStriker()->Act("bat_review_appeal");
}

void BattingController::StopDRS() {
    // The review staged both men just as the entry does, so the same ending returns them to their
    // saved places.
    CutSceneBatsmenEntryEnd();
}

}  // namespace game
