/*
 * Keeps a figure and a camera on a stage node of their own and draws them into the widget's
 * window. The stage is built in OnCreate, switched on and off with the widget and destroyed with
 * it. Frame just sets the wanted view and dragging just changes the turn; OnLateUpdate applies
 * both to the camera and the figure.
 */
#include "game/screens/economy/menu_character.h"

#include "engine/animation/animator.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"
#include "game/match/play/figures/figure.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/screens/shell/window_stage.h"

namespace game {
namespace {

constexpr int STAGE_LAYER = 20;
constexpr float FIELD_OF_VIEW = 24;
/// He faces the camera, turned a little towards the cards.
constexpr float FACING = 195;
// A drag of 100 units to the left adds 60 degrees to the turn.
constexpr float DEGREES_A_UNIT = 0.6f;
/// How quickly the camera closes in on a new view, a second.
constexpr float GLIDE = 6;

}  // namespace

REGISTER_CONTROLLER(MenuCharacter);

void MenuCharacter::OnBind() {
    handle->keepsDrags = true;
    // Without this the next drag would measure from where the last one ended, and he would jump.
    // An empty lastDragX makes the first step zero.
    handle->released.Add(this, [this] { lastDragX.reset(); });
    handle->dragged.Add(this, [this](Vec2 pixel) {
        const float x = window->ToLocal(pixel).x;
        turn -= (x - lastDragX.value_or(x)) * DEGREES_A_UNIT;
        lastDragX = x;
    });
}

void MenuCharacter::OnCreate() {
    stage = Node::Create("MenuCharacter");
    figure = Figure::Create(stage, Figure::Outfit::Batsman);
    camera = AddWindowCamera(*stage, *node, STAGE_LAYER, FIELD_OF_VIEW);
}

void MenuCharacter::OnEnable() {
    stage->SetActive(true);
    turn = 0;
    // A distance of zero marks the view as unset, so the next Frame jumps straight to its view
    // instead of gliding there.
    view = {};
    Dress();
    figure->animator->Play("menu_idle");
}

void MenuCharacter::OnDisable() {
    if (stage) stage->SetActive(false);
}

void MenuCharacter::OnDestroy() {
    if (stage) stage->Destroy();
}

void MenuCharacter::Dress() {
    if (!IsLive() || !UserDeckManager::Instance->HasSquad()) return;
    figure->DressAsUser();
    // Must follow the dressing, so that whatever the outfit adds is on the layer that his camera
    // was given.
    stage->SetLayerRecursively(STAGE_LAYER);
}

void MenuCharacter::Frame(CardType equipment) {
    constexpr View WHOLE{9.6f, 54}, SHIRT{12.5f, 38}, HEAD{15.6f, 22};
    wantedView = equipment == CardType::HelmetCard ? HEAD : equipment == CardType::JerseyCard ? SHIRT : WHOLE;
    if (view.distance == 0) view = wantedView;
}

void MenuCharacter::PlaySelectionAnimation(std::string_view piece) {
    if (IsLive() && (piece == "bat" || piece == "helmet"))
        figure->animator->SetTrigger(fmt::format("{}_select", piece));
}

void MenuCharacter::OnLateUpdate() {
    // Covers a share of the gap that is left: at 60 frames a second, 6/60 or a tenth in each
    // frame.
    view.height = Lerp(view.height, wantedView.height, GLIDE * Time::Delta());
    view.distance = Lerp(view.distance, wantedView.distance, GLIDE * Time::Delta());
    camera->node->SetLocalPosition({0, view.height, -view.distance});
    figure->node->SetLocalRotation(Euler(0, FACING + turn, 0));

    FitToWindow(*camera, *window);
    // Tests just the centre of the window, so something that covers no more than an edge leaves
    // the camera on.
    camera->SetEnabled(PointerRouter::HitTest(Canvas::FromPixel(window->ScreenRect().Center())) ==
                       window.Get());
}

}  // namespace game
