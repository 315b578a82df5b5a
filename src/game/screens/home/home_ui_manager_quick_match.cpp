// The home's way into a duel: the room last played is entered as the live menu enters one, fee and all.
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"
#include "game/screens/home/home_ui_manager.h"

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

}  // namespace game
