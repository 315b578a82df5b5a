// The fixture for tests of the player's state: the three long-lived managers on the built-in data, with no
// server and no screens.
#pragma once

#include "engine/host/preferences.h"
#include "game/player/backend/user_save_load_manager.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"
#include "support/engine_test.h"

namespace support {

class EconomyTest : public EngineTest {
protected:
    EconomyTest() { Launch(); }

    static game::UserDeckManager& Deck() { return *game::UserDeckManager::Instance; }
    static game::CardBankManager& Bank() { return *game::CardBankManager::Instance; }

    /// Starts afresh on the same profile, as after a kill.
    void Launch() {
        if (managers) managers->Destroy();
        managers = engine::Node::Create("Managers");
        managers->Add<game::UserSaveLoadManager>();
        managers->Add<game::CardBankManager>();
        managers->Add<game::UserDeckManager>()->noBackend = true;
        RunFrame();
    }

    /// What the first run leaves behind.
    static void GrantSquad() {
        for (game::PlayerCard* card : Bank().PickStartingEleven("IND")) Deck().AddPlayerCardToDeck(card, 1);
        Deck().AddBatCardToDeck(Bank().initialBatCard, 1);
        Deck().AddHelmetCardToDeck(Bank().initialHelmetCard, 1);
        Deck().AddJerseyCardToDeck(Bank().initialJerseyCard, 1);
        Deck().startWithFtue = false;
        Deck().isFtue1_Complete = Deck().isFtueComplete = true;
        engine::Preferences::SetInt(game::GameData::PLAYER_PRESENT, game::GameData::PAST_FIRST_RUN);
        Deck().SetUpInitialItems();
    }

private:
    base::Ref<engine::Node> managers;
};

}  // namespace support
