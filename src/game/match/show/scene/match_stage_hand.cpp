/*
 * Passes what play asks for to the scene object that stages it, reached through the show that was
 * current when this component was made. Scenes that take time receive a callback, which is moved
 * on to them; nothing here waits for it or calls it. The curtain is driven without an event, and
 * the toss request picks one of two toss scenes by a flag that holds for a single toss.
 */
#include "game/match/show/scene/match_stage_hand.h"

#include "game/match/show/core/match_show.h"
#include "game/match/show/cutscenes/batsman_enter_cut_scene.h"
#include "game/match/show/cutscenes/bowler_intro_cut_scene.h"
#include "game/match/show/cutscenes/curtain.h"
#include "game/match/show/cutscenes/dugout_manager.h"
#include "game/match/show/cutscenes/match_intro_scene.h"
#include "game/match/show/cutscenes/new_toss_scene.h"
#include "game/match/show/cutscenes/players_entry_cut_scene.h"
#include "game/match/show/cutscenes/players_exit_cut_scene.h"
#include "game/match/show/cutscenes/presentation_ceremony_cut_scene.h"
#include "game/match/show/cutscenes/toss_scene.h"
#include "game/match/show/cutscenes/winning_celebration.h"

namespace game {

// Held by reference, so the show has to exist before this component is made and has to outlive it.
MatchStageHand::MatchStageHand() : scene(CurrentShow()) {}

void MatchStageHand::ShutCurtain() {
    scene.curtain->Shut(Curtain::EventType::None);
}

void MatchStageHand::CloseCurtain() {
    scene.curtain->Close(Curtain::EventType::None);
}

void MatchStageHand::OpenCurtain() {
    scene.curtain->Open(Curtain::EventType::None);
}

// The intro takes no callback, unlike the cut scenes below: the caller gets its length and has to
// time the wait itself.
float MatchStageHand::ShowMatchIntro() {
    scene.matchIntroScene->Show();
    return scene.matchIntroScene->Length();
}

void MatchStageHand::ShowToss(std::function<void(bool userBats)> decided) {
    // The exchange reads the static flag and clears it in one step. If it was true, this toss goes
    // to `tossScene` and the following one to `newTossScene`, unless the flag is set again in
    // between.
    if (std::exchange(TossScene::forNextMatch, false)) {
        // Stored before the toss starts, so that the receiver is in place however soon the toss is
        // decided.
        scene.tossScene->decided = std::move(decided);
        scene.tossScene->ShowToss();
    } else {
        scene.newTossScene->decided = std::move(decided);
        scene.newTossScene->ShowToss();
    }
}

void MatchStageHand::StartFieldersEntryScene(Done then) {
    scene.playersEntryCutScene->StartFieldersEntryScene(std::move(then));
}

void MatchStageHand::StartBatsmenEntryScene(const Player& striker, const Player& nonStriker,
                                            const std::string& flag, Done then) {
    scene.playersEntryCutScene->StartBatsmenEntryScene(striker, nonStriker, flag, std::move(then));
}

// The walks in and out are two components of one layout, which `AddPresentation` loads once.
void MatchStageHand::StartBatsmenEnterScene(const std::string& flag, const Player& batsman, Done then) {
    scene.batsmanEnterCutScene->StartBatsmenEnterScene(flag, batsman, std::move(then));
}

void MatchStageHand::StartBatsmenExitScene(const std::string& flag, const Score::BatsmanScore& line,
                                           Done then) {
    scene.batsmanExitCutScene->StartBatsmenExitScene(flag, line, std::move(then));
}

void MatchStageHand::StartBowlerIntroScene(const std::string& flag, const Player& bowler, Done then) {
    scene.bowlerIntroCutScene->StartBowlerIntroScene(flag, bowler, std::move(then));
}

void MatchStageHand::StartPlayersExitScene(PlayersExitType exitType, const std::string& resultText,
                                           Done then) {
    scene.playersExitCutScene->StartPlayersExitScene(exitType, resultText, std::move(then));
}

void MatchStageHand::StartMatchCeremony(const MatchEnding& ending,
                                        const std::optional<Score::BatsmanScore>& award, Done then) {
    // The `game::` is needed: inside this method the bare name finds the member, which hides the
    // free function that takes the scene.
    game::StartMatchCeremony(scene, ending, award, std::move(then));
}

void MatchStageHand::OnShowWinning(int winningAnimationID, Done then) {
    scene.winningCelebration->OnShowWinning(winningAnimationID, std::move(then));
}

void MatchStageHand::HideDugout() {
    // One call both shows and hides the dugout; `false` hides it, with no reaction asked for.
    scene.dugoutManager->ShowDugout(false, DugoutPlayers::Reaction::NA);
}

}  // namespace game
