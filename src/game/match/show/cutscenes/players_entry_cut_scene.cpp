/*
 * Runs the walks onto the field as routines: the fielding side, then the two opening batsmen,
 * whose walk has a separate farewell version. Each public starter stops an earlier walk of its
 * kind before launching a new one. A walk queues its comment, sets the cut-scene camera, begins
 * the poses, waits and ends the poses; the callback comes last, so whatever follows starts after
 * the poses are over.
 */
#include "game/match/show/cutscenes/players_entry_cut_scene.h"

#include "base/strings.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/cut_scene_camera.h"
#include "game/match/show/cutscenes/fielding_poses.h"
#include "game/records/data/game_data.h"
#include "game/records/data/team.h"

namespace game {
namespace {

constexpr float CLOSING_PAUSE = 0.1f;
/// Each card comes up a second into its batsman's walk.
constexpr float CARD_DELAY = 1;

}  // namespace

REGISTER_CONTROLLER(PlayersEntryCutScene);

void PlayersEntryCutScene::StartFieldersEntryScene(PLAYERS_ENTRY_FINISH_CALLBACK callback) {
    ParkBall(scene);
    fieldersEntry.Stop();
    fieldersEntry = StartRoutine(FieldersEntry(std::move(callback)));
}

Routine PlayersEntryCutScene::FieldersEntry(PLAYERS_ENTRY_FINISH_CALLBACK callback) {
    scene.commentryManager->Queue(Comment::PitchAssessment);
    scene.cameraManager->EnableCutSceneCamera();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::FieldersEntry);
    const FieldingPoses fielders(*scene.fielderController);
    fielders.CutSceneFieldersEntryBegin();
    // Ends at the deadline or on the first frame with a tap, whichever is sooner; the closing
    // pause follows either way.
    const float deadline = Time::Now() + FIELDING_TEAM_ENTRY_TIME;
    while (Time::Now() < deadline && !Input::WasPointerPressed()) co_await NextFrame();
    co_await Seconds(CLOSING_PAUSE);
    fielders.CutSceneFieldersEntryEnd();
    callback();
}

void PlayersEntryCutScene::StartBatsmenEntryScene(const Player& striker, const Player& nonStriker,
                                                  const std::string& flagSprite,
                                                  PLAYERS_ENTRY_FINISH_CALLBACK callback) {
    batsmenEntry.Stop();
    const MatchFacts& match = scene.facts;
    // Both ids go in because the career player may be at either end; FarewellEntry works out which
    // of the two he is.
    if (IsCareerFarewell(match, striker.teamId, match.playerTeamId, {striker.id, nonStriker.id})) {
        LogInfo("Retire Batsman Entry");
        batsmenEntry = StartRoutine(FarewellEntry(striker, nonStriker, std::move(callback)));
    } else {
        batsmenEntry = StartRoutine(OpeningEntry(striker, nonStriker, flagSprite, std::move(callback)));
    }
}

void PlayersEntryCutScene::ShowCard(const Player& batsman) {
    card.Show(batsman, ToUpper(batsman.battingStyle) + " HAND BATSMAN");
}

// The players and the flag name are taken by value: the routine lives on after its starter
// returns, and references could dangle after the first wait.
Routine PlayersEntryCutScene::OpeningEntry(Player striker, Player nonStriker, std::string flagSprite,
                                           PLAYERS_ENTRY_FINISH_CALLBACK callback) {
    scene.commentryManager->Queue(Comment::BatsmenEntry);
    scene.cameraManager->EnableCutSceneCamera();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::BatsmenEntry);
    scene.battingController->CutSceneBatsmenEntryBegin();
    const FieldingPoses fielders(*scene.fielderController);
    fielders.CutSceneFieldersRelaxingBegin();

    const float start = Time::Now();
    // With a start of 0 s the non-striker has 0 to 5 s and the striker 5 to 10 s, so the cards
    // come up at 1 s and 6 s.
    const float strikerFrom = start + NON_STRIKER_SHOW_TIME;
    bool nonStrikerShown = false, strikerShown = false;
    while (Time::Now() < strikerFrom + STRIKER_SHOW_TIME && !Input::WasPointerPressed()) {
        const float now = Time::Now();
        // The flags let each card come up once although the loop runs every frame. The check
        // against strikerFrom keeps a late non-striker's card out of the striker's time.
        if (!nonStrikerShown && now < strikerFrom && now >= start + CARD_DELAY) {
            nonStrikerShown = true;
            card.SetFlag(flagSprite);
            ShowCard(nonStriker);
        } else if (!strikerShown && now >= strikerFrom + CARD_DELAY) {
            strikerShown = true;
            ShowCard(striker);
        }
        co_await NextFrame();
    }
    // A tap leads here as well, so the poses end and the card is hidden however the loop was left.
    scene.battingController->CutSceneBatsmenEntryEnd();
    fielders.CutSceneFieldersRelaxingEnd();
    card.Hide();
    callback();
}

// This walk holds its full six seconds without looking for a tap, and shows no card.
Routine PlayersEntryCutScene::FarewellEntry(Player striker, Player nonStriker,
                                            PLAYERS_ENTRY_FINISH_CALLBACK callback) {
    scene.commentryManager->Queue(Comment::BatsmenEntry);
    scene.cameraManager->EnableCutSceneCamera();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::RetireBatsmanEnter);
    card.uiHolder->SetActive(false);
    const int career = MatchManager::GetCareerBatsmanId();
    // With striker 7, non-striker 12 and career id 12, the partner is the striker. The reference
    // is to the routine's own copies, so it stays good across the wait.
    const Player& partner = striker.id == career ? nonStriker : striker;
    scene.battingController->CutSceneRetireBatsmanEnterBegin(career);
    scene.battingController->CutSceneNonRetireBatsmanEnterBegin(partner.id);
    const FieldingPoses fielders(*scene.fielderController);
    fielders.CutSceneFieldersGaurdOfHonor();
    co_await Seconds(RETIRE_BATSMAN_ENTRY);
    scene.battingController->CutSceneBatsmenEntryEnd();
    fielders.CutSceneFieldersRelaxingEnd();
    card.uiHolder->SetActive(false);
    callback();
}

}  // namespace game
