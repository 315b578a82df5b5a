/*
 * Runs the toss as a chain of delayed steps, each of which schedules the next with `Invoke`.
 * `ShowToss` leads to the call, `Call` to `TossCoin`, and that to the user's or the opponent's
 * decision, which ends in `decided`. The steps share `isHeads`, `tossWon` and the two halves of
 * the result line, so they rely on running in this order. In a career match where the user's
 * player is not captain, the call and the decision are drawn at random instead of waiting for a
 * button.
 */
#include "game/match/presentation/cutscenes/new_toss_scene.h"

#include "base/random.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/match/core/match_manager.h"
#include "game/match/presentation/audio/commentry_manager.h"
#include "game/match/presentation/cameras/camera_manager.h"
#include "game/match/presentation/cameras/cut_scene_camera.h"
#include "game/match/shell/misc_manager.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr int HEADS_WINS_UP_TO = 7;
constexpr int TAILS_WINS_FROM = 9;
// Splits a draw of 0 to 9 evenly: 0 to 4 calls heads and 5 to 9 calls tails. `PlayerDecision` uses
// the same limit to choose between batting and bowling.
constexpr int AUTO_CALL_TAILS_ABOVE = 4;
constexpr const char* WON_THE_TOSS = " WON THE TOSS & DECIDED TO ";

}  // namespace

// The draw decides whether the user wins, and the face of the coin is then named to fit his call.
// A draw of 8 loses either way: it is announced as tails after a heads call, and as heads after a
// tails call. Heads wins on eight draws of ten, tails on one.
TossOutcome NewTossCall(bool callsHeads, int draw) {
    if (callsHeads) {
        const bool wins = draw <= HEADS_WINS_UP_TO;
        return {wins, wins ? Comment::ResultIsHeads : Comment::ResultIsTails};
    }
    const bool wins = draw >= TAILS_WINS_FROM;
    return {wins, wins ? Comment::ResultIsTails : Comment::ResultIsHeads};
}

bool FairTossCall(bool callsHeads, int draw) {
    // With a heads call, draw 0 gives false != true, a win, and draw 1 gives true != true, a loss.
    // A tails call turns both round.
    return (draw == 1) != callsHeads;
}

REGISTER_CONTROLLER(NewTossScene);

void NewTossScene::OnBind() {
    OnClick("heads", &NewTossScene::Heads);
    OnClick("tails", &NewTossScene::Tails);
    OnClick("bat", &NewTossScene::Bat);
    OnClick("bowl", &NewTossScene::Bowl);
}

void NewTossScene::ShowToss() {
    using namespace GameData;
    playerTeam = Preferences::GetString(PREFS_LAST_SEL_PLAYER_TEAM);
    opponentTeam = Preferences::GetString(PREFS_LAST_SEL_OPPONENT_TEAM);
    isMyCareerMatch = Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH) == MY_CAREER_MATCH;
    // Panels and line are hidden before the scene is enabled, so nothing left from an earlier toss
    // shows.
    for (const Ref<Node>& panel :
         {choosePlayUI.Get(), tossWonUI.Get(), tossLostBatUI.Get(), tossLostBowlUI.Get()})
        panel->SetActive(false);
    tossLine->SetActive(false);
    Enable(true);
    scene.commentryManager->Queue(Comment::BeginToss);
    scene.cameraManager->EnableCutSceneCamera();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::FocusPitchForMatchInfo);
    coin->SetActive(true);
    Invoke(&NewTossScene::ShowChoosePlayUI, choosePlayUITime);
}

// Needs `isMyCareerMatch`, which `ShowToss` reads from the preferences.
bool NewTossScene::IsAutoCalled() const {
    return isMyCareerMatch && !scene.matchManager->IsMyPlayerCaptain();
}

void NewTossScene::ShowChoosePlayUI() {
    coin->SetActive(false);
    if (IsAutoCalled()) return RandomInt(0, 10) > AUTO_CALL_TAILS_ABOVE ? Tails() : Heads();
    choosePlayUI->SetActive(true);
}

void NewTossScene::Call(bool heads) {
    isHeads = heads;
    scene.commentryManager->Play(heads ? Comment::P_CallHeads : Comment::P_CallTails);
    choosePlayUI->SetActive(false);
    coin->SetActive(true);
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::BatsmenEntry);
    Invoke(&NewTossScene::TossCoin, showCoinUITime);
}

void NewTossScene::TossCoin() {
    coin->SetActive(false);
    const TossOutcome outcome = NewTossCall(isHeads, RandomInt(0, 10));
    scene.commentryManager->Queue(outcome.result);
    tossWon = outcome.userWins;
    // Holds the first half of the line, not only a team: for a team "A" it is "A WON THE TOSS &
    // DECIDED TO ", and the decision is appended later.
    teamIdWhoWonToss = (tossWon ? playerTeam : opponentTeam) + WON_THE_TOSS;
    Invoke(&NewTossScene::HostTossWinComment, HOST_COMMENT_DELAY);
    if (tossWon) {
        Invoke(&NewTossScene::PlayerDecision, playerDecideUITime);
    } else {
        Invoke(&NewTossScene::OppoDecision, oppoDecideUITime);
    }
}

void NewTossScene::HostTossWinComment() {
    scene.commentryManager->Play(Comment::H_TossWin);
}

void NewTossScene::PlayerDecision() {
    if (!IsAutoCalled()) return tossWonUI->SetActive(true);
    const bool bowl = RandomInt(0, 10) > AUTO_CALL_TAILS_ABOVE;
    LogInfo("{}", bowl ? "Auto Called Bowl" : "Auto Called Bat");
    bowl ? Bowl() : Bat();
}

// Reached from the buttons and from the automatic decision alike, so both leave the same line and
// the same delay before `decided`.
void NewTossScene::Decide(bool bat) {
    MiscManager::PlayButtonClickSound();
    teamIdWhoWonTossDecision = bat ? "BAT FIRST" : "BOWL FIRST";
    if (tossWon) scene.commentryManager->Queue(bat ? Comment::TossWonBatFirst : Comment::TossWonBowlFirst);
    tossWonUI->SetActive(false);
    ShowLine(teamIdWhoWonToss + teamIdWhoWonTossDecision);
    Invoke(bat ? &NewTossScene::PlayerIsBatting : &NewTossScene::PlayerIsBowling, DECISION_DELAY);
}

void NewTossScene::OppoDecision() {
    const bool oppoBats = RandomInt(0, 2) == 1;
    teamIdWhoWonTossDecision = oppoBats ? "BAT FIRST" : "BOWL FIRST";
    const std::string line = teamIdWhoWonToss + teamIdWhoWonTossDecision;
    (oppoBats ? tossLostBatUI : tossLostBowlUI)->SetActive(true);
    node->Find<Text>(oppoBats ? "oppoBats" : "oppoBowls")->SetLiteral(line);
    scene.commentryManager->Queue(oppoBats ? Comment::P_TossBatFirst : Comment::P_TossBowlFirst);
    // The stored decision is the winner's, while the callback speaks for the user. If the opponent
    // chooses "BAT FIRST", the user bowls and `decided` gets false.
    Invoke(oppoBats ? &NewTossScene::PlayerIsBowling : &NewTossScene::PlayerIsBatting,
           OPPONENT_DECISION_DELAY);
}

void NewTossScene::ShowLine(const std::string& text) {
    tossText->SetLiteral(text);
    tossLine->SetActive(true);
}

bool NewTossScene::IsPlayingXIIntroNeeded() const {
    using namespace GameData;
    const int format = Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH);
    return format != CHALLENGES && format != NET_PRACTICE && format != MY_CAREER &&
           format != MULTIPLAYER_SCORE;
}

void NewTossScene::PlayerIsBatting() {
    // In the four formats that `IsPlayingXIIntroNeeded` excludes, the scene stays enabled while
    // the callback runs; in others it is already hidden by then. An empty `decided` is skipped, as
    // calling it would throw.
    if (IsPlayingXIIntroNeeded()) Enable(false);
    if (decided) decided(true);
}

void NewTossScene::PlayerIsBowling() {
    if (IsPlayingXIIntroNeeded()) Enable(false);
    if (decided) decided(false);
}

}  // namespace game
