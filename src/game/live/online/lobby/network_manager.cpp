/*
 * Connects the player to the relay and pairs him with an opponent through a chain of relay events.
 * A start call notes the kind of match, publishes his profile and connects; the master server then
 * leads either to the named private room or to a lobby and a random room, with a new room created
 * if none can be joined. An empty privateRoomName marks the random road throughout. Once two are
 * in a room, its master reports the opponent, while a private guest first checks that he may play
 * in the host's stadium and then takes it over.
 */
#include "game/live/online/lobby/network_manager.h"

#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/data/shown_user_name.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/player/online/tournament_match.h"
#include "game/records/data/game_data.h"
#include "game/records/online/player_properties.h"
#include "services/relay.h"
#include "services/social_login.h"

namespace game {
namespace {

using services::TheRelay;

std::string DataVersion() {
    return DataVersionText(BackendManager2::Instance->onlineDataVersion);
}

std::string PublishedSquad() {
    return IsLeagueMode() ? ToJsonText(CardBankManager::Instance->IPL_TeamToSendAndReceive)
                          : PublicSquadText();
}

// In league mode the captain is the card marked "Yes". If no card is marked, or outside league
// mode, it is the captain of the user's own deck.
std::string CaptainId() {
    const std::vector<PlayerCard>& franchise = CardBankManager::Instance->IPL_playerSelectedPlayers;
    const auto captain = std::ranges::find(franchise, "Yes", &PlayerCard::captain);
    if (IsLeagueMode() && captain != franchise.end()) return captain->id;
    return UserDeckManager::Instance->userCaptainCard->playerCard->id;
}

// The score, wickets and flags start at zero so that nothing of an earlier match is shown to the
// next opponent. The in-game flag matters most: OnRoomChanged walks out on a player who has it at
// 1.
services::RelayProperties PublishedProfile() {
    const UserDeckManager& deck = *UserDeckManager::Instance;
    const int room = deck.CurrentPlayRoomIndex;
    const auto& socialLogin = services::TheSocialLogin().CurrentToken();
    return {
        {KVRLIVE_USERNAME, ShownUserName()},
        {KVRLIVE_COINS, Preferences::GetInt(GameData::S_PREFS_TOTAL_COINS)},
        {KVRLIVE_TROPHY, Preferences::GetInt(GameData::S_PREFS_TOTAL_TROPHY)},
        {KVRLIVE_BAT, deck.startingBatCard->batCard.bat_texture_id},
        {KVRLIVE_HELMET, deck.startingHelmetCard->myCard.helmet_texture_id},
        {KVRLIVE_JERSEY, UserJerseyId()},
        {KVRLIVE_CAPTAIN, CaptainId()},
        {KVRLIVE_FLAG, deck.FlagId},
        {KVRLIVE_CURRENTSTADIUM_TROPHY,
         room < std::ssize(deck.unlockedRoomTrophyCount) ? deck.unlockedRoomTrophyCount[room] : 0},
        {KVRLIVE_SCORE, 0},
        {KVRLIVE_RUNS_PER_BALL, ""},
        {KVRLIVE_WICKETS_LOST, 0},
        {KVRLIVE_BALL_COMPLETE, 0},
        {KVRLIVE_IS_INNINGS_COMPLETE, 0},
        {KVRLIVE_IS_FORFEIT, 0},
        {KVRLIVE_IN_GAME_SCENE, 0},
        {KVRLIVE_FACEBOOK_ID, socialLogin ? socialLogin->userId : ""},
        {KVRLIVE_PROFILEPIC_ID, deck.selectedProfilePic},
        {KVRLIVE_USER_ID, BackendManager2::Instance->GetUserID()},
        {KVRLIVE_STADIUM_ID, room},
        {KVRLIVE_SQUAD_DATA, PublishedSquad()},
    };
}

}  // namespace

REGISTER_CONTROLLER(NetworkManager);

// Joining and being joined both lead to OnRoomChanged, because the second player finds the first
// on joining while the first only learns of the second when he enters.
void NetworkManager::OnCreate() {
    TheRelay().connectedToMaster.Add(this, &NetworkManager::OnConnectedToMaster);
    TheRelay().lobbyJoined.Add(this, &NetworkManager::OnJoinedLobby);
    TheRelay().randomJoinFailed.Add(this, &NetworkManager::OnRandomJoinFailed);
    TheRelay().roomJoined.Add(this, &NetworkManager::OnRoomChanged);
    TheRelay().playerEntered.Add(this, [this](const services::RelayPlayer&) { OnRoomChanged(); });
}

void NetworkManager::StartRandomConnection(const RoomStanding& user) {
    standing = user;
    // A name left from an earlier private game would send this connection to that room.
    privateRoomName.clear();
    Connect();
}

// The standing is left alone, as only the random road reads it. The id must not be empty, or
// OnConnectedToMaster would take that road.
void NetworkManager::StartPrivateConnection(const std::string& roomId) {
    privateRoomName = roomId;
    Connect();
}

// Name and profile are set before connecting, so they are in place by the time a room is joined.
// The random number helps to tell apart two players who show the same name.
void NetworkManager::Connect() {
    TheRelay().SetPlayerName(fmt::format("{}_{}", ShownUserName(), Between(1, 9998)));
    TheRelay().SetPlayerProperties(PublishedProfile());
    TheRelay().Connect(MP_VERSION);
}

void NetworkManager::OnConnectedToMaster() {
    if (!privateRoomName.empty()) {
        TheRelay().JoinOrCreateRoom(privateRoomName);
        return;
    }
    const int room = Preferences::GetInt(GameData::str_KVRLive_LastRoomPlayed);
    // Room 2 gives "Lobby_2", or "Lobby_IPL_2" in league mode, so random opponents come from the
    // same room and the same mode.
    TheRelay().JoinLobby(fmt::format("{}{}", IsLeagueMode() ? "Lobby_IPL_" : "Lobby_", room));
}

void NetworkManager::OnJoinedLobby() {
    TheRelay().JoinRandomRoom(
        RoomFilter(standing, GameData::player_Category, ShouldWidenSearch(standing), DataVersion()));
}

// The new room carries the trophies, category and data version that also went into this player's
// own search, for the searches of others to match.
void NetworkManager::OnRandomJoinFailed() {
    TheRelay().CreateRoom({{"C0", standing.trophies},
                           {"C1", static_cast<int>(GameData::player_Category)},
                           {"C2", DataVersion()}});
}

void NetworkManager::OnRoomChanged() {
    const services::RelayPlayer* other = TheRelay().OtherPlayer();
    // Alone in the room there is nothing to do yet; the other player's entry calls this again.
    if (!other) return;

    // No one closes a room, so one whose match has lost a player can be found again.
    if (other->Number(KVRLIVE_IN_GAME_SCENE) == 1) {
        TheRelay().LeaveRoom();
    } else if (TheRelay().IsMaster()) {
        opponentArrived();
    } else if (!privateRoomName.empty()) {
        // A host without a published stadium gives -1, which AdoptRoom refuses. A guest in a
        // random room matches no branch and does nothing here.
        AdoptRoom(other->Number(KVRLIVE_STADIUM_ID, -1));
    }
}

// The index comes from the other player, so it is checked against the list before the fee is
// looked up. A tournament match lifts the need for an unlocked stadium but not the entry fee, and
// having exactly the fee is enough.
void NetworkManager::AdoptRoom(int roomIndex) {
    const UserDeckManager& deck = *UserDeckManager::Instance;
    const std::vector<RoomInfo>& rooms = CardBankManager::Instance->allRoomsData.roomInfos;
    const bool exists = roomIndex >= 0 && roomIndex < std::ssize(rooms);
    const bool isOpen =
        IsTournamentMatch() || std::ranges::count(deck.userUnlockedRoomIndexList, roomIndex) > 0;
    if (!exists || !isOpen) return LeaveRoomDueToLockedStadiumOrLessCoins(false);
    if (deck.Coins < rooms[roomIndex].entryFee) return LeaveRoomDueToLockedStadiumOrLessCoins(true);

    // Replaces the stadium published on connecting, which was the guest's own choice, with the
    // host's.
    TheRelay().SetPlayerProperties({{KVRLIVE_STADIUM_ID, roomIndex}});
    LoadGame(roomIndex);
}

void NetworkManager::LoadGame(int newRoomID) {
    UserDeckManager& deck = *UserDeckManager::Instance;
    // A challenger arrives second, and his win must still count towards the head-to-head.
    deck.GameStartingInRoomIndex(newRoomID, deck.isFbGame, deck.CurrentFbOpponentId);
    deck.UserBusyStatusChange(true);
    deck.MatchLose(0);
    StoreRoomTerms();
}

void NetworkManager::LeaveRoomDueToLockedStadiumOrLessCoins(bool isCoin) {
    TheRelay().Disconnect();
    roomRefused(isCoin ? "YOU DONT HAVE ENOUGH COINS TO ENTER INTO GAME PLAY. PURCHASE AND TRY AGAIN"
                       : "YOU ARE TRYING TO CONNECT WITH LOCKED STADIUM. UNLOCK AND TRY AGAIN.");
}

}  // namespace game
