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

constexpr Vec3 CAMERA_POSITION{0, 6.2f, -92};
constexpr float FIELD_OF_VIEW = 20;
constexpr float HALF_GAP = 13.2f;
constexpr float INWARD_TURN = 12;

constexpr float ENTRY_SCALE = 0.6f;
constexpr float ENTRY_TIME = 0.35f;

}  // namespace

Ref<VersusStage> VersusStage::Create(int cameraDepth) {
    const Ref<Node> root = Node::Create("VersusStage", OFF_THE_GROUND);
    root->layer = LAYER;
    const Ref<Camera> camera = root->AddChild("Camera", CAMERA_POSITION)->Add<Camera>();
    camera->clear = Camera::Clear::DepthOnly;
    camera->depth = cameraDepth;
    camera->layerMask = 1u << LAYER;
    camera->fieldOfView = FIELD_OF_VIEW;
    return root->Add<VersusStage>();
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
    const Ref<Node> place = node->AddChild(isUser ? "User" : "Opponent", {outwards * HALF_GAP, 0, 0});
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
