/*
 * Builds a celebration stage and plays one row of a table on it, picked by id. Create lays out
 * camera, confetti and fireworks from the staging table and leaves the node inactive.
 * OnShowWinning switches the node and the canvas on and starts the Celebrate routine, which sets
 * text, camera move, figure and cup, waits, clears up and calls back. The dolly, canvas, text and
 * fireworks are reused from run to run, while the figure is made and destroyed within one.
 */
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
#include "game/match/show/core/staging_table.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

/// Over the match's screens, and under its own text and the curtain.
constexpr int CAMERA_DEPTH = 70;
// Seconds to wait for an id outside the table, when no figure is made.
constexpr float EMPTY_TIME = 5;

/// Where the win is staged.
struct Staging {
    Vec3 stageAt{0};
    float stageTurn = 0;
    float fieldOfView = 0;
    float confettiX = 0, confettiZ = 0, confettiSize = 0;
    std::vector<Vec3> fireworksAt;
};

Staging ReadStaging(std::string_view text, std::string_view file) {
    StagingTable table(text, file);
    const Staging staging{.stageAt = table.Triple("stage at"),
                          .stageTurn = table.Number("stage turn"),
                          .fieldOfView = table.Number("field of view"),
                          .confettiX = table.Number("confetti x"),
                          .confettiZ = table.Number("confetti z"),
                          .confettiSize = table.Number("confetti size"),
                          .fireworksAt = table.Triples("firework at")};
    table.Done();
    return staging;
}

// The table is read on the first call and kept in a static, so the reference handed out stays
// valid.
const Staging& TheStaging() {
    static const Staging staging = ReadTableOnce("tables/winning_staging.txt", ReadStaging);
    return staging;
}

struct Celebration {
    const char* text;
    Figure::Outfit outfit;
    const char* trigger;
    /// Of the win's camera table.
    const char* clip;
    // How long the routine waits before it clears up; it does not ask whether the animation or the
    // camera move has ended.
    float seconds;
    bool liftsTheCup = false;
};

// The id is the index, so the rows must keep their order. Id 2, for example, gives the "Cup"
// trigger, the list CameraAniamtion_3, ten seconds and the cup. The clip names are keys into the
// camera table and must match it letter for letter.
constexpr Celebration CELEBRATIONS[] = {
    {"YOU ARE QUALIFIED FOR SEMI-FINALS !", Figure::Outfit::Batsman, "Normal", "CameraAniamtion_1", 6.5f},
    {"YOU ARE QUALIFIED FOR FINALS !", Figure::Outfit::Batsman, "Semi", "CameraAniamtion_2", 7.5f},
    {"YOU ARE A CHAMPION !", Figure::Outfit::Fielder, "Cup", "CameraAniamtion_3", 10, true},
};

const CameraMove& Clip(const std::string& list) {
    static const auto lists = ReadTableOnce("tables/winning_cameras.txt", ReadCameraClips);
    return lists.at(list).front();
}

// Undoes in each late update the turn the cup takes from the hand it hangs on, so it moves with
// the hand but does not tilt.
class HeldUpright final : public Component {
    void OnLateUpdate() override { node->SetRotation(NO_ROTATION); }
};

bool IsTournament() {
    using enum GameData::KVRLive_MatchMode;
    return GameData::matchMode == TournamentPlayer || GameData::matchMode == TournamentLocal;
}

}  // namespace

Ref<WinningCelebration> WinningCelebration::Create(Ref<Node> parent) {
    const Staging& staging = TheStaging();
    const Ref<Node> node = parent->AddChild("WinningCelebration", staging.stageAt);
    node->SetLocalRotation(Euler(0, staging.stageTurn, 0));
    node->SetActive(false);
    const Ref<WinningCelebration> created = node->Add<WinningCelebration>();

    const Ref<Node> lens = node->AddChild("Camera");
    AddGroundCamera(*lens, CAMERA_DEPTH)->fieldOfView = staging.fieldOfView;
    created->dolly = lens->Add<Dolly>();
    created->obj_Canvas = LoadLayout("match/winning")->Find("celebration");
    created->txt_NextRound = created->obj_Canvas->Find<Text>("nextRound");

    for (float side : {-1.0f, 1.0f})
        AddConfetti(*node->AddChild("Confetti", {side * staging.confettiX, 0, staging.confettiZ}),
                    staging.confettiSize);
    created->objFireworks = node->AddChild("Fireworks");
    created->objFireworks->SetActive(false);
    // Seeds run 1, 2, 3 and so on, one for each firework. Each is active by itself under an
    // inactive parent, so switching the parent shows or hides them together.
    for (int seed = 0; Vec3 place : staging.fireworksAt) {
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
    // The canvas comes from its own layout, not from under this node, so it is switched
    // separately.
    obj_Canvas->SetActive(true);
    SetActive(true);
    StartRoutine(Celebrate(winningAnimationID, std::move(callBack)));
}

// The callback is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the wait.
Routine WinningCelebration::Celebrate(int id, CUP_CELEBRATION_COMPLETE callBack) {
    // An id outside 0 to 2 borrows row 0 for its camera move alone: it gets no figure, and no cup
    // since that row lifts none.
    const bool isKnown = id >= 0 && id < std::ssize(CELEBRATIONS);
    const Celebration& celebration = CELEBRATIONS[isKnown ? id : 0];
    // An id of no stage keeps the line it had, and only a tournament says anything at all.
    if (isKnown) txt_NextRound->Set(celebration.text);
    if (!IsTournament()) txt_NextRound->Set("");
    dolly->Play(Clip(celebration.clip), node);

    const Ref<Figure> figure = isKnown ? Figure::Create(node, celebration.outfit) : nullptr;
    if (figure) {
        figure->DressAsUser();
        figure->animator->SetTrigger(celebration.trigger);
    }
    if (celebration.liftsTheCup) Instantiate("grounds/cup", figure->RightHand())->Add<HeldUpright>();
    objFireworks->SetActive(celebration.liftsTheCup);

    co_await Seconds(isKnown ? celebration.seconds : EMPTY_TIME);
    objFireworks->SetActive(false);
    if (figure) figure->node->Destroy();
    obj_Canvas->SetActive(false);
    // The canvas is already hidden when the callback runs, but the node with its camera is still
    // on and goes off last.
    callBack();
    SetActive(false);
}

}  // namespace game
