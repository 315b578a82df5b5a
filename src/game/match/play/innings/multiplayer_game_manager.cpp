/*
 * Runs the duel's part of a match, passing requests from the innings to the duel's screens and
 * handling the relay's events, the lost connection and the back key. OnBind wires the callbacks;
 * OnStart then prepares the duel, or switches the object off when the match is not multiplayer.
 * The score is shared with the screens, which are attached to it once and receive it again with a
 * new bowler. The flag isResultShown is shared by the methods here: once it is set, neither the
 * introduction nor the game UI is shown over the result.
 */
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "engine/ui/widgets.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/duel/duel_screens.h"
#include "game/match/play/duel/match_booking.h"
#include "game/match/play/duel/opponent_profile.h"

#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "game/match/play/officials/match.h"
#include "game/player/backend/leader_board_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/player/online/tournament_match.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/game_data.h"

namespace game {

MultiplayerGameManager::MultiplayerGameManager(Ref<DuelScreens> screens) : screens(screens) {
    const Ref<Node> connection = LoadLayout("online/duel_connection");
    obj_connectionLost = connection->Find("lostIcon");
    obj_ConnectionLostPopUP = connection->Find("connectionLost");
    PanelWait = connection->Find("wait");
    txtWaitMsg = PanelWait->Find<Text>("message");
    txtWaitCountdown = PanelWait->Find<Text>("countdown");
}

void MultiplayerGameManager::OnBind() {
    screens->Attach(score, IfAlive([this] {
                        // The exchange sets the flag and returns its old value, so a repeated
                        // report, or one that comes after the result is up, does nothing. The
                        // first one marks the opponent as gone and shows the result.
                        if (std::exchange(isResultShown, true)) return;
                        isOppoLostConnection = true;
                        ShowResultPage(true);
                    }));
    obj_ConnectionLostPopUP->Find<Button>("ok")->clicked.Add(
        this, &MultiplayerGameManager::OnConnectionLostOkClick);
    services::TheRelay().eventReceived.Add(this, &MultiplayerGameManager::OnEventHandler);
    services::TheRelay().remoteCalled.Add(this, &MultiplayerGameManager::OnRemoteCall);
}

void MultiplayerGameManager::OnStart() {
    isOnFire = false;
    // The two-innings formats share the scene, and have no opponent on the other end.
    if (!scene.match->IsMultiplayerMode()) {
        screens->HideForSinglePlayer();
        // Leaves before the handshake, the tournament heading and the start report, none of which
        // apply without a duel.
        return SetActive(false);
    }

    GameData::isCardPurchaseHappenedBeforeMatch = false;
    // Leaving a live match unfinished loses it; the offline road's quick match is no live match.
    if (IsLiveMatch()) UserDeckManager::Instance->BeginGamePlay();
    Preferences::SetString(GameData::PREFS_MP_MINIMIZED_TIME, "");
    if (IsAgainstHuman()) StartHandshake();

    if (IsTournamentMatch()) {
        const std::string& roomId = UserDeckManager::Instance->TourneyRoomId;
        // Shows the part of the room id before the first dash: "ab12-3" appears as "ab12". Without
        // a dash, find returns npos and the whole id is shown.
        screens->ShowTournament(roomId.substr(0, roomId.find('-')),
                                fmt::format("TOURNAMENT - {}", game::NameOf(CurrentStage())));
    }
    ReportStart();
}

void MultiplayerGameManager::ReportStart() const {
    MyPluginManager& platform = *MyPluginManager::instance;
    // The bot is ruled out first, so the friend test decides only between two kinds of human
    // opponent.
    const char* kind = !IsAgainstHuman() ? "BOT MATCH"
                       : IsFriendMatch() ? "FRIENDS MATCH"
                                         : "REAL MATCH - RANDOM OPPONENT";
    platform.SendEventData(E_EVENT_NAME::Match_Connection_Data,
                           {kind, GameData::isRematch ? "Rematch = True" : "Rematch = False"});

    const int earlierMatches = UserDeckManager::Instance->TotalMatches;
    // The count covers matches before this one, so 0 means the user's first. Without a leader
    // board manager the user data is skipped, but the event is still sent.
    if (earlierMatches == 0) {
        if (LeaderBoardManager::Instance) LeaderBoardManager::Instance->AssignLiveUserData();
        platform.SendEventData(E_EVENT_NAME::FTUE1_Start);
    }
    if (earlierMatches == 1) platform.SendEventData(E_EVENT_NAME::FTUE2_Start);
}

void MultiplayerGameManager::OnUpdate() {
    // The platform is asked only after the key has been released, and if it takes the key nothing
    // below reacts.
    if (!Input::WasKeyReleased(BACK_KEY) || MyPluginManager::instance->TakeBackKey()) return;
    // The offers stand above the lost connection, and go first.
    if (screens->ClosePopUpsOnBackKey()) return;
    // With the lost-connection popup open, the back key acts as its OK button; otherwise the
    // screens handle it.
    obj_ConnectionLostPopUP->IsActive() ? OnConnectionLostOkClick() : screens->OnBackKey();
}

void MultiplayerGameManager::PrepareForMultiplayerMatch() {
    for (const Ref<Node>& controls : scene.gameUI) controls->SetActive(false);
}

// The card's flag is the player's own, so the code beside it names the same country.
void MultiplayerGameManager::SetPlayerTeamData(const std::string&, const std::string& teamId) {
    screens->SetPlayerTeam(TeamLabelForFlag(UserDeckManager::Instance->FlagId, teamId));
}

void MultiplayerGameManager::SetOpponentTeamData(const std::string&, const std::string& teamId) {
    // The opponent's flag comes from the preferences, while the user's comes from his deck
    // manager. In both setters the unnamed first argument has no effect.
    screens->SetOpponentTeam(TeamLabelForFlag(Preferences::GetString(GameData::MP_OPPO_FLAG), teamId));
}

void MultiplayerGameManager::ShowGroundOverview() {
    scene.cameras->EnableCutSceneCamera();
    scene.cameras->GroundCompleteView();
}

void MultiplayerGameManager::ShowIntroSequence(const Score::Team& userTeam, const Score::Team& oppnTeam) {
    // The opponent may have gone while the curtain was still opening.
    if (isResultShown) return;
    ShowGroundOverview();
    screens->ShowIntro(userTeam.team, oppnTeam.team);
}

void MultiplayerGameManager::EndIntroSequence() {
    // Hidden even when the result is already up; EnableGameUI then keeps the game UI from
    // appearing over it.
    screens->HideIntro();
    EnableGameUI(true);
}

void MultiplayerGameManager::EnableGameUI(bool enable) {
    // Serves only to show: a call with false hides nothing here.
    if (!enable || isResultShown) return;
    screens->ShowGameUI();
}

void MultiplayerGameManager::ShowScoreBoard(bool show) {
    screens->ShowScoreBoard(show);
}

void MultiplayerGameManager::ShowOppoAndPlayerCards(bool show) {
    screens->ShowOppoAndPlayerCards(show);
    // Read back after the cards have changed, so the flag matches what the screens now hold.
    isOnFire = screens->IsOnFire();
}

void MultiplayerGameManager::SetPlayersData(const Player& striker, const Player& nonStriker) {
    screens->SetPlayersData(striker, nonStriker);
}

void MultiplayerGameManager::ShowBatsmenData(const Player& batsman) {
    screens->ShowBatsmenData(batsman);
}

void MultiplayerGameManager::SetOppoBowlerData(const Player& bowler) {
    score.totalOvers = Preferences::GetInt(GameData::PREFS_MATCH_OVERS, GameData::QUICKMATCH_OVERS[1]);
    // Each call counts as a new over, so calling this twice for one over would put the count
    // ahead. It is raised before the score goes to the screens, so they receive the over about to
    // begin.
    ++score.overCount;
    screens->SetOppoBowlerData(bowler, score);
}

void MultiplayerGameManager::ShowPowerUp() {
    screens->ShowPowerUp();
}
void MultiplayerGameManager::HidePowerUp() {
    screens->HidePowerUp();
}
void MultiplayerGameManager::PowerUpUsedSucessFul() {
    screens->PowerUpUsedSucessFul();
}
bool MultiplayerGameManager::AiUsedPowerup() {
    return screens->AiUsedPowerup();
}

void MultiplayerGameManager::ShowBasicInstruction() {
    // The lesson takes this road from BatsmenSelected instead of ShowIntroSequence, so it sets the
    // same ground view itself.
    ShowGroundOverview();
    screens->ShowBasicInstruction();
}

void MultiplayerGameManager::SetHandInstruction() {
    // The hands' state is kept by the screens; this and the lesson calls below hold nothing here,
    // so a change of behaviour belongs there.
    screens->SetHandInstruction();
}
void MultiplayerGameManager::ResetInGameIns() {
    screens->ResetInGameIns();
}
void MultiplayerGameManager::ShowTimingIns(int ballOfOver) {
    screens->ShowTimingIns(ballOfOver);
}
bool MultiplayerGameManager::IsHandShowing() const {
    return screens->IsHandShowing();
}
bool MultiplayerGameManager::AreHandsUsedUp() const {
    return screens->AreHandsUsedUp();
}

}  // namespace game
