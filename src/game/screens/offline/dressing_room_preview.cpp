#include "game/screens/offline/dressing_room_preview.h"

#include "engine/animation/animator.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"
#include "game/match/play/figures/figure.h"
#include "game/records/data/look_tables.h"
#include "game/screens/shell/window_stage.h"

namespace game {
namespace {

constexpr int STAGE_LAYER = 21;
constexpr float FIELD_OF_VIEW = 24;
constexpr float CAMERA_HEIGHT = 9.6f;
constexpr float CAMERA_DISTANCE = 54;
/// He stands with his back three-quarters to the camera, so that his shirt's name and number show.
constexpr float FACING = 30;
constexpr const char* BOWLER_IDLE = "ui_idle_fast";

/// From the root down to the node.
std::vector<const Node*> Lineage(const Node* node) {
    std::vector<const Node*> line;
    for (; node; node = node->Parent().Get()) line.insert(line.begin(), node);
    return line;
}

/// What lies under the window's middle is drawn before it, or is the window, inside it or around it: no
/// later part of its layout, such as a pop-up's dim, stands over it.
bool IsOnTop(Widget& window) {
    const Widget* top = PointerRouter::HitTest(Canvas::FromPixel(window.ScreenRect().Center()));
    if (!top) return true;
    const std::vector<const Node*> mine = Lineage(window.node), theirs = Lineage(top->node);
    size_t shared = 0;
    while (shared < mine.size() && shared < theirs.size() && mine[shared] == theirs[shared]) ++shared;
    // In another layout, or on one line with the window.
    if (shared == 0 || shared == mine.size() || shared == theirs.size()) return true;
    for (const std::unique_ptr<Node>& child : mine[shared - 1]->ChildNodes()) {
        if (child.get() == theirs[shared]) return true;
        if (child.get() == mine[shared]) return false;
    }
    return true;
}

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
    camera = AddWindowCamera(*stage, *node, STAGE_LAYER, FIELD_OF_VIEW);
    camera->node->SetLocalPosition({0, CAMERA_HEIGHT, -CAMERA_DISTANCE});
    stage->SetLayerRecursively(STAGE_LAYER);
    // The player may be chosen while the room is still hidden; its camera would draw him over the squad.
    stage->SetActive(node->IsActive());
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
    // His side's kit, whose lettering takes the side's own colour.
    figure.Dress({.team = player.teamId}, Looks::Of(player));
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
    FitToWindow(*camera, *window);
    // Drawn after the whole layout, he would stand in front of a pop-up that opens over the room.
    camera->SetEnabled(IsOnTop(*window));
}

}  // namespace game
