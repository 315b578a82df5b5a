// The home's ways out of the offline road: a duel in the room last played, entered as the live menu enters
// one, fee and all; the dressing room; and a check that the network answers.
#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"
#include "game/screens/home/home_ui_manager.h"
#include "services/backend.h"
#include "wire/protocol.h"

namespace game {

void HomeUIManager::LoadQuickMatchGame() {
    PlayButtonClick();
    UserDeckManager& deck = *UserDeckManager::Instance;
    const std::vector<RoomInfo>& rooms = CardBankManager::Instance->allRoomsData.roomInfos;
    if (rooms.empty()) return ShowMsgPopUp("NO ROOM IS OPEN NOW. PLEASE TRY AGAIN LATER!", true);
    // A duel is played with the cards of the live game, which a new player has yet to be dealt.
    if (std::ranges::find(deck.MyStartingXi, nullptr) != deck.MyStartingXi.end())
        return ShowMsgPopUp("PLAY YOUR FIRST MATCH IN THE MAIN MENU TO GET YOUR ELEVEN!", true);
    const int last = deck.CurrentPlayRoomIndex;
    const int room = last >= 0 && last < std::ssize(rooms) ? last : 0;
    if (deck.Coins < rooms[size_t(room)].entryFee)
        return ShowMsgPopUp("NOT ENOUGH COINS TO ENTER THE ROOM!", true);
    deck.GameStartingInRoomIndex(room, false, "");
    GameData::matchMode = GameData::KVRLive_MatchMode::RandomOpponent;
    // The duel counts as lost until its result page says otherwise.
    deck.MatchLose(0);
    StoreRoomTerms();
    Preferences::SetInt(GameData::S_PREFS_TOTAL_TROPHY, deck.Trophies);
    Scenes::Load(scenes::MATCHMAKING);
}

void HomeUIManager::LoadDressingRoom() {
    Scenes::Load("SceneLoadingDressingRoom");
}

void HomeUIManager::IsInternetConnected(std::function<void(bool)> answer) {
    constexpr size_t FIRST_CHARACTERS = 80;
    // Our own server's probe stands in for a public page: the game asks nobody else.
    services::TheBackend().Fetch(wire::PROBE_PATH).Then(this, [answer](const base::Task<std::string>& probe) {
        answer(probe.Succeeded() && !base::FirstCharacters(probe.Result(), FIRST_CHARACTERS).empty());
    });
}

}  // namespace game
