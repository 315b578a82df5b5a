// Builds "GameScene": play builds its half, the ball, the match manager, each side and the duel's manager,
// and the show adds its own half at each step, where its parts have always stood among play's.
#include "game/match/show/core/match_show.h"

#include "engine/ui/layout.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/innings/match_builder.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/duel/duel_screens_hand.h"
#include "game/match/show/hud/ball_speed_label.h"
#include "game/match/show/hud/batsman_selector.h"
#include "game/match/show/hud/bowler_selector.h"
#include "game/match/show/hud/confidence_meter_ui.h"
#include "game/match/show/hud/session_screen.h"
#include "game/match/show/hud/shot_indicator.h"
#include "game/match/show/hud/stats_menu.h"
#include "game/match/show/hud/tutorial_controller.h"
#include "game/match/show/marks/ball_indicator.h"
#include "game/match/show/marks/six_distance_meter.h"
#include "game/match/show/scene/match_screens_hand.h"
#include "game/match/show/scene/match_stage_hand.h"

namespace game {
namespace {

// The one show, refilled in place for each match, so its address never changes and references from
// CurrentShow stay good. It must stay defined above `registered`, whose initialiser uses it:
// statics of one file are constructed in the order they are written.
MatchShow current;
/// From the start, so that a part that keeps the match before the first one is built sees it.
[[maybe_unused]] const bool registered = (current.MakeCurrent(), true);

// The steps that BuildMatchPlay calls back while it builds. The object lives only as long as
// BuildGameScene runs, so whatever outlasts the build must hold on to the scene or its parts,
// never to this.
class GameSceneShow final : public ShowHalf {
public:
    explicit GameSceneShow(MatchShow& scene) : scene(scene) {}

    // Needs the ball in the scene already, as both marks are given it and the indicator subscribes
    // to its signal.
    void AddBallMarks() override {
        const Ref<Node> marks = LoadLayout("match/ball_marks");
        scene.ballIndicator = marks->Add<BallIndicator>(scene.ball, marks->Find("ballIndicator"));
        scene.ball->indicatorWanted.Add(scene.ballIndicator.Get(), &BallIndicator::Enable);
        scene.sixDistanceMeter = marks->Add<SixDistanceMeter>(scene.ball, marks->Find("sixDistance"));
    }

    // The `game::` matters in these forwarders: without it the name would find the member itself,
    // and this one would call itself without end.
    ScoreStrips AddScoreStrips() override { return game::AddScoreStrips(); }
    void AddScoringScreens(Node& scoring) override { game::AddScoringScreens(scene, scoring); }
    void AddFieldPanel(Node& side) override { game::AddFieldPanel(scene, side); }

    // The selector stays in the scene until AddPresentation hands it on as the bowler choice; only
    // the speed label goes straight back to play.
    Ref<SpeedGun> AddBowlingScreens(Node& hud) override {
        scene.bowlerSelector = LoadLayout("match/bowler_selector")->GetInChildren<BowlerSelector>();
        return hud.GetInChildren<BallSpeedLabel>();
    }

    BattingScreens AddBattingScreens(Node& hud) override {
        const Ref<BatsmanSelector> selector =
            LoadLayout("match/batsman_selector")->GetInChildren<BatsmanSelector>();
        scene.shotIndicator = hud.GetInChildren<ShotIndicator>();
        return {selector, hud.GetInChildren<ConfidenceMeterUI>()};
    }

    // Copies references as they are at this moment, so a part still missing stays empty under its
    // second name. The bowling and batting screens must therefore have been added before, for the
    // bowler selector and the shot indicator.
    void AddPresentation() override {
        game::AddPresentation(scene);
        scene.commentary = scene.commentryManager;
        scene.sounds = scene.soundManager;
        scene.cameras = scene.cameraManager;
        scene.stage = scene.gameScene->AddChild("Stage")->Add<MatchStageHand>();
        // One object serves both as the match's screens and as its rain break.
        const Ref<MatchScreensHand> screens = scene.gameScene->AddChild("Screens")->Add<MatchScreensHand>();
        scene.screens = screens;
        scene.rainBreak = screens;
        scene.resultScreen = scene.statsMenu;
        scene.breakScreen = scene.sessionScreen;
        scene.bowlerChoice = scene.bowlerSelector;
        scene.timingBar = scene.shotIndicator;
        scene.tutorial = scene.tutorialController;
    }

    Ref<DuelScreens> AddDuelScreens(Node& duel) override { return duel.Add<DuelScreensHand>(); }
    // Must come after the steps that put the tutorial, sounds, commentary and cameras in the
    // scene, because the hearers take hold of them right here.
    void ListenToTheBall() override { game::ListenToTheBall(scene); }

private:
    MatchShow& scene;
};

}  // namespace

const MatchShow& CurrentShow() {
    return current;
}

void BuildGameScene() {
    // Emptied before anything is built, so no part of the previous match is left for a step to
    // pick up by mistake.
    MatchShow& scene = current = {};
    GameSceneShow show(scene);
    BuildMatchPlay(scene, show);
}

}  // namespace game
