/*
 * Plays the toss as a chain of delayed steps, each booking the next: the call, the flip, the
 * landing, the winner's choice, and the hand-over with who bats. The call and the result are kept
 * in members because later steps run on their own timers and take no arguments. The winner is
 * settled first and the face of the coin follows from it. In a career match where the user's
 * player is not captain, draws replace both of the user's choices.
 */
#include "game/match/show/cutscenes/new_toss_scene.h"

#include <algorithm>

#include "base/random.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/cutscenes/toss_set.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr int HEADS_WINS_UP_TO = 7;
constexpr int TAILS_WINS_FROM = 9;
// Shared by the automatic call and the automatic decision: a draw of 0 to 4 gives heads or bat, 5
// and up gives tails or bowl.
constexpr int AUTO_CALL_TAILS_ABOVE = 4;

}  // namespace

// The draw decides whether the caller wins, and the face is then chosen to fit. A draw of 3 wins
// for heads and loses for tails, showing heads both times; a draw of 8 loses for either call, so
// it shows the face that was not called.
TossOutcome NewTossCall(bool callsHeads, int draw) {
    if (callsHeads) {
        const bool wins = draw <= HEADS_WINS_UP_TO;
        return {wins, wins ? Comment::ResultIsHeads : Comment::ResultIsTails};
    }
    const bool wins = draw >= TAILS_WINS_FROM;
    return {wins, wins ? Comment::ResultIsTails : Comment::ResultIsHeads};
}

// A draw of 1 wins for tails and any other draw wins for heads, so the odds are even only if 1
// comes up half the time.
bool FairTossCall(bool callsHeads, int draw) {
    return (draw == 1) != callsHeads;
}

bool IsNationalAnthemMatch(int matchFormat, const std::string& playerTeamType,
                           const std::string& opponentTeamType) {
    constexpr int FORMATS[] = {1, 8, 9, 11, 26};
    // The format alone is not enough: both sides must also be of type "ODI".
    return std::ranges::find(FORMATS, matchFormat) != std::end(FORMATS) && playerTeamType == "ODI" &&
           opponentTeamType == "ODI";
}

REGISTER_CONTROLLER(NewTossScene);

void NewTossScene::OnStart() {
    // The shadows under the people in the middle: stars under lights.
    Set().SetShadows(Preferences::GetInt(GameData::PREFS_MATCH_TIME, GameData::TIME_DAY));
    // Read once at the start and used by IsAutoCalled in later steps, so the match format has to
    // be stored before then.
    isMyCareerMatch =
        Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH) == GameData::MY_CAREER_MATCH;
}

void NewTossScene::ShowToss() {
    Begin();
    TossSet& set = Set();
    set.ShowCoinInHand();
    set.Dress(false);
    SetAccessories();
    scene.commentryManager->Queue(Comment::BeginToss);
    set.PlayCamera(TossSet::CameraPart::One);
    Invoke(&NewTossScene::ShowChoosePlayUI, choosePlayUITime);
}

void NewTossScene::SetAccessories() {
    const std::string userType = Preferences::GetString("PREFS_LAST_SEL_PLAYER_TEAM_TYPE");
    const int matchTime = Preferences::GetInt(GameData::PREFS_MATCH_TIME, GameData::TIME_DAY);
    // Taken off before the early return, so street, school and club sides end up with none at all.
    Set().WearAccessories({});
    if (userType == "STREET" || userType == "SCHOOL" || userType == "CLUB") return;
    const int capDraw = RandomInt(0, 10);
    const int oppoBandDraw = RandomInt(0, 10);
    const int playerBandDraw = RandomInt(0, 10);
    Set().WearAccessories(ChooseTossAccessories(userType, matchTime, capDraw, oppoBandDraw, playerBandDraw));
}

bool NewTossScene::IsAutoCalled() const {
    return isMyCareerMatch && !scene.matchManager->IsMyPlayerCaptain();
}

void NewTossScene::ShowChoosePlayUI() {
    if (IsAutoCalled()) return RandomInt(0, 10) > AUTO_CALL_TAILS_ABOVE ? Tails() : Heads();
    choosePlayUI->SetActive(true);
}

// The call is stored first because TossCoin reads it only after its delay. Both timers below start
// from this moment, not one after the other.
void NewTossScene::Call(bool heads) {
    isHeads = heads;
    scene.commentryManager->Play(heads ? Comment::P_CallHeads : Comment::P_CallTails);
    choosePlayUI->SetActive(false);
    Set().FlipCoin();
    Set().PlayCamera(TossSet::CameraPart::Two);
    Invoke(&NewTossScene::TossCoin, showCoinUITime);
    Invoke(&NewTossScene::CoinIsDown, COIN_DOWN_DELAY);
}

void NewTossScene::CoinIsDown() {
    Set().PlayCamera(TossSet::CameraPart::Three);
}

void NewTossScene::TossCoin() {
    // The toss is settled only here, after the flip has begun, and the coin is then landed on the
    // matching face.
    const TossOutcome outcome = NewTossCall(isHeads, RandomInt(0, 10));
    Set().LandCoin(outcome.result == Comment::ResultIsHeads);
    scene.commentryManager->Queue(outcome.result);
    tossWon = outcome.userWins;
    Set().ShowWinner(tossWon);
    // Holds the first half of a sentence, not an id; the decision step adds "BAT FIRST" or "BOWL
    // FIRST" before it is shown.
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
    // The coin has been seen; the camera goes back to the winner and his rival.
    Set().PlayCamera(TossSet::CameraPart::Four);
    // A user who decides for himself gets the buttons, and the chain waits here until one is
    // pressed.
    if (!IsAutoCalled()) return tossWonUI->SetActive(true);
    const bool bowl = RandomInt(0, 10) > AUTO_CALL_TAILS_ABOVE;
    LogInfo("{}", bowl ? "Auto Called Bowl" : "Auto Called Bat");
    bowl ? Bowl() : Bat();
}

void NewTossScene::Decide(bool bat) {
    MiscManager::PlayButtonClickSound();
    teamIdWhoWonTossDecision = bat ? "BAT FIRST" : "BOWL FIRST";
    if (tossWon) scene.commentryManager->Queue(bat ? Comment::TossWonBatFirst : Comment::TossWonBowlFirst);
    tossWonUI->SetActive(false);
    ShowLine(teamIdWhoWonToss + teamIdWhoWonTossDecision);
    // The choice is the user's own, so batting leads straight to the user batting.
    Invoke(bat ? &NewTossScene::PlayerIsBatting : &NewTossScene::PlayerIsBowling, DECISION_DELAY);
}

void NewTossScene::OppoDecision() {
    Set().PlayCamera(TossSet::CameraPart::Four);
    const bool oppoBats = RandomInt(0, 2) == 1;
    teamIdWhoWonTossDecision = oppoBats ? "BAT FIRST" : "BOWL FIRST";
    ShowOppoDecision(oppoBats, teamIdWhoWonToss + teamIdWhoWonTossDecision);
    scene.commentryManager->Queue(oppoBats ? Comment::P_TossBatFirst : Comment::P_TossBowlFirst);
    // Crossed over on purpose: the next step is named for the user's side, so an opponent who bats
    // first sends the user to bowl.
    Invoke(oppoBats ? &NewTossScene::PlayerIsBowling : &NewTossScene::PlayerIsBatting,
           OPPONENT_DECISION_DELAY);
}

// Formats outside these four get the introduction, including a stored value unknown here.
bool NewTossScene::IsPlayingXIIntroNeeded() const {
    using namespace GameData;
    const int format = Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH);
    return format != CHALLENGES && format != NET_PRACTICE && format != MY_CAREER &&
           format != MULTIPLAYER_SCORE;
}

void NewTossScene::PlayerIsBatting() {
    // The first argument says whether the user's side bats first.
    HandOver(true, IsPlayingXIIntroNeeded());
}

void NewTossScene::PlayerIsBowling() {
    HandOver(false, IsPlayingXIIntroNeeded());
}

}  // namespace game
