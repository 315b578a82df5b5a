// What the two batsmen do in each cut scene: each hook hands the scene to the batsman it concerns.
#include "game/match/play/players/batsman.h"
#include "game/match/play/sides/batting/batting_controller.h"

namespace game {
namespace {

constexpr float AFTER_TALK_FADE_TIME = 0.05f;
constexpr float AFTER_WALK_FADE_TIME = 0.25f;
/// The pair's clips play on the spot at the stage: side by side this far apart, not one inside the other.
constexpr float PAIR_GAP = 9;

}  // namespace

// The halves are float, so batsman1 goes to -4.5 and batsman2 to 4.5, which makes the full gap of
// 9. Each scene that uses this starts its clips first and moves the pair afterwards.
void BattingController::StandPairApart() const {
    parts.batsman1->StandAside(-PAIR_GAP / 2);
    parts.batsman2->StandAside(PAIR_GAP / 2);
}

// The non-striker's id is never compared: an id that belongs to neither man also answers the
// non-striker, so the hooks built on this always act on someone. The half and full century hooks
// use WithId instead and do nothing when it finds no one.
Ref<Batsman> BattingController::WithIdOrNonStriker(int id) const {
    return GetStriker()->Id() == id ? GetStriker() : GetNonStriker();
}

// The numbers 1 and 2 tell each man which half of a paired scene he plays. They follow batsman1
// and batsman2, not who is on strike, so a man keeps his number when the strike changes.
void BattingController::CutSceneBatsmenEntryBegin() {
    parts.batsman1->CutSceneBatsmenEntryStart(1);
    parts.batsman2->CutSceneBatsmenEntryStart(2);
    StandPairApart();
}

void BattingController::CutSceneBatsmenEntryEnd() {
    for (const Ref<Batsman>& batsman : Pair()) batsman->CutSceneBatsmenEntryStop();
}

// The partner is derived from the man found, not from the id. With an id that matches nobody, the
// non-striker walks off and the striker stands idle, so the two never get the same role.
void BattingController::CutSceneBatsmanExitBegin(int id, BatsmanMood mood) {
    const Ref<Batsman> batsman = WithIdOrNonStriker(id);
    batsman->CutSceneBatsmanExitStart(mood);
    PartnerOf(batsman)->CutSceneIdle();
}

// Only the man who left is stopped; the idle clip given to his partner at the start is not touched
// here.
void BattingController::CutSceneBatsmanExitEnd(int id) {
    WithIdOrNonStriker(id)->CutSceneBatsmanExitStop();
}

// Same split as the ordinary exit, one man walking and the other idle, but this walk takes no
// mood.
void BattingController::CutSceneRetireBatsmanExitBegin(int id) {
    const Ref<Batsman> batsman = WithIdOrNonStriker(id);
    batsman->CutSceneRetireBatsmanExitStart();
    PartnerOf(batsman)->CutSceneIdle();
}

// The partner gets no instruction here, unlike in the exits, so he stays in whatever he was doing.
void BattingController::CutSceneBatsmanEnterBegin(int id) {
    WithIdOrNonStriker(id)->CutSceneBatsmanEnterStart();
}

void BattingController::CutSceneBatsmanEnterEnd(int id) {
    WithIdOrNonStriker(id)->CutSceneBatsmanEnterStop();
}

void BattingController::CutSceneRetireBatsmanEnterBegin(int id) {
    WithIdOrNonStriker(id)->CutSceneRetireBatsmanEnterStart();
}

void BattingController::CutSceneRetireBatsmanEnterEnd(int id) {
    WithIdOrNonStriker(id)->CutSceneRetireBatsmanEnterStop();
}

// One man starts a clip, yet both are moved, because the gap is set for the pair as a whole.
void BattingController::CutSceneNonRetireBatsmanEnterBegin(int id) {
    WithIdOrNonStriker(id)->CutSceneNonRetireBatsmanEnterStart();
    StandPairApart();
}

// The striker is looked up again when the scene ends, so the strike must not change between the
// two calls, or the stop would reach the other man. The sledging reaction below follows the same
// rule.
void BattingController::CutSceneStrikerRelaxingBegin() {
    GetStriker()->CutSceneStrikerRelaxingStart();
}

void BattingController::CutSceneStrikerRelaxingEnd() {
    GetStriker()->CutSceneStrikerRelaxingStop();
}

// Roles here go by strike, not by batsman1 and batsman2: each man has his own clip, and the end
// hook must find the same striker to stop the right one.
void BattingController::CutSceneBatsmenDiscussionBegin() {
    GetStriker()->CutSceneBatsmenDiscussionStrikerAnimationStart();
    GetNonStriker()->CutSceneBatsmenDiscussionNonStrikerAnimationStart();
}

void BattingController::CutSceneBatsmenDiscussionEnd() {
    GetStriker()->CutSceneBatsmenDiscussionStrikerAnimationStop(AFTER_TALK_FADE_TIME);
    GetNonStriker()->CutSceneBatsmenDiscussionNonStrikerAnimationStop(AFTER_TALK_FADE_TIME);
}

void BattingController::CutSceneBatsmenExitNeutralBegin() {
    parts.batsman1->CutSceneBatsmenExitNeutralStart(1);
    parts.batsman2->CutSceneBatsmenExitNeutralStart(2);
    StandPairApart();
}

void BattingController::CutSceneBatsmenExitNeutralEnd() {
    for (const Ref<Batsman>& batsman : Pair()) batsman->CutSceneBatsmenExitNeutralStop(AFTER_WALK_FADE_TIME);
}

void BattingController::CutSceneMatchWon(Ref<Node> stump) {
    // The choice is made once from the batting team's id and passed to both men, so the pair
    // always celebrates in the same style.
    const int celebration =
        battingTeam.id == "BAN" ? BATTING_TEAM_NAGIN_CELEBRATION : BATTING_TEAM_COMMON_CELEBRATION;
    parts.batsman1->CutSceneMatchWon(1, stump, celebration);
    parts.batsman2->CutSceneMatchWon(2, stump, celebration);
    StandPairApart();
}

void BattingController::CutSceneMatchLost() {
    parts.batsman1->CutSceneMatchLost(1);
    parts.batsman2->CutSceneMatchLost(2);
    StandPairApart();
}

void BattingController::CutSceneHandShake() {
    parts.batsman1->CutSceneHandShake(1);
    parts.batsman2->CutSceneHandShake(2);
    StandPairApart();
}

// The partner is hidden for the length of this scene. The end hook must follow with the same id,
// since that is what shows him again. An unknown id changes nothing in either hook.
void BattingController::CutSceneBatsmanHalfCenturyBegin(int id) {
    const Ref<Batsman> batsman = WithId(id);
    if (!batsman) return;
    batsman->CutSceneBatsmanHalfCenturyStart();
    PartnerOf(batsman)->SetActive(false);
}

void BattingController::CutSceneBatsmanHalfCenturyEnd(int id) {
    const Ref<Batsman> batsman = WithId(id);
    if (!batsman) return;
    batsman->CutSceneBatsmanHalfCenturyStop();
    PartnerOf(batsman)->SetActive(true);
}

// Unlike the half century, this leaves the partner visible, so its end has nobody to bring back.
void BattingController::CutSceneBatsmanFullCenturyBegin(int id, int clipIndex) {
    if (const Ref<Batsman> batsman = WithId(id)) batsman->CutSceneStrikerFullCenturyStart(clipIndex);
}

void BattingController::CutSceneBatsmanFullCenturyEnd(int id) {
    if (const Ref<Batsman> batsman = WithId(id)) batsman->CutSceneBatsmanFullCenturyStop();
}

void BattingController::CutSceneStrikerOut() {
    GetStriker()->CutSceneStrikerOutBegin();
    GetNonStriker()->CutSceneBatsmanGaze();
}

void BattingController::BallHitStumpReaction() {
    GetStriker()->BowledReaction();
}

void BattingController::CutSceneStrikerReactingToSledgingBegin() {
    GetStriker()->CutSceneStrikerReactingToSledgingBegin();
}

void BattingController::CutSceneStrikerReactingToSledgingEnd() {
    GetStriker()->CutSceneStrikerReactingToSledgingEnd();
}

void BattingController::StartDRS() {
    for (const Ref<Batsman>& batsman : Pair()) batsman->StartDRS();
}

void BattingController::AppealDRS() {
    for (const Ref<Batsman>& batsman : Pair()) batsman->AppealDRS();
}

/// Also the way back from the scenes at the end of a match, which have no end of their own.
void BattingController::StopDRS() {
    // Both stops go to both men whatever scene was running, so this one call covers a review as
    // well as an end-of-match scene.
    for (const Ref<Batsman>& batsman : Pair()) {
        batsman->StopDRS();
        batsman->CutSceneBatsmenEntryStop();
    }
}

}  // namespace game
