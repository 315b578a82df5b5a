/*
 * Stages the close-up that reviews a possible edge. CheckShot puts the match's own view away,
 * makes a short-lived copy of the striker and plays his shot on it, while MoveBall places a ball
 * each frame by the shot's contact event and brings up the graph. A timer ends in ReturnCallBack,
 * which destroys the copy and puts the match back. The appeals themselves are passed on to a
 * DRSCutScene on the same node. A slider changes the global time scale, which is reset when the
 * review closes.
 */
#include "game/match/show/cutscenes/ultra_edge_cut_scene.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/figures/jersey_namer.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/bowler.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/look_at.h"
#include "game/match/show/cameras/match_camera.h"
#include "game/match/show/core/staging_table.h"
#include "game/match/show/cutscenes/drs_cut_scene.h"
#include "game/match/show/cutscenes/fielding_poses.h"
#include "game/match/show/hud/game_scene_store_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"
#include "game/records/data/team.h"

namespace game {
namespace {

/// Where the striker stands, facing the bowler.
constexpr Vec3 COPY_PLACE{0, 0, 88.4f};
// The half turn makes the copy's forward axis point back down the pitch, which MoveBall relies on
// for the ball's path.
constexpr Vec3 COPY_ROTATION{0, 180, 0};

/// Where the review films the copy, for a right-hander, and how the ball goes by his bat.
struct Staging {
    Vec3 focusCameraAt{0}, focusCameraLook{0};
    float focusCameraFov = 0;
    Vec3 keyLightAt{0};
    /// In units a second of the shot's own time.
    float ballSpeed = 0, ballShownWithin = 0;
    // The first is an offset from the contact point for a ball that misses; the second is the
    // direction that an edged ball takes.
    Vec3 missedBy{0}, edgedAway{0};
};

Staging ReadStaging(std::string_view text, std::string_view file) {
    StagingTable table(text, file);
    // The direction of the edge is brought to length one, so the ball speed alone sets its pace.
    // The table's triple must not be zero, since that has no direction.
    const Staging staging{.focusCameraAt = table.Triple("focus camera at"),
                          .focusCameraLook = table.Triple("focus camera look"),
                          .focusCameraFov = table.Number("focus camera fov"),
                          .keyLightAt = table.Triple("key light at"),
                          .ballSpeed = table.Number("ball speed"),
                          .ballShownWithin = table.Number("ball shown within"),
                          .missedBy = table.Triple("missed by"),
                          .edgedAway = Normalized(table.Triple("edged away"))};
    table.Done();
    return staging;
}

const Staging& TheStaging() {
    static const Staging staging = ReadTableOnce("tables/edge_review_staging.txt", ReadStaging);
    return staging;
}

using Texts = UltraEdgeBatsman::ShirtTexts;

// Every type listed here needs an entry in FOLDERS as well: RuleFor looks the folder up with at,
// which throws when the key is missing.
const std::map<std::string, UltraEdgeBatsman::ShirtTexts, std::less<>> TEXTS_BY_TEAM_TYPE{
    {"ODI", Texts::MirroredForLeftHand},    {"U19", Texts::MirroredForLeftHand},
    {"TEAMA", Texts::MirroredForLeftHand},  {"DXI", Texts::MirroredForLeftHand},
    {"PLC", Texts::MirroredForLeftHand},    {"PPL", Texts::MirroredForLeftHand},
    {"BSL", Texts::MirroredForLeftHand},    {"APL", Texts::MirroredForLeftHand},
    {"COF", Texts::MirroredForLeftHand},    {"TEST", Texts::Unchanged},
    {"STREET", Texts::MirroredForLeftHand}, {"SCHOOL", Texts::Hidden},
    {"CLUB", Texts::MirroredForLeftHand},   {"STATE", Texts::MirroredForLeftHand},
};

// Several types may share a folder, as U19 and TEAMA do with ODI; the texture name in the rule
// still comes from the type itself.
const std::map<std::string, const char*, std::less<>> FOLDERS{
    {"ODI", GameData::DIR_ODI},   {"U19", GameData::DIR_ODI},       {"TEAMA", GameData::DIR_ODI},
    {"DXI", GameData::DIR_DXI},   {"PLC", GameData::DIR_IPL},       {"PPL", GameData::DIR_PPL},
    {"BSL", GameData::DIR_BSL},   {"APL", GameData::DIR_APL},       {"COF", GameData::DIR_COF},
    {"TEST", GameData::DIR_TEST}, {"STREET", GameData::DIR_STREET}, {"SCHOOL", GameData::DIR_SCHOOL},
    {"CLUB", GameData::DIR_CLUB}, {"STATE", GameData::DIR_STATE},
};

// Just these two spellings count as left-handed; an empty or different style is taken as
// right-handed.
bool IsLeftHanded(const Player& profile) {
    return profile.battingStyle == "LEFT" || profile.battingStyle == "Left";
}

Material& Lettering(const Node& patch) {
    return patch.Get<MeshRenderer>()->material;
}

}  // namespace

// The copy.

const UltraEdgeBatsman::CostumeRule& UltraEdgeBatsman::RuleFor(std::string_view teamType, bool leftHanded) {
    // Built once for every copy, on first use.
    static const auto RULES = [] {
        std::map<std::pair<std::string, bool>, CostumeRule> rules;
        for (const auto& [type, texts] : TEXTS_BY_TEAM_TYPE) {
            for (const bool left : {false, true}) {
                // The key pairs the type with the hand, so the 14 types make 28 rules. Folder and
                // texts are the same for both hands, and only the texture name is asked for by
                // hand.
                rules[{type, left}] = {std::string(GameData::DIR_COSTUMES) + FOLDERS.at(type),
                                       GameData::CostumeName(type, left), texts};
            }
        }
        return rules;
    }();
    // A type without a rule gets empty names and leaves the texts alone. The object is static
    // because the function returns a reference to it.
    static const CostumeRule NONE{"", "", Texts::Unchanged};
    const auto found = RULES.find({std::string(teamType), leftHanded});
    return found == RULES.end() ? NONE : found->second;
}

std::string UltraEdgeBatsman::CostumePath(std::string_view teamType, std::string_view teamId,
                                          bool leftHanded) {
    // The parts join as the folder, the team id, a slash and the texture name. The folder is put
    // in front without a separator, so it has to bring its own.
    const CostumeRule& rule = RuleFor(teamType, leftHanded);
    return rule.folder + std::string(teamId) + "/" + rule.textureName;
}

// Name and number are both bound to the one lettering patch, so hiding or mirroring it affects
// them together.
UltraEdgeBatsman::UltraEdgeBatsman(Ref<Figure> figure)
    : figure(figure), JerseyName(figure->Bone("lettering")), JerseyNum(JerseyName) {}

void UltraEdgeBatsman::SetPlayer(const Player& profile) {
    // The hand has to be known first, because SetCostume picks its rule and the direction of the
    // texts by it.
    IsLeftHand = IsLeftHanded(profile);
    // The copy wears what the striker wears, his side's kit, and is then mirrored as a whole for a
    // left-hander: the texts on his shirt are set by his side's rule.
    figure->SetTeamType(profile.teamType);
    const MatchManager* match = CurrentShow().matchManager.Get();
    // Without a match manager the copy falls back to the user's kit.
    figure->Dress(match ? match->SideKit(TeamRole::Batting) : Kit::OfUser(), Looks::Of(profile));
    // The scale is saved before the figure is set to its hand and put back after, so that the
    // side's rule in SetCostume decides how the texts run.
    const Vec2 letteringScale = Lettering(*JerseyName).uvScale;
    figure->SetLeftHanded(IsLeftHand);
    Lettering(*JerseyName).uvScale = letteringScale;
    // Keeps the picture centred on the patch for either sign of the scale: a scale of 1 gives an
    // offset of 0, and a scale of -1 gives 1, so that u becomes 1 - u.
    Lettering(*JerseyName).uvOffset.x = (1 - letteringScale.x) / 2;
    // A negative x scale mirrors the whole figure. MoveBall takes this scale over for the ball's
    // path.
    node->SetLocalScale({IsLeftHand ? -1 : 1, 1, 1});
    // The costume goes before the lettering: it sets the direction of the texts and may hide them,
    // and SetNameAndJerseyNum depends on both.
    SetCostume(profile.teamType, profile.teamId);
    SetFaceTexture(profile);
    SetNameAndJerseyNum(profile);
}

void UltraEdgeBatsman::SetCostume(std::string_view teamType, std::string_view teamId) {
    // The team id becomes part of a path, so one that holds a slash, a backslash or a dot is not
    // used and the kit stays as it is.
    const CostumeRule& rule = RuleFor(teamType, IsLeftHand);
    // No side's own costume is made for this ground: without one he keeps the kit he wears.
    if (teamId.find_first_of("/\\.") == std::string_view::npos &&
        figure->WearCostume(CostumePath(teamType, teamId, IsLeftHand))) {
        // The props come from the same team folder, and only when the costume itself could be
        // worn, so the two do not mix sides.
        figure->WearProps(rule.folder + std::string(teamId) + "/");
    }
    // The rule for the texts applies even when no costume was found.
    switch (rule.texts) {
        case Texts::Unchanged: break;
        case Texts::MirroredForLeftHand:
            IsLeftHand ? SetLeftHandedJTextsScale() : SetDefaultJTextsScale();
            break;
        case Texts::Hidden: HideJerseyNameAndNumber(); break;
    }
}

/// Faces are painted from a player's looks rather than kept as pictures.
void UltraEdgeBatsman::SetFaceTexture(const Player& profile) {
    figure->WearLooks(Looks::Of(profile));
}

void UltraEdgeBatsman::SetNameAndJerseyNum(const Player& profile) {
    if (!JerseyName) return;
    const auto colour = GameData::JerseyTextColors.find(profile.teamId);
    // The sign of the texture scale tells the namer which way the lettering runs. A team without a
    // colour of its own gets white.
    JerseyName->Require<JerseyNamer>()->UpdateJersey(
        profile.jerseyName, std::to_string(profile.jerseyNum), Lettering(*JerseyName).uvScale.x >= 0,
        colour == GameData::JerseyTextColors.end() ? colors::WHITE : colour->second);
    // Asks the flag rather than just switching the patch on, so texts that the costume's rule has
    // hidden stay hidden.
    JerseyName->SetActive(!textsHidden);
}

void UltraEdgeBatsman::SetLeftHandedJTextsScale() {
    if (JerseyName) JerseyName->Require<JerseyNamer>()->SetRightHanded(false);
}

void UltraEdgeBatsman::SetDefaultJTextsScale() {
    if (JerseyName) JerseyName->Require<JerseyNamer>()->SetRightHanded(true);
}

void UltraEdgeBatsman::HideJerseyNameAndNumber() {
    // The flag is needed as well as the switch, because SetPlayer writes the name after the
    // costume and sets the patch's state again.
    textsHidden = true;
    if (JerseyName) JerseyName->SetActive(false);
}

void UltraEdgeBatsman::SetProps(const Batsman& striker) {
    figure->WearBat(striker.GetCurrentBatTexture());
}

void UltraEdgeBatsman::SetBallTexture(TexturePtr texture) {
    if (!ballObject || !texture) return;
    // Every material of that name gets the match ball's texture; with no ball or no texture the
    // model keeps its own look.
    for (Material* material : FindMaterials(*ballObject, "Ball")) material->texture = texture;
}

// The speed slider.

void UltraEdgeController::Init() {
    // The slider's speed is taken over before the shot starts.
    ChangeTimeScale();
    if (BatsmanAnimator && !shotAnimStr.empty()) BatsmanAnimator->Play(shotAnimStr, 0);
}

void UltraEdgeController::ChangeTimeScale() {
    if (!pbtimeScale) return;
    timeScale = pbtimeScale->Value();
    // This is the scale of the whole game's time, not just of the copy, so PrepareSceneForGamePlay
    // has to set it back.
    Time::SetScale(timeScale);
}

void UltraEdgeController::ToggleSpeed() {
    if (!BatsmanAnimator) return;
    // Switches between forward and backward play. Any speed other than 1 becomes 1 first, so from
    // 0.5 it takes two calls to go backward.
    BatsmanAnimator->speed = BatsmanAnimator->speed == 1 ? -1 : 1;
}

// The review.

Ref<UltraEdgeCutScene> UltraEdgeCutScene::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("UltraEdgeCutScene");
    const Ref<UltraEdgeCutScene> review = node->Add<UltraEdgeCutScene>();
    review->appeal = node->Add<DRSCutScene>();

    const Ref<Node> set = review->ultraEdgeContents = node->AddChild("UltraEdgeContents");
    // The cameras and the light stay off with their parent until PrepareSceneForUltraEdge switches
    // it on.
    set->SetActive(false);
    const auto focusCam = [&](std::string name, float side) {
        const Ref<Node> at = set->AddChild(std::move(name));
        at->SetActive(false);
        const Ref<MatchCamera> camera = at->Add<MatchCamera>(AddGroundCamera(*at, MATCH_CAMERA_DEPTH + 1));
        // Both the camera's place and its target are mirrored in x, so a left-hander is filmed as
        // the mirror image of a right-hander: a place at x = 3 becomes x = -3.
        const Vec3 mirror{side, 1, 1};
        const Staging& staging = TheStaging();
        camera->LookAt(staging.focusCameraAt * mirror, staging.focusCameraLook * mirror,
                       staging.focusCameraFov);
        return camera;
    };
    review->rightFocusCam = focusCam("RightFocusCam", 1);
    review->leftFocusCam = focusCam("LeftFocusCam", -1);
    const Ref<Node> light = set->AddChild("KeyLight", TheStaging().keyLightAt);
    review->keyLight = light->Add<Light>();
    light->Add<LookAtX>();

    review->ui = LoadLayout("match/ultra_edge")->Find("ultraEdge");
    review->ui->SetActive(false);
    review->snicko = review->ui->Find("snicko");
    review->outSnicko = review->snicko->Find("out");
    review->notoutSnicko = review->snicko->Find("notOut");
    review->speedController = review->ui->Add<UltraEdgeController>();
    const Ref<Slider> slider = review->speedController->pbtimeScale =
        review->ui->Find<Slider>("speed/slider");
    slider->SetRange(SPEED_MIN, SPEED_MAX);
    // The first value is set before the handler is added below, so it does not count as a speed
    // that the user chose.
    slider->SetValue(SPEED_MAX);
    slider->changed.Add(review.Get(), [review = review.Get()](float) {
        // Marks that the time scale was touched, which tells the end of the review to restore it.
        review->speedChosen = true;
        review->speedController->ChangeTimeScale();
    });
    return review;
}

void UltraEdgeCutScene::StartScene() {
    appeal->StartScene();
    // Nothing is for sale during a review; the next ball's readying shows the kit button again.
    scene.storeManager->EnableBatKitButton(false);
}

void UltraEdgeCutScene::BatsmenDRS() {
    appeal->BatsmenDRS();
}

void UltraEdgeCutScene::FieldersDRS() {
    appeal->FieldersDRS();
}

void UltraEdgeCutScene::BatsmenDRSAppeal(APPEAL_CALLBACK callback) {
    appeal->BatsmenDRSAppeal(std::move(callback));
}

void UltraEdgeCutScene::FieldersDRSAppeal(APPEAL_CALLBACK callback) {
    appeal->FieldersDRSAppeal(std::move(callback));
}

void UltraEdgeCutScene::StopScene() {
    appeal->StopScene();
}

// Starts a review and returns at once; the timer at the end closes it. It needs a striker, a
// bowler, a keeper and a ball in the match, since it uses them without a test.
void UltraEdgeCutScene::CheckShot(bool isThirdUmpireDecisionOut, const Player& profile,
                                  std::string animationName) {
    // A review that is still showing gives way to the new one.
    if (startChecking) {
        // The old timer is cancelled before the review is closed by hand; left running, it would
        // cut the new one short.
        CancelInvoke(&UltraEdgeCutScene::ReturnCallBack);
        ReturnCallBack();
    }
    shotAnimName = std::move(animationName);
    isOut = isThirdUmpireDecisionOut;
    startChecking = true;
    graphShown = false;
    const bool isLeftHand = IsLeftHanded(profile);
    // The match view is put away before the copy appears, and the keeper's rotation is saved on
    // the way.
    PrepareSceneForUltraEdge(isLeftHand);

    const Ref<Figure> figure = Figure::Create(scene.gameScene, Figure::Outfit::Batsman, "UltraEdgeBatsman");
    figure->node->tag = ULTRA_EDGE_BATSMAN_TAG;
    figure->node->SetPose(COPY_PLACE, COPY_ROTATION);
    UEBatsman = figure->node->Add<UltraEdgeBatsman>(figure);
    UEBatsman->ballObject = Instantiate("grounds/ball", figure->node);
    UEBatsman->ballObject->name = ULTRA_EDGE_BALL;
    // The ball stays hidden until MoveBall finds that it is close enough to the bat.
    UEBatsman->ballObject->SetActive(false);
    UEBatsman->SetPlayer(profile);
    UEBatsman->SetProps(*scene.battingController->GetStriker());
    UEBatsman->SetBallTexture(scene.ball->GetCurrentBallTexture());
    // The pose is taken once, before the shot plays, so the ball's path does not shift if the clip
    // moves the figure. It has to follow SetPlayer, which sets the mirrored scale.
    copyPosition = figure->node->Position();
    copyRotation = figure->node->Rotation();
    copyScale = figure->node->LocalScale();

    isLeftHand ? ShowLeftFocusCam() : ShowRightFocusCam();

    anim = figure->animator;
    anim->speed = CLOSE_UP_SHOT_SPEED;
    // If the figure lacks this clip, MoveBall sees another name playing, keeps the ball hidden and
    // does not bring up the graph; the timer still ends the review.
    if (anim->HasClip(shotAnimName)) anim->Play(shotAnimName, 0);
    Invoke(&UltraEdgeCutScene::ReturnCallBack, THIRDUMPIRE_CALLBACK_INVOKE_TIME);
}

void UltraEdgeCutScene::PrepareSceneForUltraEdge(bool isLeftHand) {
    const Ref<Fielder> keeper = scene.fielderController->GetKeeper();
    // Saved before the keeper is posed, since PrepareSceneForGamePlay turns him back to it.
    keeperRotation = keeper->node->Rotation();
    FieldingPoses(*scene.fielderController)
        .CutSceneKeeperUltraEdge(isLeftHand, scene.bowlingController->GetBowler()->IsSpinBowler());
    // The keeper's eyes follow the ball past the bat.
    keeperWatch = keeper->node->Get<LookAtY>();
    // The watcher is added once and then reused by later reviews, which only switch it on and off.
    if (!keeperWatch) keeperWatch = keeper->node->Add<LookAtY>();
    keeperWatch->SetEnabled(true);

    scene.battingController->Enable(false);
    scene.cameraManager->node->SetActive(false);
    scene.storeManager->EnableBatKitButton(false);
    scene.ball->Enable(false);
    // The ground's own light, from the camera's side.
    if (const Ref<Light> sun = FindOfType<Light>(); sun && sun != keyLight)
        keyLight->lighting = sun->lighting;
    ultraEdgeContents->SetActive(true);
    ui->SetActive(true);
    // The graph stays hidden until the contact, so it does not give the answer away before the
    // ball reaches the bat.
    snicko->SetActive(false);
}

void UltraEdgeCutScene::ShowSnickOut() {
    outSnicko->SetActive(true);
    notoutSnicko->SetActive(false);
}

void UltraEdgeCutScene::ShowSnickNotOut() {
    outSnicko->SetActive(false);
    notoutSnicko->SetActive(true);
}

void UltraEdgeCutScene::ShowLeftFocusCam() {
    leftFocusCam->Enable(true);
    rightFocusCam->Enable(false);
}

void UltraEdgeCutScene::ShowRightFocusCam() {
    rightFocusCam->Enable(true);
    leftFocusCam->Enable(false);
}

void UltraEdgeCutScene::OnUpdate() {
    // Between reviews there is no copy, and MoveBall uses the copy and its animator without a test
    // of its own.
    if (!startChecking || !UEBatsman) return;
    MoveBall();
}

/// The ball comes down the pitch to the bat as the shot meets it, and goes on to the keeper: off the edge
/// when the third umpire heard one, past the bat when he did not. The graph comes with the contact.
void UltraEdgeCutScene::MoveBall() {
    const AnimationClip* clip = anim->Clip();
    const AnimationEvent* contact = clip ? clip->FindEvent(Figure::CONTACT_EVENT) : nullptr;
    Node& ball = *UEBatsman->ballObject;
    // Without a contact event, or once another clip plays, there is no moment to measure the
    // ball's path from, so it is hidden.
    if (!contact || anim->CurrentClip() != shotAnimName) {
        ball.SetActive(false);
        return;
    }
    // Negative before the contact and positive after it. Because it comes from the clip's own
    // time, the ball slows down, stops or runs back together with the shot.
    const float fromContact = anim->ClipTime() - contact->time;
    // The flag lets the graph come up once for each review, even if the clip passes the contact
    // again.
    if (fromContact >= 0 && !graphShown) {
        graphShown = true;
        isOut ? ShowSnickOut() : ShowSnickNotOut();
        snicko->SetActive(true);
    }
    const Staging& staging = TheStaging();
    // An edged ball goes through the contact point itself; a missed one passes it by the table's
    // offset.
    const Vec3 strike = contact->point + (isOut ? Vec3(0) : staging.missedBy);
    // Both branches meet at the strike point, so the path has no jump. At a speed of 20, the ball
    // is 2 units in front of it 0.1 seconds before the contact, and 2 units beyond it 0.1 seconds
    // after.
    const Vec3 local = fromContact < 0 ? strike + AXIS_FORWARD * (-fromContact * staging.ballSpeed)
                                       : strike + (isOut ? staging.edgedAway : -AXIS_FORWARD) *
                                                      (fromContact * staging.ballSpeed);
    // The distance is measured both ways, so the ball appears shortly before the bat and vanishes
    // as far beyond it.
    ball.SetActive(glm::length(local - strike) < staging.ballShownWithin);
    // Scale, rotation and position turn the local point into a world one. For a left-hander the
    // scale's x is -1, so a local x of 0.2 becomes -0.2 before the rotation, and the path is
    // mirrored with the figure.
    ball.SetPosition(copyPosition + copyRotation * (copyScale * local));
}

void UltraEdgeCutScene::ReturnCallBack() {
    // Cleared first, so that OnUpdate leaves the ball alone. The animator belongs to the destroyed
    // figure, which is why its reference is dropped too.
    startChecking = false;
    if (UEBatsman) UEBatsman->node->Destroy();
    UEBatsman = nullptr;
    anim = nullptr;
    PrepareSceneForGamePlay();
}

void UltraEdgeCutScene::PrepareSceneForGamePlay() {
    scene.battingController->Enable(true);
    scene.cameraManager->node->SetActive(true);
    scene.ball->Enable(true);
    ultraEdgeContents->SetActive(false);
    ui->SetActive(false);
    // The watcher is switched off before the keeper is turned back, or it could turn him after the
    // ball again.
    if (keeperWatch) keeperWatch->SetEnabled(false);
    if (const Ref<Fielder> keeper = scene.fielderController->GetKeeper())
        keeper->node->SetRotation(keeperRotation);
    // The speed chosen on the slider is for the close-up only.
    if (speedChosen) {
        // Moving the slider back can run its handler, which sets the flag and the time scale. Both
        // are therefore put right after it, with the default scale last.
        speedController->pbtimeScale->SetValue(SPEED_MAX);
        speedChosen = false;
        Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    }
}

}  // namespace game
