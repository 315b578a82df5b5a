/*
 * Runs the online duel on top of the ordinary match scene. It owns the duel's layouts, wires them
 * to each other and to the relay, and passes the match's calls on to the hud, the lesson and the
 * power-up button. In other formats it switches itself off at the start. Once the result is shown,
 * the intro and the game hud are no longer brought up.
 */
#include "game/match/online/multiplayer_game_manager.h"

#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "game/match/core/match_manager.h"
#include "game/match/online/duel/double_runs_button.h"
#include "game/match/online/duel/duel_chat.h"
#include "game/match/online/duel/duel_hud.h"
#include "game/match/online/duel/duel_intro.h"
#include "game/match/online/duel/duel_lesson.h"
#include "game/match/online/opponent/opponent_profile.h"
#include "game/match/online/result/result_page.h"
#include "game/match/presentation/cameras/camera_manager.h"
#include "game/match/presentation/cameras/cut_scene_camera.h"
#include "game/match/presentation/cutscenes/winning_celebration.h"
#include "game/player/backend/leader_board_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/player/online/tournament_match.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/game_data.h"

namespace game {

// This runs last of the sides, after AddPresentation has supplied the celebration and the cameras
// that the duel uses.
void AddDuel(MatchScene& scene) {
    scene.mpGameManager = Node::Create("Duel")->Add<MultiplayerGameManager>();
}

MultiplayerGameManager::MultiplayerGameManager()
    : hud(LoadLayout("online/duel_hud")->Require<DuelHud>()),
      doubleRuns(hud->node->Require<DoubleRunsButton>()),
      intro(LoadLayout("online/duel_intro")->Require<DuelIntro>()),
      lesson(LoadLayout("online/duel_lesson")->Require<DuelLesson>()),
      chat(LoadLayout("online/duel_chat")->Require<DuelChat>()),
      resultPage(LoadLayout("online/result")->Require<ResultPage>()) {
    // The connection layout has no controller of its own, so its nodes are looked up here and
    // driven from this class.
    const Ref<Node> connection = LoadLayout("online/duel_connection");
    obj_connectionLost = connection->Find("lostIcon");
    obj_ConnectionLostPopUP = connection->Find("connectionLost");
    PanelWait = connection->Find("wait");
    txtWaitMsg = PanelWait->Find<Text>("message");
    txtWaitCountdown = PanelWait->Find<Text>("countdown");
}

void MultiplayerGameManager::OnBind() {
    // The celebration gets the hud and the chat as nodes, since both belong to the duel and not to
    // the match scene.
    scene.winningCelebration->obj_MPUI = hud->node;
    scene.winningCelebration->obj_GamePlayEmoji = chat->node;

    chat->Follow(score);
    resultPage->computerLeft.Add(chat.Get(), &DuelChat::SilenceComputer);
    lesson->skipped.Add(this, [this] {
        // The flag is set and tested in one step, so a skip after the result is up does nothing.
        // Otherwise leaving the lesson ends the duel as if the opponent had lost his connection.
        if (std::exchange(isResultShown, true)) return;
        isOppoLostConnection = true;
        ShowResultPage(true);
    });
    obj_ConnectionLostPopUP->Find<Button>("ok")->clicked.Add(
        this, &MultiplayerGameManager::OnConnectionLostOkClick);
    services::TheRelay().eventReceived.Add(this, &MultiplayerGameManager::OnEventHandler);
    services::TheRelay().remoteCalled.Add(this, &MultiplayerGameManager::OnRemoteCall);
}

void MultiplayerGameManager::OnStart() {
    isOnFire = false;
    // The two-innings formats share the scene, and have no opponent on the other end.
    if (!scene.matchManager->IsMultiplayerMode()) {
        hud->SetActive(false);
        chat->SetActive(false);
        // Returning here also skips the handshake, the tournament labels and the start events
        // below.
        return SetActive(false);
    }

    GameData::isCardPurchaseHappenedBeforeMatch = false;
    UserDeckManager::Instance->BeginGamePlay();
    Preferences::SetString(GameData::PREFS_MP_MINIMIZED_TIME, "");
    // A computer opponent has nobody at the other end to answer, so the duel goes on without a
    // handshake.
    if (IsAgainstHuman()) StartHandshake();

    if (IsTournamentMatch()) {
        const std::string& roomId = UserDeckManager::Instance->TourneyRoomId;
        // The label shows the room id up to its first dash, so "42-abc" becomes "42". An id
        // without a dash is shown whole, because the failed search gives the largest length.
        hud->node->Find<Text>("tournament/id")->SetLiteral(roomId.substr(0, roomId.find('-')));
        hud->node->Find<Text>("tournament/round")
            ->Set(fmt::format("TOURNAMENT - {}", game::NameOf(CurrentStage())));
        hud->node->Find("tournament")->SetActive(true);
    }
    ReportStart();
}

void MultiplayerGameManager::ReportStart() const {
    MyPluginManager& platform = *MyPluginManager::instance;
    // The human test comes first, so a friend match is only reported against a person.
    const char* kind = !IsAgainstHuman() ? "BOT MATCH"
                       : IsFriendMatch() ? "FRIENDS MATCH"
                                         : "REAL MATCH - RANDOM OPPONENT";
    platform.SendEventData(E_EVENT_NAME::Match_Connection_Data,
                           {kind, GameData::isRematch ? "Rematch = True" : "Rematch = False"});

    // The count picks out the first two matches: 0 sends the first start event, 1 the second, and
    // a later match sends neither.
    const int earlierMatches = UserDeckManager::Instance->TotalMatches;
    if (earlierMatches == 0) {
        // The leader board may not exist yet, and the start event is sent either way.
        if (LeaderBoardManager::Instance) LeaderBoardManager::Instance->AssignLiveUserData();
        platform.SendEventData(E_EVENT_NAME::FTUE1_Start);
    }
    if (earlierMatches == 1) platform.SendEventData(E_EVENT_NAME::FTUE2_Start);
}

void MultiplayerGameManager::OnUpdate() {
    // The plugin is asked only on a frame in which the key is released. If it takes the key, the
    // duel must not act on it as well.
    if (!Input::WasKeyReleased(BACK_KEY) || MyPluginManager::instance->TakeBackKey()) return;
    // An open connection popup comes before the result page, and the back key then does the same
    // as its ok button.
    obj_ConnectionLostPopUP->IsActive() ? OnConnectionLostOkClick() : resultPage->OnBackKey();
}

void MultiplayerGameManager::PrepareForMultiplayerMatch() {
    // The ordinary hud is in this list too, so it goes dark together with the controls that the
    // sides have added.
    for (const Ref<Node>& controls : scene.gameUI) controls->SetActive(false);
}

// The card's flag is the player's own, so the code beside it names the same country.
void MultiplayerGameManager::SetPlayerTeamData(const std::string&, const std::string& teamId) {
    // The flag decides the label, with the team id passed along beside it.
    hud->player->team->SetLiteral(TeamLabelForFlag(UserDeckManager::Instance->FlagId, teamId));
}

void MultiplayerGameManager::SetOpponentTeamData(const std::string&, const std::string& teamId) {
    hud->opponent->team->SetLiteral(TeamLabelForFlag(Preferences::GetString(GameData::MP_OPPO_FLAG), teamId));
}

void MultiplayerGameManager::ShowGroundOverview() {
    scene.cameraManager->EnableCutSceneCamera();
    scene.cameraManager->GetCutSceneCamera().GroundCompleteView();
}

void MultiplayerGameManager::ShowIntroSequence(const Score::Team& userTeam, const Score::Team& oppnTeam) {
    // The opponent may have gone while the curtain was still opening.
    if (isResultShown) return;
    ShowGroundOverview();
    intro->Show(userTeam.team, oppnTeam.team);
}

void MultiplayerGameManager::EndIntroSequence() {
    // The intro goes first, then the hud and the chat come up, unless the result is already
    // showing.
    intro->Hide();
    EnableGameUI(true);
}

void MultiplayerGameManager::EnableGameUI(bool enable) {
    // This only ever switches on: a call with false changes nothing, and nor does any call after
    // the result is shown.
    if (!enable || isResultShown) return;
    hud->SetActive(true);
    chat->SetActive(true);
}

void MultiplayerGameManager::ShowScoreBoard(bool show) {
    hud->ShowScoreBoard(show);
}

void MultiplayerGameManager::ShowOppoAndPlayerCards(bool show) {
    hud->ShowOppoAndPlayerCards(show);
    // The state is copied after the cards have changed, so isOnFire holds what the hud said at the
    // latest call and not what it says now.
    isOnFire = hud->IsOnFire();
}

void MultiplayerGameManager::SetPlayersData(const Player& striker, const Player& nonStriker) {
    hud->SetPlayersData(striker, nonStriker);
}

void MultiplayerGameManager::ShowBatsmenData(const Player& batsman) {
    hud->ShowBatsmenData(batsman);
}

void MultiplayerGameManager::SetOppoBowlerData(const Player& bowler) {
    score.totalOvers = Preferences::GetInt(GameData::PREFS_MATCH_OVERS, GameData::QUICKMATCH_OVERS[1]);
    // Each call counts as a new over, so it must come once per bowler's over. The count rises
    // before the hud is updated, so the first call shows over 1 if it started from zero.
    ++score.overCount;
    hud->SetOppoBowlerData(bowler);
    hud->UpdateOvers(score);
}

void MultiplayerGameManager::ShowPowerUp() {
    doubleRuns->ShowPowerUp();
}
void MultiplayerGameManager::HidePowerUp() {
    doubleRuns->HidePowerUp();
}
void MultiplayerGameManager::PowerUpUsedSucessFul() {
    doubleRuns->PowerUpUsedSucessFul();
}
// The button decides and this only passes the answer on, like the other power-up calls here.
bool MultiplayerGameManager::AiUsedPowerup() {
    return doubleRuns->AiUsedPowerup();
}

void MultiplayerGameManager::ShowBasicInstruction() {
    // The camera moves to the whole ground first, so the lesson opens over that view.
    ShowGroundOverview();
    lesson->ShowBasicInstruction();
}

void MultiplayerGameManager::SetHandInstruction() {
    lesson->SetHandInstruction();
}
void MultiplayerGameManager::ResetInGameIns() {
    lesson->ResetInGameIns();
}
void MultiplayerGameManager::ShowTimingIns(int ballOfOver) {
    lesson->ShowTimingIns(ballOfOver);
}
bool MultiplayerGameManager::IsHandShowing() const {
    return lesson->IsHandShowing();
}
// The match asks here and not in the lesson itself, so the lesson's layout stays private to the
// duel.
bool MultiplayerGameManager::AreHandsUsedUp() const {
    return lesson->AreHandsUsedUp();
}

}  // namespace game
