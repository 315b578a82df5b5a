/*
 * Runs the milestone scenes as timed coroutines, each ending in its caller's callback. For a
 * batsman, the start method lowers the ball and picks a routine, which takes the cutscene camera,
 * sets batsman and fielders acting, shows the card, closes through End and may add a dugout shot.
 * The card and callback are also kept in celebration, so that Skip can stop the routine, run the
 * same closing steps and still call back. The bowler's scene only triggers the striker's reaction
 * and waits.
 */
#include "game/match/show/cutscenes/show_off_cut_scenes.h"

#include "engine/host/preferences.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/cut_scene_camera.h"
#include "game/match/show/cutscenes/batsman_card.h"
#include "game/match/show/cutscenes/dugout_manager.h"
#include "game/match/show/cutscenes/fielding_poses.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

constexpr float CLOSING_PAUSE = 1;
constexpr float LOWERED_BALL = -1;
/// One hundred in four gets the long celebration.
constexpr int VARIANTS = 4;

/// A single brings up many a fifty, and leaves the batsman at the other end from the striker's.
void FrameTheBatsman(const MatchShow& scene, int id) {
    // Looks the batsman up by profile id at both indexes, passing over an empty one. If neither
    // matches, the same shot plays without a node to frame.
    CutSceneCamera& camera = scene.cameraManager->GetCutSceneCamera();
    for (int index : {1, 2}) {
        const Ref<Batsman> batsman = scene.battingController->GetBatsman(index);
        if (batsman && batsman->GetProfile().id == id)
            return camera.Play(CutSceneCamera::Shot::BatsmanShowOff_HalfCentury, batsman->node);
    }
    camera.Play(CutSceneCamera::Shot::BatsmanShowOff_HalfCentury);
}

// Detaches the ball before placing it, so that a moving parent no longer carries it along. Its x
// and z stay as they were.
void LowerTheBall(Ball& ball) {
    ball.node->SetParent({});
    ball.SetPosition(WithY(ball.Position(), LOWERED_BALL));
}

}  // namespace

// Sets uiHolder, which FillCard, Skip and IsCardShown use without a null check, so a scene has to
// be made through here.
Ref<BatsmanShowOffCutScene> BatsmanShowOffCutScene::Create(Ref<Node> parent) {
    const Ref<BatsmanShowOffCutScene> scene =
        parent->AddChild("BatsmanShowOff")->Add<BatsmanShowOffCutScene>();
    scene->uiHolder = LoadLayout("match/show_off")->Find("showOffCard");
    scene->uiHolder->SetActive(false);
    return scene;
}

// Hundred calls this every frame while the card is due, so it must stay repeatable: it only sets
// values and adds nothing.
void BatsmanShowOffCutScene::FillCard(const Score::BatsmanScore& card, const std::string& flag) {
    Node& ui = *uiHolder;
    ui.SetActive(true);
    ui.Find("duck")->SetActive(false);
    const Ref<Image> flagImage = ui.Find<Image>("flag");
    flagImage->SetPicture(flag);
    // A side without a flag shows no empty frame for it.
    flagImage->node->SetActive(!flag.empty());
    // No blank frame where a side has no flag.
    ui.Find("flag")->SetActive(!flag.empty());
    ui.Find<Text>("name")->SetLiteral(card.name);
    ui.Find<Text>("country")->SetLiteral(SideOf(card.country));
    ui.Find<Text>("wicketBy")->Set("");
    ui.Find<Text>("runs/value")->Set(card.runs);
    ui.Find<Text>("balls/value")->Set(card.balls);
    ui.Find<Text>("fours/value")->Set(card.fours);
    ui.Find<Text>("sixes/value")->Set(card.sixes);
    ui.Find<Text>("strikeRate/value")->Set(fmt::format("{}", card.strikeRate));
}

void BatsmanShowOffCutScene::StartBatsmanShowOffScene(int century, const std::string& flagSprite,
                                                      const Score::BatsmanScore& card,
                                                      BATSMAN_SHOW_OFF_FINISH_CALLBACK callback) {
    LowerTheBall(*scene.ball);
    running.Stop();
    // Copied before the callback is moved into a routine below, because Skip needs the card, the
    // kind of celebration and the callback after that routine has stopped.
    celebration = {card, century == static_cast<int>(Century::Full), callback};
    if (century == static_cast<int>(Century::Full)) {
        running = StartRoutine(Hundred(card, flagSprite, std::move(callback)));
    } else if (century == static_cast<int>(Century::Half)) {
        running = StartRoutine(Fifty(card, flagSprite, std::move(callback)));
    }
}

// Card, flag and callback are taken by value, since the coroutine outlives the call that started
// it. With a dugout shot the callback comes after 8 + 1 + 4 = 13 seconds, without one after 9.
Routine BatsmanShowOffCutScene::Fifty(Score::BatsmanScore card, std::string flag,
                                      BATSMAN_SHOW_OFF_FINISH_CALLBACK callback) {
    scene.matchManager->EnableGameUI(false);
    scene.cameraManager->EnableCutSceneCamera();
    scene.battingController->CutSceneBatsmanHalfCenturyBegin(card.id);
    FrameTheBatsman(scene, card.id);
    const FieldingPoses poses(*scene.fielderController);
    poses.CutSceneFieldersRelaxingBegin();
    FillCard(card, flag);
    co_await Seconds(HALFCEN_SHOW_TIME);
    uiHolder->SetActive(false);
    co_await Seconds(CLOSING_PAUSE);
    End(card, false);
    co_await Dugout();
    if (callback) callback();
}

Routine BatsmanShowOffCutScene::Hundred(Score::BatsmanScore card, std::string flag,
                                        BATSMAN_SHOW_OFF_FINISH_CALLBACK callback) {
    scene.matchManager->EnableGameUI(false);
    scene.cameraManager->EnableCutSceneCamera();
    const int variant = Utility::Random(0, VARIANTS) == VARIANTS - 1 ? 1 : 0;
    scene.battingController->CutSceneBatsmanFullCenturyBegin(card.id, variant);
    // The hundred borrows the fifty's shot.
    FrameTheBatsman(scene, card.id);
    const FieldingPoses poses(*scene.fielderController);
    poses.CutSceneFieldersRelaxingBegin();
    const bool career =
        Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH) == GameData::MY_CAREER_MATCH;
    // Career comes first: a career hundred lasts 6 seconds even when variant 1 was drawn.
    const float length = career         ? CAREER_FULCEN_SHOW_TIME
                         : variant == 1 ? LONG_FULCEN_SHOW_TIME
                                        : FULCEN_SHOW_TIME;
    const float end = Time::Now() + length;
    while (Time::Now() < end) {
        // With 5 seconds of card time, the card appears after 4 of 9 seconds, 10 of 15, or 1 of 6
        // in a career match.
        if (end - Time::Now() < CARD_TIME) FillCard(card, flag);
        co_await NextFrame();
    }
    uiHolder->SetActive(false);
    co_await Seconds(CLOSING_PAUSE);
    End(card, true);
    co_await Dugout();
    if (callback) callback();
}

void BatsmanShowOffCutScene::End(const Score::BatsmanScore& card, bool hundred) {
    hundred ? scene.battingController->CutSceneBatsmanFullCenturyEnd(card.id)
            : scene.battingController->CutSceneBatsmanHalfCenturyEnd(card.id);
    // Uses its own FieldingPoses, as the one in the routine is a local that Skip cannot reach.
    FieldingPoses(*scene.fielderController).CutSceneFieldersRelaxingEnd();
}

void BatsmanShowOffCutScene::Skip() {
    if (!IsShowing()) return;
    // Stopped first, so that the routine can neither show the card again nor make the callback a
    // second time.
    running.Stop();
    // The card may be gone and the poses ended already; ending them again changes nothing.
    uiHolder->SetActive(false);
    End(celebration.card, celebration.hundred);
    // A frame later, so that the tap which ended it does not also end what follows.
    if (BATSMAN_SHOW_OFF_FINISH_CALLBACK callback = std::exchange(celebration.callback, {}))
        running = StartRoutine(CallNextFrame(std::move(callback)));
}

// Calls without a null check, because Skip starts it only with a callback in hand. Skip has
// emptied celebration.callback by then, so IsShowing is false and another Skip in that frame does
// nothing.
Routine BatsmanShowOffCutScene::CallNextFrame(BATSMAN_SHOW_OFF_FINISH_CALLBACK callback) {
    co_await NextFrame();
    callback();
}

// Returns at once when no dugout is due, and the caller's callback follows without a wait. A
// hundred gets the HalfCentury reaction too.
Routine BatsmanShowOffCutScene::Dugout() {
    if (!scene.matchManager->IsDugoutEligible()) co_return;
    scene.dugoutManager->ShowDugout(true, DugoutPlayers::Reaction::HalfCentury);
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::DugoutFocus);
    co_await Seconds(DUGOUT_TIME);
}

void BowlerShowOffCutScene::StartBowlerShowOffScene(BOWLER_SHOW_OFF_FINISH_CALLBACK callback) {
    running.Stop();
    running = StartRoutine(ShowOff(std::move(callback)));
}

// The callback comes 2.5 + 1 = 3.5 seconds after the striker's reaction begins.
Routine BowlerShowOffCutScene::ShowOff(BOWLER_SHOW_OFF_FINISH_CALLBACK callback) {
    scene.battingController->CutSceneStrikerOut();
    co_await Seconds(SHOW_TIME);
    co_await Seconds(CLOSING_PAUSE);
    if (callback) callback();
}

}  // namespace game
