// What passes between the two sides: the handshake, the picks of bowler, and every ball.
#include "base/strings.h"
#include "game/match/play/bowling/bowler_choice.h"
#include "game/match/play/core/shown_facts.h"
#include "game/match/play/duel/duel_screens.h"
#include "game/match/play/duel/match_booking.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/officials/ai_scoring.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/player/data/xml_game_players.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/online/dice.h"
#include "game/records/online/player_properties.h"

namespace game {
namespace {

using services::TheRelay;

constexpr float BACKGROUND_TIMEOUT = 10;
constexpr float HANDSHAKE_DELAY = 0.2f;
constexpr float HANDSHAKE_PERIOD = 0.25f;
constexpr float RESEND_PERIOD = 0.15f;
constexpr float LEAD_DELAY = 0.25f;
constexpr IntRange COMPUTER_SIX_METRES{70, 109};
// For a record that came without distances.
constexpr IntRange UNTOLD_SIX_METRES{69, 109};

}  // namespace

void MultiplayerGameManager::StartHandshake() {
    TheRelay().SetBackgroundTimeout(BACKGROUND_TIMEOUT);
    TheRelay().SetPlayerProperties({{KVRLIVE_IN_GAME_SCENE, 1}});
    // The other side's greeting may have come already. Then there is nothing to watch for, but
    // `DataSync` still has to send this side's copy.
    if (!isDataSyncStart) Await(Awaited::Handshake);
    InvokeRepeating(&MultiplayerGameManager::DataSync, HANDSHAKE_DELAY, HANDSHAKE_PERIOD);
}

// A copy that reaches a device which is still loading is lost, so one more goes out after the other's has
// come.
void MultiplayerGameManager::DataSync() {
    Send(DuelEvent::syncDataCode, 0);
    if (isDataSyncStart) CancelInvoke(&MultiplayerGameManager::DataSync);
}

void MultiplayerGameManager::OnEventHandler(const services::RelayEvent& event) {
    const std::string text = event.content.text.value_or("");
    switch (static_cast<DuelEvent>(event.code)) {
        case DuelEvent::syncDataCode: return OnHandshake();
        case DuelEvent::bowlerDataCode:
            // A pick without a number is ignored, and the wait for a bowler goes on.
            if (event.content.number) OnOpponentBowler(*event.content.number);
            return;
        case DuelEvent::scoreUpdateDataCode:
            // A record that cannot be parsed is dropped without harm to the exchange, since the
            // sender repeats it every 0.15 seconds.
            if (const std::optional<BallRecord> record = BallRecord::Parse(text)) OnOpponentRecord(*record);
            return;
        case DuelEvent::usedPowerUp: return screens->SetOpponentUsedCount(ParseInt(text).value_or(0));
        case DuelEvent::displayResultEvent: isOpponentResultShown = true; return;
        // The rematch listens for its own.
        default: return;
    }
}

void MultiplayerGameManager::OnHandshake() {
    // The greeting is sent repeatedly, so several copies can arrive. The first one opens the
    // curtain and the rest end here.
    if (std::exchange(isDataSyncStart, true)) return;
    StopAwaiting(Awaited::Handshake);
    scene.match->OpenCurtain();
}

void MultiplayerGameManager::SelectedBowler(const Player& player) {
    Send(DuelEvent::bowlerDataCode, player.id);
    // If the opponent picked first, his choice is already in `bowlerChoice` and a watchdog would
    // have nothing left to stop it.
    if (!scene.bowlerChoice->IsOppoDataReceived()) Await(Awaited::Bowler);
}

void MultiplayerGameManager::OnOpponentBowler(int id) {
    const std::vector<Player>& squad = scene.match->GetGamePlayer().GetMyOpponentTeam().players;
    const auto bowler = std::ranges::find(squad, id, &Player::id);
    // An id that is not in the squad leaves both the choice and the watchdog as they were.
    if (bowler == squad.end()) return;
    scene.bowlerChoice->SetOppoBowler(*bowler);
    StopAwaiting(Awaited::Bowler);
}

void MultiplayerGameManager::UpdateAIBolwerData(const Player& player) {
    const std::vector<Player>& squad = scene.match->GetGamePlayer().GetMyOpponentTeam().players;
    _bowlerProfile = player;
    // Wickets down serve as the index of the batsman: with three down it is entry 3, and past the
    // end the last player stays in. The squad must not be empty.
    _oppoBatsmenProfile = squad.at(std::min<size_t>(score.opponent.wickets, squad.size() - 1));
}

void MultiplayerGameManager::SetBowlerStrategicValues(int player, int opponent) {
    score.player.bowlerStrategy = player;
    score.opponent.bowlerStrategy = opponent;
}

int MultiplayerGameManager::OutcomeForSuperOver() const {
    return SuperOverRunLimit(score, scene.scoreController->BallsCompletePerOver(), TheRelay().IsMaster());
}

void MultiplayerGameManager::RecordPlayerBall(int runs, int wickets, int balls) {
    DuelInnings& innings = score.player;
    // The arguments are running totals, so the value of the ball is the difference from the old
    // total: going from 20 to 24 gives 4. The right side is built before the assignment, which is
    // why the old runs can still be read in it.
    innings = {runs, wickets, balls, runs - innings.runs, innings.bowlerStrategy};
    // The record keeps the whole innings, with ball n at index n - 1. A later copy therefore makes
    // up for a lost one.
    sent.balls.push_back(innings.lastBall);
    sent.sixDistances.push_back(ShownFacts::sixDistancePlayer);
    sent.runs = runs;
    sent.wickets = wickets;
    isPlayerLastballCompleted = true;
    BookBall(sent.balls);
}

void MultiplayerGameManager::UpdateScoreData(int runs, int wickets, int balls, int /*runsPerOver*/) {
    RecordPlayerBall(runs, wickets, balls);
    sent.striker = scene.battingController->GetStriker()->GetProfile().battingOrder;
    sent.nonStriker = scene.battingController->GetNonStriker()->GetProfile().battingOrder;
    // After a wicket the striker sent is the next man in: with orders 3 and 5 at the crease, that
    // is 6.
    if (score.player.lastBall == WICKET_VALUE) sent.striker = std::max(sent.striker, sent.nonStriker) + 1;

    // Against a human the user's own ball is not shown yet. `OnOpponentRecord` shows both balls
    // together once the opponent's has come.
    isPlayerDataUpdated = false;
    Await(Awaited::Ball);
    updateScoreforOpponenet();
    // One copy has just gone out; further ones follow until `OnOpponentRecord` accepts the
    // opponent's ball and cancels them.
    InvokeRepeating(&MultiplayerGameManager::updateScoreforOpponenet, RESEND_PERIOD, RESEND_PERIOD);
}

void MultiplayerGameManager::updateScoreforOpponenet() {
    Send(DuelEvent::scoreUpdateDataCode, sent.ToText());
    Send(DuelEvent::usedPowerUp, std::to_string(MyPluginManager::instance->powerUpUsed));
}

void MultiplayerGameManager::OnOpponentRecord(const BallRecord& record) {
    // Once the opponent's ball has been taken, repeated copies of it stop here until the flag is
    // cleared for the next one.
    if (isOppoDataUpdated || isResultShown) return;
    iOppoStrikerID = record.striker;
    iOppoNonStrikerID = record.nonStriker;
    // The user's count says which ball is due. After his seventh, a record of six balls is passed
    // over and one of seven yields index 6. The test for zero keeps `ball - 1` from wrapping
    // round.
    const size_t ball = score.player.balls;
    if (!isPlayerLastballCompleted || ball == 0 || record.balls.size() < ball) return;

    // If the user finished first, every copy so far came while the opponent's ball was in play, and was
    // dropped.
    CancelInvoke(&MultiplayerGameManager::updateScoreforOpponenet);
    updateScoreforOpponenet();
    StopAwaiting(Awaited::Ball);

    scene.aiScoring->SetAiScoreFromOpponenet(record.balls[ball - 1]);
    SetScoreForPlayer();
    SetScoreForOpponent(record.sixDistances.empty() ? UNTOLD_SIX_METRES.Draw()
                                                    : record.sixDistances[ball - 1]);
    // The ball is scored first, so a player who left straight after sending it still has it
    // counted.
    CheckOnlinePlayer(false);
}

void MultiplayerGameManager::KVRLive_UpdatePlayerScore(int runs, int wickets, int balls) {
    RecordPlayerBall(runs, wickets, balls);
    // Against the computer there is nobody to wait for, so the ball is shown at once, with no
    // watchdog and no resending.
    SetScoreForPlayer();
}

void MultiplayerGameManager::KVRLive_UpdateAIScore(int ballsComplete, int lastBallRuns, int runs) {
    // The batsman and the bowler are those stored by `UpdateAIBolwerData`, which has to run before
    // the over's first ball.
    scene.aiScoring->SetAiScore(ballsComplete, lastBallRuns, runs, _oppoBatsmenProfile, _bowlerProfile);
    SetScoreForOpponent(COMPUTER_SIX_METRES.Draw());
    screens->OnComputerBall();
}

void MultiplayerGameManager::SetScoreForPlayer() {
    if (score.player.balls <= 0) return;
    isPlayerDataUpdated = true;
    screens->SetScoreForPlayer(score, ShownFacts::sixDistancePlayer);
    isOnFire = screens->IsOnFire();
    // The lead is read when the delayed call runs, not now. In `OnOpponentRecord` the opponent's
    // ball is entered right after this method, so the figure takes in both.
    Invoke("UpdateTrophy", LEAD_DELAY, [this] { screens->UpdateLead(score.Lead()); });
}

void MultiplayerGameManager::SetScoreForOpponent(int sixDistance) {
    const AiScoring& book = *scene.aiScoring;
    DuelInnings& innings = score.opponent;
    // `aiScoring` must already hold the new ball, because the totals are copied from it. The
    // ball's value is again the new total less the old one.
    innings = {book.totalScore, book.totalWicketDown, book.totalBall, book.totalScore - innings.runs,
               innings.bowlerStrategy};
    if (innings.balls <= 0) return;
    isOppoDataUpdated = true;
    screens->ShowOpponentBall(innings, sixDistance);
    onLEDScoreUpdateCallBack(score.player.Text(), innings.Text(), score.OverLabel());
}

}  // namespace game
