// The fixture for tests of the main menu: the whole game with its own server, launched on a fresh profile.
// It can play the first run, or cut it short to reach a returning player's home page.
#pragma once

#include "app/session.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"
#include "game/screens/shell/ui_manager.h"
#include "support/ui_test.h"

namespace support {

class MenuTest : public UiTest {
protected:
    MenuTest() { engine.reset(); }

    void RunFrame() override { session->RunFrame(frameTime); }

    static game::UserDeckManager& Deck() { return *game::UserDeckManager::Instance; }
    static game::CardBankManager& Bank() { return *game::CardBankManager::Instance; }
    static game::UiManager& Menu() { return *game::UiManager::Find(); }
    static bool Shows(std::string_view id) { return Menu().node->Find(id)->IsActive(); }
    void PressBack() { Press(engine::BACK_KEY); }

    /// Ends the running game, if there is one, and starts the next.
    void Start() {
        session.reset();
        app::Options options;
        options.profile = profile.GetPath();
        options.size = {1920, 1080};
        options.drive = true;
        session.emplace(options);
    }

    /// Starts, and runs as far as the menu.
    void Launch() {
        Start();
        ASSERT_TRUE(RunUntil([this] {
            if (CanTap("login/guest")) Tap("login/guest");
            return bool(game::UiManager::Find());
        }));
        RunFor(1);
    }

    void TapThroughKitBag() {
        ASSERT_TRUE(RunUntil([this] {
            if (CanTap("decline")) Tap("decline");
            if (Menu().isInKitBagResults) TapAt({960, 540});
            return !Menu().isInKitBagResults;
        }));
        RunFor(SETTLING_TIME);
    }

    /// As a match's result page leaves for it.
    void ReenterMenu() {
        engine::Scenes::Load(game::scenes::MAIN_MENU);
        RunFor(1);
    }

    /// A guest with the first squad, one match behind them, and nothing in the way of the home page.
    void ReachHome() {
        Launch();
        TapThroughKitBag();
        Deck().TotalMatches = 1;
        Deck().startWithFtue = false;
        Deck().isFtue1_Complete = Deck().isFtueComplete = true;
        ReenterMenu();
        CloseGreetings();
    }

    /// Backs out of the daily rewards and the league news.
    void CloseGreetings() {
        ASSERT_TRUE(RunUntil(
            [this] {
                if (!CanTap("home/play")) PressBack();
                RunFor(1);
                return CanTap("home/play");
            },
            20 * frameTime));
    }

    std::optional<app::Session> session;
};

}  // namespace support
