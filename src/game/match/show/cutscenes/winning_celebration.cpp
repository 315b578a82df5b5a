#include "game/match/show/cutscenes/winning_celebration.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/match/play/figures/figure.h"
#include "game/match/show/ambience/firework.h"
#include "game/match/show/ambience/mascot.h"
#include "game/match/show/cameras/camera_move.h"
#include "game/match/show/cameras/match_camera.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

/// Over the match's screens, and under its own text and the curtain.
constexpr int CAMERA_DEPTH = 70;
constexpr float FIELD_OF_VIEW = 42;
constexpr float EMPTY_TIME = 5;
constexpr float CONFETTI_SIZE = 0.3f;
/// On the grass, well clear of the pitch and whoever is still standing on it.
constexpr Vec3 STAGE{150, 0, -120};
/// Facing square of the wicket, so that the camera in front of him looks at the stand across the ground and
/// the boards high at the ends stay out of the picture.
constexpr float STAGE_FACING = -90;
constexpr Vec3 FIREWORK_PLACES[] = {{-330, 0, -430}, {-110, 0, -480}, {110, 0, -480}, {330, 0, -430}};

struct Celebration {
    const char* text;
    Figure::Outfit outfit;
    const char* trigger;
    /// The celebration lasts as long as its move, which stays at about the height of his head and within 20
    /// degrees of his front.
    CameraMove move;
    bool liftsTheCup = false;
};

constexpr Celebration CELEBRATIONS[] = {
    {"YOU ARE QUALIFIED FOR SEMI-FINALS !",
     Figure::Outfit::Batsman,
     "Normal",
     {{-18, 54, 17, 13}, {12, 43, 18, 13.5f}, 6.5f}},
    {"YOU ARE QUALIFIED FOR FINALS !",
     Figure::Outfit::Batsman,
     "Semi",
     {{14, 40, 18, 14}, {-16, 45, 17, 13.5f}, 7.5f}},
    {"YOU ARE A CHAMPION !", Figure::Outfit::Fielder, "Cup", {{-16, 40, 17, 13}, {12, 50, 16, 14}, 10}, true},
};

class HeldUpright final : public Component {
    void OnLateUpdate() override { node->SetRotation(NO_ROTATION); }
};

bool IsTournament() {
    using enum GameData::KVRLive_MatchMode;
    return GameData::matchMode == TournamentPlayer || GameData::matchMode == TournamentLocal;
}

}  // namespace

Ref<WinningCelebration> WinningCelebration::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("WinningCelebration", STAGE);
    node->SetLocalRotation(Euler(0, STAGE_FACING, 0));
    node->SetActive(false);
    const Ref<WinningCelebration> created = node->Add<WinningCelebration>();

    const Ref<Node> lens = node->AddChild("Camera");
    AddGroundCamera(*lens, CAMERA_DEPTH)->fieldOfView = FIELD_OF_VIEW;
    created->dolly = lens->Add<Dolly>();
    created->obj_Canvas = LoadLayout("match/winning")->Find("celebration");
    created->txt_NextRound = created->obj_Canvas->Find<Text>("nextRound");

    for (float side : {-1.0f, 1.0f})
        AddConfetti(*node->AddChild("Confetti", {side * 16, 0, -6}), CONFETTI_SIZE);
    created->objFireworks = node->AddChild("Fireworks");
    created->objFireworks->SetActive(false);
    for (int seed = 0; Vec3 place : FIREWORK_PLACES) {
        const Ref<Node> firework = created->objFireworks->AddChild("Firework", place);
        Firework::SetUp(*firework, ++seed);
        firework->SetActive(true);
    }
    return created;
}

void WinningCelebration::OnShowWinning(int winningAnimationID, CUP_CELEBRATION_COMPLETE callBack) {
    for (const Ref<Node>& overlay : {obj_MPUI, obj_GamePlayEmoji}) {
        if (overlay) overlay->SetActive(false);
    }
    obj_Canvas->SetActive(true);
    SetActive(true);
    StartRoutine(Celebrate(winningAnimationID, std::move(callBack)));
}

Routine WinningCelebration::Celebrate(int id, CUP_CELEBRATION_COMPLETE callBack) {
    const bool isKnown = id >= 0 && id < std::ssize(CELEBRATIONS);
    const Celebration& celebration = CELEBRATIONS[isKnown ? id : 0];
    txt_NextRound->Set(isKnown && IsTournament() ? celebration.text : "");
    dolly->Play(celebration.move, node);

    const Ref<Figure> figure = isKnown ? Figure::Create(node, celebration.outfit) : nullptr;
    if (figure) {
        figure->DressAsUser();
        figure->animator->SetTrigger(celebration.trigger);
    }
    if (celebration.liftsTheCup) Instantiate("grounds/cup", figure->RightHand())->Add<HeldUpright>();
    objFireworks->SetActive(celebration.liftsTheCup);

    co_await Seconds(isKnown ? celebration.move.seconds : EMPTY_TIME);
    objFireworks->SetActive(false);
    if (figure) figure->node->Destroy();
    obj_Canvas->SetActive(false);
    callBack();
    SetActive(false);
}

}  // namespace game
