/*
 * Assembles everything the game needs from its first moment, in a fixed order: platform services,
 * audio, the loader's layout, and then the managers on nodes of their own. BackendManager2 is
 * added last, so the preferences, decks, saves and social managers have all been added by the time
 * it is. A new manager that the backend uses belongs above that last line.
 */
#include "engine/ui/layout.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/match/show/audio/menu_audio_manager.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/backend/leader_board_manager.h"
#include "game/player/backend/user_save_load_manager.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/player/platform/quality_settings_for_game.h"
#include "game/player/social/game_friends_controller.h"
#include "game/screens/backend/main_loader_ui_manager.h"

namespace game {

void BuildLoaderScene() {
    AddPlatformServices();
    CreateAudioManagers();
    LoadLayout("backend/loader");

    const Ref<Node> preferences = Node::Create("Preferences");
    preferences->Add<KVRGamePrefs>();
    preferences->Add<ResetSessionPrefs>();

    // A node each, because a second copy of a manager destroys the node that it is on.
    Node::Create("CardBank")->Add<CardBankManager>();
    Node::Create("UserSaveLoad")->Add<UserSaveLoadManager>();
    // QualitySettingsForGame shares this node, so it goes as well if the node is destroyed for
    // holding a second UserDeckManager.
    const Ref<Node> deck = Node::Create("UserDeck");
    deck->Add<UserDeckManager>();
    deck->Add<QualitySettingsForGame>();
    Node::Create("Facebook")->Add<FacebookController>();
    Node::Create("GameFriends")->Add<GameFriendsController>();
    Node::Create("LeaderBoard")->Add<LeaderBoardManager>();
    Node::Create("Backend")->Add<BackendManager2>();
}

}  // namespace game
