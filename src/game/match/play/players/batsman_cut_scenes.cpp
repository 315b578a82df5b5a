// Lending a batsman to a cut scene or a review, and getting him back as he was.
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/batting_side.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

/// Which of two clips the first and the second batsman play; nothing for anyone else.
const std::string* ForIndex(int index, const std::string& first, const std::string& second) {
    // Index 0 or 3, for instance, gives null, and the callers then leave him as he is. The result
    // points at the caller's own string, so pass strings that outlive its use, never temporaries.
    return index == 1 ? &first : index == 2 ? &second : nullptr;
}

}  // namespace

// Any clip played this way ends a run or an out: he is Idle afterwards, and nothing here brings
// the earlier state back. The speed is reset because a shot may have changed it.
void Batsman::Act(std::string_view clip) {
    currentState = State::Idle;
    animator->speed = 1;
    animator->Play(clip);
}

void Batsman::TakeStage(std::string_view clip) {
    // Only the first scene in a row saves his pose. If a hand shake follows an entry with no stop
    // between, he is already at the stage, and saving again would lose his place on the field.
    if (!std::exchange(isOnStage, true)) {
        beforeCutScenePosition = node->Position();
        beforeCutSceneRotation = node->Rotation();
        beforeCutSceneScale = node->LocalScale();
        beforeCutSceneIsLeftHand = isLeftHand;
    }
    // Local values put him at his parent's origin, while the position and rotation saved above are
    // in world space, so RestorePose must write them back with the world setters.
    node->SetLocalPosition(Vec3(0));
    node->SetLocalRotation(NO_ROTATION);
    node->SetLocalScale(Vec3(1));
    isLeftHand = false;
    SetCostume();
    Act(clip);
}

void Batsman::RestorePose() {
    // A stop with no start, or a second stop, changes nothing here, so an old saved pose is never
    // applied twice. The callers still start their closing clip.
    if (!std::exchange(isOnStage, false)) return;
    node->SetPosition(beforeCutScenePosition);
    node->SetRotation(beforeCutSceneRotation);
    node->SetLocalScale(beforeCutSceneScale);
    isLeftHand = beforeCutSceneIsLeftHand;
    SetCostume();
}

void Batsman::LeaveStage() {
    RestorePose();
    animator->Play(clips.standIdleAnimationStr);
}

void Batsman::LeaveStageForCrease(float fadeTime) {
    RestorePose();
    animator->CrossFade(WaitingClip(), fadeTime);
}

void Batsman::Carry(Ref<Node> prop) {
    // The parent comes first, since the zero offsets below are measured from the hand.
    prop->SetParent(figure->RightHand());
    prop->SetLocalPosition(Vec3(0));
    prop->SetLocalRotation(NO_ROTATION);
}

void Batsman::CutSceneBatsmenEntryStart(int index) {
    if (const std::string* clip =
            ForIndex(index, clips.batsman_1_EntryAnimationStr, clips.batsman_2_EntryAnimationStr))
        TakeStage(*clip);
}

void Batsman::StandAside(float x) {
    // TakeStage zeroes the offset, so call this after it.
    if (isOnStage) node->SetLocalPosition({x, 0, 0});
}

void Batsman::CutSceneBatsmenExitNeutralStart(int index) {
    base::LogInfo("Index: {}", index);
    static const std::string LEAVE_STRIKER = "leavestriker";
    static const std::string LEAVE_NON_STRIKER = "leavenonstriker";
    if (const std::string* clip = ForIndex(index, LEAVE_STRIKER, LEAVE_NON_STRIKER)) TakeStage(*clip);
}

void Batsman::CutSceneBatsmanExitStart(BatsmanMood mood) {
    switch (mood) {
        case BatsmanMood::Shame: TakeStage(clips.batsmanExitShameAnimationsStr); break;
        case BatsmanMood::Frustrated: TakeStage(clips.batsmanExitFrustrationAnimationsStr); break;
        case BatsmanMood::Proud: TakeStage(clips.batsmanExitProudAnimationsStr); break;
    }
}

void Batsman::CutSceneBatsmanEnterStart() {
    TakeStage(Random().Pick(clips.batsmanEnterAnimationsStr));
}

void Batsman::CutSceneRetireBatsmanEnterStart() {
    TakeStage(Random().Pick(clips.batsmanRetireEnterAnimationsStr));
}

void Batsman::CutSceneNonRetireBatsmanEnterStart() {
    TakeStage(Random().Pick(clips.batsmanNonRetireEnterAnimationsStr));
}

void Batsman::CutSceneStrikerRelaxingStart() {
    // He relaxes where he stands: no pose is saved, so the matching stop has none to restore.
    Act(Random().Pick(clips.batsmanRelaxingAnimationsStr));
}

void Batsman::CutSceneMatchWon(int index, Ref<Node> stump, int celebration) {
    const std::string* clip = nullptr;
    if (celebration == BattingSide::BATTING_TEAM_NAGIN_CELEBRATION) {
        clip = ForIndex(index, clips.batsman_1_Exit_NaginMatchWon_AnimationStr,
                        clips.batsman_2_Exit_NaginMatchWon_AnimationStr);
    } else if (celebration == BattingSide::BATTING_TEAM_COMMON_CELEBRATION) {
        clip = ForIndex(index, clips.batsman_1_Exit_MatchWon_AnimationStr,
                        clips.batsman_2_Exit_MatchWon_AnimationStr);
    }
    // An unknown celebration or index ends here, before he or the stump is moved.
    if (!clip) return;
    TakeStage(*clip);
    if (index == 1) Carry(stump);
}

void Batsman::CutSceneMatchLost(int index) {
    if (const std::string* clip = ForIndex(index, clips.batsman_1_Exit_MatchLost_AnimationStr,
                                           clips.batsman_2_Exit_MatchLost_AnimationStr))
        TakeStage(*clip);
}

void Batsman::CutSceneHandShake(int index) {
    if (const std::string* clip =
            ForIndex(index, clips.batsman_1_HandShake_AnimationStr, clips.batsman_2_HandShake_AnimationStr))
        TakeStage(*clip);
}

void Batsman::CutSceneStrikerFullCenturyStart(int clipIndex) {
    const std::vector<std::string>& hundreds = clips.striker_FullCentury_AnimationStr;
    const int grandest = std::ssize(hundreds) - 1;
    const bool isCareer = Preferences::GetInt(GameData::PREFS_MATCH_FORMAT) == GameData::MY_CAREER_MATCH;
    // With three clips grandest is 2, so a clipIndex of 5 plays the last and -1 the first. The
    // list must hold at least one clip, or the clamp's bounds would cross.
    TakeStage(hundreds[isCareer ? grandest : std::clamp(clipIndex, 0, grandest)]);
}

/// A review stands him at the stage as he is: it does not change his hand.
void Batsman::StartDRS() {
    // The review keeps its own flag and pose, apart from the cut scene's, so the two can nest. The
    // inner one must end first: a review begun on the stage saves the stage pose, and StopDRS
    // after LeaveStage would put him back there.
    if (!std::exchange(isInReview, true)) {
        beforeDRSPosition = node->Position();
        beforeDRSRotation = node->Rotation();
        beforeDRSScale = node->LocalScale();
    }
    node->SetLocalPosition(Vec3(0));
    node->SetLocalRotation(NO_ROTATION);
    node->SetLocalScale(Vec3(1));
    Act(isNonStriker ? clips.drsNonStrikerIdleAnimationStr : clips.drsStrikerIdleAnimationStr);
}

void Batsman::AppealDRS() {
    if (IsStriker()) Act(clips.drsStrikerAppealAnimationStr);
}

void Batsman::StopDRS() {
    // Only the pose is restored: the review clip runs on until another is played.
    if (!std::exchange(isInReview, false)) return;
    node->SetPosition(beforeDRSPosition);
    node->SetRotation(beforeDRSRotation);
    node->SetLocalScale(beforeDRSScale);
}

}  // namespace game
