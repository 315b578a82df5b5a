// The squad page: upgrading a card, a new captain and a new helmet, kept over a restart.
#include <gmock/gmock.h>

#include "base/strings.h"
#include "journeys/roads.h"

namespace journeys {
namespace {

using namespace base;

/// What the tables ask of a player card at levels 1 and 2.
constexpr int FIRST_UPGRADE_COINS = 50, SECOND_UPGRADE_COINS = 100;
constexpr int SECOND_UPGRADE_COPIES = 5;
/// The first day's reward, which the way to the home page claims.
constexpr int DAY_ONE_COINS = 100;
constexpr int HELMET = 3;

// Edits the guest's save through the server before the game opens it, so the page starts from
// known cards and coins. The members are built in the order they are declared: `profile` needs
// `folder`, and `server` needs `profile`.
class Squad : public testing::Test {
protected:
    /// Two Common cards of the eleven are ready to upgrade: the first at level 1 with 7 copies, the second at
    /// level 2.
    std::unique_ptr<Game> Launch(int coins) {
        userId = MakeGuestWithOnlineSave(profile, server, {.coins = coins});
        const std::string cards = fmt::format("users3/{}/privateData/allCardData", userId);
        Json all = ParseJson(server.Admin({"get", cards})).value();
        int ready = 0;
        for (Json& card : all) {
            // Takes the first two cards of type 1 that stand at level 1 and passes over the rest.
            // The second is then lifted to level 2, so the two upgrades have different prices.
            if (card["cardType"] != 1 || card["cardProperties"]["currentLevel"] != 1 || ready == 2) continue;
            card["cardProperties"] =
                ready == 0 ? Json{{"currentLevel", 1}, {"currentCardsForNextLevel", 7}}
                           : Json{{"currentLevel", 2}, {"currentCardsForNextLevel", SECOND_UPGRADE_COPIES}};
            // Kept in the order they were made ready: index 0 is the card with 7 copies, which the
            // test later expects as captain.
            readyIds.push_back(card["cardId"]);
            ++ready;
        }
        all.push_back({{"cardType", HELMET},
                       {"cardId", "2"},
                       {"cardProperties", {{"currentLevel", 3}, {"currentCardsForNextLevel", 5}}}});
        // Replaces the whole list, unchanged cards included, and does so before the game starts on
        // this profile.
        server.Admin({"set", cards, JsonText(all)});
        auto game = std::make_unique<Game>(profile, server.GameOptions());
        game->Tap("body/online", 30);
        ReachHomePage(*game);
        return game;
    }

    const TempFolder folder;
    const Path profile = folder / "player";
    const Server server = Server::Inside(profile);
    std::string userId;
    std::vector<std::string> readyIds;
};

TEST_F(Squad, AnUpgradeTakesItsCoinsAndACaptainAndHelmetAreKept) {
    {
        // 50 + 100 - 1 - 100 puts 49 coins in the save. The daily reward makes that 149, the first
        // upgrade leaves 99, and the second, at 100, is one coin short.
        const std::unique_ptr<Game> launched =
            Launch(FIRST_UPGRADE_COINS + SECOND_UPGRADE_COINS - 1 - DAY_ONE_COINS);
        Game& game = *launched;
        ASSERT_EQ(CoinsOf(game), FIRST_UPGRADE_COINS + SECOND_UPGRADE_COINS - 1);
        EXPECT_EQ(game.TextOf("home/squad/upgrades/label"), "2");
        game.Tap("home/squad");
        game.Run(1);
        EXPECT_THAT(game.TextOf("owned/tile[2]"), testing::EndsWith("7 / 4"));
        game.Tap("owned/tile[2]");
        game.Run(1);
        EXPECT_TRUE(game.Shows("PLAYER DETAILS"));
        EXPECT_EQ(game.TextOf("playerPopUp/copies/label"), "7 / 4");
        EXPECT_EQ(game.TextOf("playerPopUp/upgrade/cost/amount"), std::to_string(FIRST_UPGRADE_COINS));
        game.Tap("playerPopUp/upgrade");
        game.Run(3);
        EXPECT_EQ(CoinsOf(game), SECOND_UPGRADE_COINS - 1);
        EXPECT_EQ(game.TextOf("playerPopUp/card/face/level"), "2");
        game.Tap("playerPopUp/makeCaptain");
        game.Run(1);
        EXPECT_EQ(game.TextOf("startingEleven/row1/captain/Text"), "C");
        // The upgrade used up 4 of the 7 copies, and the next level asks for 5.
        EXPECT_FALSE(game.CanTap("playerPopUp/upgrade")) << "3 copies of 5";
        game.Tap("playerPopUp/close");
        game.Run(1);

        // The other ready card has its 5 copies, so coins alone hold this upgrade back.
        game.Tap("owned/tile");
        game.Run(1);
        EXPECT_EQ(game.TextOf("playerPopUp/upgrade/cost/amount"), std::to_string(SECOND_UPGRADE_COINS));
        game.Tap("playerPopUp/upgrade");
        game.Run(1);
        EXPECT_TRUE(game.Shows("NOT ENOUGH COINS"));
        EXPECT_EQ(CoinsOf(game), SECOND_UPGRADE_COINS - 1);
        game.PressBack();
        game.Run(1);
        // Going back may have closed the player's details along with the message, so the button is
        // pressed only if it is still there.
        if (game.CanTap("playerPopUp/close")) game.Tap("playerPopUp/close");
        game.Tap("kinds/helmets");
        game.Run(1);
        game.Tap("unlocked/tile[2]");
        game.Run(1);
        game.Screenshot("squad_new_helmet");
        game.PressBack();
        game.Run(1);
        EXPECT_TRUE(game.CanTap("home/play"));
        game.Quit();
    }
    // The block above has ended, so the first game is gone before this one opens the same profile.
    Game game(profile, server.GameOptions());
    ReachHomePage(game);
    game.Tap("home/squad");
    game.Run(1);
    EXPECT_EQ(game.TextOf("startingEleven/row1/captain/Text"), "C");
    game.Tap("kinds/helmets");
    game.Run(1);
    game.Screenshot("squad_helmet_kept");
    // Asks the server as well, to check by id which helmet and captain were saved.
    const Json eleven = ParseJson(server.Admin({"get", fmt::format("users3/{}/publicData", userId)})).value();
    EXPECT_EQ(eleven["startingHelmet"]["cardId"], "2");
    EXPECT_EQ(eleven["playing11CaptainId"], readyIds.at(0));
}

}  // namespace
}  // namespace journeys
