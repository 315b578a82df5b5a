#include "game/match/show/duel/versus_stage.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

namespace game {
namespace {

constexpr int LAYER = 29;
/// Beyond the far plane of every camera in the stadium.
constexpr Vec3 OFF_THE_GROUND{0, 0, -9000};

constexpr float FIELD_OF_VIEW = 20;
constexpr Vec3 STANDING_CAMERA{0, 6.2f, -92};
constexpr float STANDING_HALF_GAP = 13.2f;
/// Where the figures stand, the view is 39.2 high (32.4 when standing). A bat raised at arm's length reaches
/// 28.2 above the ground, and the camera's height puts the ground 23% of the way up the screen: the bat's
/// blade ends 56 units under the top edge, and the knees show above the result's panels.
constexpr float CELEBRATING_SCALE = 39.2f / 32.44f;
constexpr Vec3 CELEBRATING_CAMERA{0, 10.58f, STANDING_CAMERA.z* CELEBRATING_SCALE};
constexpr float INWARD_TURN = 12;

constexpr float ENTRY_SCALE = 0.6f;
constexpr float ENTRY_TIME = 0.35f;

}  // namespace

Ref<VersusStage> VersusStage::Create(int cameraDepth, Framing framing) {
    const Ref<Node> root = Node::Create("VersusStage", OFF_THE_GROUND);
    root->layer = LAYER;
    const bool isCelebrating = framing == Framing::Celebrating;
    const Ref<Camera> camera =
        root->AddChild("Camera", isCelebrating ? CELEBRATING_CAMERA : STANDING_CAMERA)->Add<Camera>();
    camera->clear = Camera::Clear::DepthOnly;
    camera->depth = cameraDepth;
    camera->layerMask = 1u << LAYER;
    camera->fieldOfView = FIELD_OF_VIEW;
    const Ref<VersusStage> stage = root->Add<VersusStage>();
    stage->halfGap = STANDING_HALF_GAP * (isCelebrating ? CELEBRATING_SCALE : 1);
    return stage;
}

void VersusStage::AddBackdrop(bool isSeeThrough) {
    backdrop = LoadLayout("online/versus_backdrop");
    backdrop->Require<Canvas>()->order = node->GetInChildren<Camera>()->depth - 1;
    backdrop->Find("scenery")->SetActive(!isSeeThrough);
}

void VersusStage::OnDestroy() {
    if (backdrop) backdrop->Destroy();
}

Ref<Figure> VersusStage::Enter(Side side) {
    const bool isUser = side == Side::User;
    const float outwards = isUser ? -1 : 1;
    const Ref<Node> place = node->AddChild(isUser ? "User" : "Opponent", {outwards * halfGap, 0, 0});
    place->SetLocalRotation(Euler(0, 180 + outwards * INWARD_TURN, 0));
    place->SetLocalScale(Vec3(ENTRY_SCALE));
    TweenScale(place, Vec3(1), {.time = ENTRY_TIME, .ease = Ease::OutBack, .realTime = true});

    const Ref<Figure> figure = Figure::Create(place, Figure::Outfit::Batsman);
    isUser ? figure->DressAsUser() : figure->DressAsOpponent();
    figure->animator->Play("menu_idle", isUser ? 0 : 0.5f);
    place->SetLayerRecursively(LAYER);
    return figure;
}

}  // namespace game
