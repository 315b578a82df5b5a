/*
 * Runs the search for an opponent from the opening of the scene until someone is found or the wait
 * ends. OnStart shows the user's side and, a moment later, starts either a tournament connection,
 * a private room or a random search. Next to the last two runs a countdown, and its expiry brings
 * on the computer or, where a room name is set, a failure message. GameData carries choices into
 * and out of the scene, while hasOpponent and the countdown's handle keep the competing endings
 * apart.
 */
#include "game/screens/online/lobby/mp_score_mode_manager.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/data/shown_user_name.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/opponent_difficulty.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"
#include "game/records/scene_names.h"

namespace game {
namespace {

using services::TheRelay;

constexpr int MATCH_FIND_COUNTDOWN_FRIENDS = 120;
constexpr IntRange SAVE_SECS{3, 7};
constexpr float DECISION_DELAY = 0.1f;
constexpr float BACKGROUND_TIMEOUT = 10;
constexpr int MOST_DOTS = 3;
constexpr size_t SHORTEST_SHARED_ROOM_ID = 5;
constexpr std::string_view ROOM_ID_INVITATION =
    "I would Like to play a match against you. Download and Connect with room ID: ";

std::string FindingText(int seconds) {
    return fmt::format("FINDING MATCH FOR YOU...WAIT FOR {} SEC(S)", seconds);
}

// League mode counts the cards picked for the franchise at their own level; otherwise the starting
// eleven counts at the level the user has brought each card to.
ElevenSummary UserEleven() {
    ElevenSummary eleven;
    if (IsLeagueMode()) {
        for (const PlayerCard& card : CardBankManager::Instance->IPL_playerSelectedPlayers) {
            eleven.Add(&card, card.cur_level);
        }
    } else {
        for (const UserPlayerCard* owned : UserDeckManager::Instance->MyStartingXi) {
            eleven.Add(owned->playerCard, owned->properties.currentLevel);
        }
    }
    return eleven;
}

}  // namespace

REGISTER_CONTROLLER(MPScoreModeManager);

void BuildMatchmakingScene() {
    LoadLayout("online/matchmaking");
}

void MPScoreModeManager::OnBind() {
    OnClick("back", &MPScoreModeManager::LoadHome);
    OnClick("failure/ok", &MPScoreModeManager::LoadHome);
    OnClick("noInternet/home", &MPScoreModeManager::LoadHome);
    OnClick("noInternet/tryAgain", &MPScoreModeManager::TryAgain);
    OnClick("privateRoom/share", &MPScoreModeManager::OnShareButtonClicked);
    OnClick("privateRoom/shareId", &MPScoreModeManager::OnSharePrivateRoomID);
    nwManager->opponentArrived.Add(this, &MPScoreModeManager::DoRPC);
    nwManager->roomRefused.Add(this, &MPScoreModeManager::ShowFriendNotAvailablePopUp);
    TheRelay().remoteCalled.Add(this, &MPScoreModeManager::OnRemoteCall);
}

void MPScoreModeManager::OnCreate() {
    Preferences::SetString(GameData::PREFS_MP_MINIMIZED_TIME, "");
    GameData::iAIProfilePicID = 0;
    stage = VersusStage::Create(0);
    stage->AddBackdrop();
}

void MPScoreModeManager::OnStart() {
    TheRelay().SetBackgroundTimeout(BACKGROUND_TIMEOUT);
    GameData::isRematch = false;
    GameData::_AIPurchasedCards.clear();
    BackendManager2::Instance->ResetDeepLinking();

    // A tournament can have a room name as well, but it takes its own way of connecting and so
    // does not count as a private room.
    isPrivateRoom = !GameData::friendsRoomName.empty() && !IsTournamentMatch();
    matchCountDownTimer = isPrivateRoom ? MATCH_FIND_COUNTDOWN_FRIENDS : MATCH_FIND_COUNTDOWN;
    saveSecs = SAVE_SECS.Draw();
    txt_Info->Set(isPrivateRoom ? "WAITING FOR YOUR FRIEND TO CONNECT..."
                                : FindingText(MATCH_FIND_COUNTDOWN));
    // Must come before the connection starts: it sets playerCardRank, which Standing() passes on
    // to the search.
    SetPlayerTeam();

    Invoke(IsTournamentMatch() ? &MPScoreModeManager::StartForTournamentConnection
                               : &MPScoreModeManager::StartConnectingPlayer,
           DECISION_DELAY);
}

// The plugin manager gets the back key first. Otherwise the key leaves only while a pop-up or the
// back button is showing, so it does nothing once an opponent has been found and
// StopTimerCouroutine has hidden that button.
void MPScoreModeManager::OnUpdate() {
    if (!Input::WasKeyReleased(BACK_KEY) || MyPluginManager::instance->TakeBackKey()) return;
    const bool canLeave = obj_FriendsNotConnectedPopUp->IsActive() || NoInternetPopup->IsActive() ||
                          backButtonForPrivateMode->IsActive();
    if (canLeave) LoadHome();
}

void MPScoreModeManager::OnApplicationPause(bool paused) {
    UserDeckManager::Instance->UserBusyStatusChange(!paused);
    if (GameData::matchMode == GameData::KVRLive_MatchMode::TournamentLocal) OnTournamentFocus(!paused);
}

void MPScoreModeManager::OnApplicationQuit() {
    UserDeckManager::Instance->UserBusyStatusChange(false);
}

void MPScoreModeManager::SetPlayerTeam() {
    const UserDeckManager& deck = *UserDeckManager::Instance;
    const OpponentProfile user{
        .name = ShownUserName(),
        .flag = deck.FlagId,
        .trophies = deck.Trophies,
    };
    const std::string team = IsLeagueMode()
                                 ? CardBankManager::Instance->IPL_PlayerSelectedTeam.teamname
                                 : Preferences::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, "IND");
    const ElevenSummary eleven = UserEleven();
    playerSide->Show(user, ToUpper(team), eleven,
                     Preferences::GetInt(GameData::S_PREFS_TOTAL_COINS_ENTRYFEE));
    playerSide->picture->SetUpPicture();
    stage->Enter(VersusStage::Side::User);

    playerCardRank = eleven.strength;
    // The binding needs exactly four grades, in this order; another GRADE_COUNT would not compile.
    const auto [commons, rares, epics, legends] = eleven.ofGrade;
    GameData::SetAITeamCategory(commons, rares, epics, legends);
}

// A room index past the end of either list leaves that field at its default, so a player without
// stadium data still gets a standing, just without a streak or a controller.
RoomStanding MPScoreModeManager::Standing() const {
    const UserDeckManager& deck = *UserDeckManager::Instance;
    const auto& controllers = deck.storeCardData.matchMakingController_v1;
    const int room = deck.CurrentPlayRoomIndex;
    RoomStanding standing{
        .totalMatches = deck.TotalMatches, .trophies = deck.Trophies, .strength = playerCardRank};
    if (room < std::ssize(deck.userStadiumDatas))
        standing.winStreak = deck.userStadiumDatas[room].continuousWin;
    if (room < std::ssize(controllers)) standing.controller = &controllers[room];
    return standing;
}

// Also shows or hides the no-internet panel. First-time play passes without asking for a
// connection.
bool MPScoreModeManager::CheckReachable() {
    const bool reachable = GameData::isGamePlay_FTUE || MyPluginManager::instance->CheckInternet();
    NoInternetPopup->SetActive(!reachable);
    return reachable;
}

void MPScoreModeManager::OnShareButtonClicked() {
    MyPluginManager::instance->ShareWithScreenshot(GameData::friendsRoomName);
}

// An id shorter than the modes' own is no room anybody can join.
void MPScoreModeManager::OnPrivateRoomIdValueChanged() {
    // Strictly greater, so five characters leave the button off and six turn it on.
    buttonShareRoomId->interactable = txtPrivateRoomName->Value().size() > SHORTEST_SHARED_ROOM_ID;
}

void MPScoreModeManager::OnSharePrivateRoomID() {
    MyPluginManager::instance->ShareWithScreenshot(
        GameData::friendsRoomName, std::string(ROOM_ID_INVITATION) + GameData::friendsRoomName);
}

void MPScoreModeManager::StartConnectingPlayer() {
    const UserDeckManager& deck = *UserDeckManager::Instance;
    // Set before the check below, which then lets a player without any matches through even when
    // offline.
    if (deck.TotalMatches <= 0) GameData::isGamePlay_FTUE = true;
    if (!CheckReachable()) return;

    // A private room skips the search plan altogether, so difficulty and computer team stay as
    // they were.
    if (isPrivateRoom) {
        objPrivateRoomID->SetActive(true);
        backButtonForPrivateMode->SetActive(true);
        txtPrivateRoomName->SetLiteral(GameData::friendsRoomName);
        OnPrivateRoomIdValueChanged();
        StartPrivateConnection();
        return;
    }

    // With 0 or 1 matches played the player is a beginner and meets computer team 0. At exactly 2
    // the flag in GameData asks for the computer once more, without fixing the team.
    const bool isBeginner = GameData::isGamePlay_FTUE || deck.TotalMatches < 2;
    if (isBeginner) GameData::iAITeamID = 0;
    if (deck.TotalMatches == 2) GameData::isConnectToAI = true;

    RoomStanding standing = Standing();
    if (deck.storeCardData.matchMakingController.empty()) standing.controller = nullptr;
    const SearchPlan plan = PlanSearch(standing, isBeginner || GameData::isConnectToAI);
    // A plan that names no difficulty keeps the current one.
    GameData::aI_DIFFICULTY = plan.difficulty.value_or(GameData::aI_DIFFICULTY);
    // A planned computer opponent means that no room is searched, yet the countdown below still
    // runs as if one were. Whichever of the two calls ConnectAI first wins, and hasOpponent turns
    // the other away.
    if (plan.computerAfterSeconds) {
        Invoke(&MPScoreModeManager::ConnectAI, static_cast<float>(plan.computerAfterSeconds->Draw()));
    } else {
        nwManager->StartRandomConnection(standing);
    }
    StartFindingOpponent();
}

void MPScoreModeManager::StartPrivateConnection() {
    nwManager->StartPrivateConnection(GameData::friendsRoomName);
    StartFindingOpponent();
}

void MPScoreModeManager::StartFindingOpponent() {
    timerCouroutine = StartRoutine(StartCountdown(matchCountDownTimer));
}

// Ends at saveSecs and not at zero. From 10 with saveSecs at 4 it shows 10 down to 5, one a
// second, and expires after six seconds; the dots go 1, 2, 3, 1, 2, 3. With a room name set, the
// waiting text from OnStart stays and only the dots move.
Routine MPScoreModeManager::StartCountdown(int countdownValue) {
    currCountdownValue = countdownValue;
    for (int tick = 0; currCountdownValue > saveSecs; ++tick, --currCountdownValue) {
        if (GameData::friendsRoomName.empty()) txt_Info->Set(FindingText(currCountdownValue));
        txt_Connecting->Set("CONNECTING" + std::string(tick % MOST_DOTS + 1, '.'));
        co_await RealSeconds(1);
    }
    OnCountdownExpired();
}

// Three endings: a local tournament match does nothing here, a search without a room name gets the
// computer, and a named room ends in the failure message. In a tournament against a player, a
// walkover is posted with the user's own id before that message.
void MPScoreModeManager::OnCountdownExpired() {
    using enum GameData::KVRLive_MatchMode;
    // A tournament's own computer player is already on his way.
    if (GameData::matchMode == TournamentLocal) return;
    if (GameData::friendsRoomName.empty()) return ConnectAI();

    if (GameData::matchMode == TournamentPlayer) PostWalkOver(BackendManager2::Instance->GetUserID());
    ShowFriendNotAvailablePopUp(NOT_ABLE_TO_CONNECT);
}

void MPScoreModeManager::StopTimerCouroutine() {
    backButtonForPrivateMode->SetActive(false);
    timerCouroutine.Stop();
}

// The first reason stays on screen: a refusal and the countdown can both end up here, and later
// calls return at once. Stopping the countdown keeps it from expiring behind the message.
void MPScoreModeManager::ShowFriendNotAvailablePopUp(const std::string& description) {
    if (obj_FriendsNotConnectedPopUp->IsActive()) return;
    StopTimerCouroutine();
    obj_FriendsNotConnectedPopUp->SetActive(true);
    txt_FriendsNotConnectedPopUp->Set(description);
    TheRelay().Disconnect();
}

// Loading the scene anew resets the members, hasOpponent among them. The relay room would outlive
// the scene, so it is left first; the room name stays in GameData, so a private room is tried
// again under the same name.
void MPScoreModeManager::TryAgain() {
    TheRelay().Disconnect();
    Scenes::Load(scenes::MATCHMAKING);
}

void MPScoreModeManager::LoadHome() {
    TheRelay().Disconnect();
    Scenes::Load(scenes::LOADING_HOME);
}

}  // namespace game
