#include "game/screens/offline/dressing_room_preview.h"

#include "engine/animation/animator.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "game/match/presentation/figure.h"
#include "game/records/data/look_tables.h"

namespace game {
namespace {

constexpr int STAGE_LAYER = 21;
constexpr float FIELD_OF_VIEW = 24;
constexpr float CAMERA_HEIGHT = 9.6f;
constexpr float CAMERA_DISTANCE = 54;
/// He stands with his back three-quarters to the camera, so that his shirt's name and number show.
constexpr float FACING = 30;
constexpr const char* BOWLER_IDLE = "ui_idle_fast";

}  // namespace

REGISTER_CONTROLLER(DressingRoomPreview);

void DressingRoomPreview::OnCreate() {
    Build();
}

// The player is shown before the panel opens, and a component under a hidden panel is not created yet.
void DressingRoomPreview::Build() {
    if (stage) return;
    stage = Node::Create("DressingRoom");
    batsman = Figure::Create(stage, Figure::Outfit::Batsman, "Batsman");
    bowler = Figure::Create(stage, Figure::Outfit::Fielder, "Bowler");
    for (const Ref<Figure>& figure : {batsman, bowler}) figure->node->SetLocalRotation(Euler(0, FACING, 0));
    bowler->node->SetActive(false);
    camera = stage->AddChild("Camera")->Add<Camera>();
    camera->clear = Camera::Clear::DepthOnly;
    camera->depth = node->GetInParent<Canvas>()->order + 1;
    camera->layerMask = 1u << STAGE_LAYER;
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->node->SetLocalPosition({0, CAMERA_HEIGHT, -CAMERA_DISTANCE});
    stage->SetLayerRecursively(STAGE_LAYER);
}

void DressingRoomPreview::OnEnable() {
    Build();
    stage->SetActive(true);
}

void DressingRoomPreview::OnDisable() {
    if (stage) stage->SetActive(false);
}

void DressingRoomPreview::OnDestroy() {
    if (stage) stage->Destroy();
}

bool DressingRoomPreview::ShowsBatsman() const {
    return batsman && batsman->node->IsActiveSelf();
}

void DressingRoomPreview::Show(const Player& player) {
    Build();
    const bool asBatsman = player.battingSkill >= SPECIALIST_SKILL;
    batsman->node->SetActive(asBatsman);
    bowler->node->SetActive(!asBatsman);
    Figure& figure = asBatsman ? *batsman : *bowler;
    figure.Dress({}, Looks::Of(player));
    figure.SetTeamType(player.teamType);
    // Only a batsman's stance shows his hand; a mirrored bowler would read his shirt backwards.
    const bool leftHanded = asBatsman && player.battingStyle == "Left";
    figure.SetLeftHanded(leftHanded);
    const std::string folder = GameData::CostumeFolder(player.teamType) + player.teamId + "/";
    if (figure.WearCostume(folder + GameData::CostumeName(player.teamType, leftHanded)))
        figure.WearProps(folder);
    if (!asBatsman) figure.animator->Play(BOWLER_IDLE);
    lettered = player.teamType != "TEST";
    Letter(player.jerseyName, player.jerseyNum);
    stage->SetLayerRecursively(STAGE_LAYER);
}

void DressingRoomPreview::Letter(std::string_view name, int number) {
    if (lettered && batsman) (ShowsBatsman() ? *batsman : *bowler).SetNameAndNumber(name, number);
}

void DressingRoomPreview::OnLateUpdate() {
    if (!camera) return;
    const Rect pixels = window->ScreenRect();
    camera->viewport = {pixels.min / Application::screenSize, pixels.max / Application::screenSize};
}

}  // namespace game
