// The main menu after the first run: a match cut short, the eleven's balance and order, the profile, and the
// banner of offers.
#include <gmock/gmock.h>

#include "base/strings.h"
#include "journeys/roads.h"

namespace journeys {
namespace {

using namespace base;

// Reads the number as the top panel shows it, not from the save, so the page with that panel has
// to be up.
int TrophiesOf(Game& game) {
    return ParseInt(game.TextOf("topPanel/trophies/amount")).value();
}

// Members are built in the order written, and each needs the one before it: the profile lies
// inside the temporary folder, and the server is opened inside the profile. They are destroyed in
// reverse, so the server goes before the folder it works in.
class Menu : public testing::Test {
protected:
    const TempFolder folder;
    const Path profile = folder / "player";
    const Server server = Server::Inside(profile);
};

/// Colombo takes 4 trophies for a loss, but never more than it has given.
constexpr int COLOMBO_GAVE = 2;

// The kill must fall inside a running match, and the loss is then read from two later starts on
// the same profile.
TEST_F(Menu, AMatchKilledHalfwayIsLostOnceOnTheNextEntry) {
    const Career career{.matches = 5, .trophies = 40, .more = R"({
        "publicData/totalWins": 3, "privateData/unlockedRoomTrophyCount": [2]})"};
    {
        Veteran game(profile, server, career);
        // The later check is a difference from this number, so a wrong starting count stops the
        // test here.
        ASSERT_EQ(TrophiesOf(game), 40);
        OpenRooms(game, "public");
        PlayInShownRoom(game);
        game.Run(5);
        game.Kill();
    }
    // The first launch shows the loss booked, and the second that it is not booked again: both
    // must read 40 - 2 = 38 trophies and 3 wins in 6 matches.
    for (int launch = 0; launch < 2; ++launch) {
        Game game(profile, server.GameOptions());
        ReachHomePage(game);
        EXPECT_EQ(TrophiesOf(game), 40 - COLOMBO_GAVE) << "launch " << launch;
        game.Tap("home/profile");
        game.Run(1);
        EXPECT_EQ(game.TextOf("profilePanel/matches/value"), "3/6") << "one more match, and no more wins";
        game.Quit();
    }
}

TEST_F(Menu, TheProfileShowsTheRecordRefusesAOneLetterNameAndCopiesTheId) {
    Veteran game(profile, server, {.matches = 9, .more = R"({"publicData/totalWins": 7})"});
    game.Tap("home/profile");
    game.Run(1);
    EXPECT_EQ(game.TextOf("profilePanel/matches/value"), "7/9");
    // 7 of 9 is 77.8 %, so the share is cut down to a whole percent, not rounded to 78.
    EXPECT_EQ(game.TextOf("profilePanel/winRate/value"), "77%");
    const std::string name = game.TextOf("profilePanel/nickname/value");
    // Returns the name shown afterwards, whether or not the typed one was taken, so a refusal
    // shows as the old name.
    const auto rename = [&](const std::string& typed) {
        game.Tap("profilePanel/nickname");
        game.Do("type " + typed);
        game.Do("key Return");
        game.Run(0.5f);
        return game.TextOf("profilePanel/nickname/value");
    };
    EXPECT_EQ(rename("A"), name) << "a name needs two letters";
    EXPECT_EQ(rename("Asha"), "Asha");
    EXPECT_EQ(game.TextOf("home/profile/nickname"), "Asha");

    game.Tap("profilePanel/copy");
    game.Run(0.2f);
    EXPECT_TRUE(game.Shows("USER ID COPIED..."));
    game.PressBack();
    game.Run(1);
    EXPECT_TRUE(game.CanTap("home/play"));
}

/// A click aimed at one offer must not land on the next, which turned in under the pointer.
TEST_F(Menu, TheBannerOfOffersKeepsItsPageWhileThePointerIsOnIt) {
    Veteran game(profile, server, {.matches = 6});
    // Names the first offer that can be tapped, or gives an empty string when none can, as may
    // happen between two pages.
    const auto shown = [&] {
        for (const char* banner : {"home/vipPass", "home/comboOffer", "home/kitBagOffer"}) {
            if (game.CanTap(banner)) return std::string(banner);
        }
        return std::string();
    };
    const std::string held = shown();
    ASSERT_FALSE(held.empty());
    const auto [x, y, w, h] = game.Find(held)->rect;
    // A short drag is no turn: the page snaps back, and the pointer stays on it.
    game.Do(fmt::format("drag {} {} {} {} 0.3", x + w / 2, y + h / 2, x + w / 2 + 40, y + h / 2));
    // Looking once a second catches a page that turns away and later comes back, which one look at
    // the end would miss.
    for (int second = 0; second < 12; ++second) {
        game.Run(1);
        ASSERT_EQ(shown(), held) << "after " << second << " s";
    }
    // Moves the pointer off the banner to the corner, which lets the pages turn again.
    game.Do("tap 4 4");
    // The 8 s allowed here are fewer than the 12 s held above, so a pass also shows that the
    // pointer kept the page, and not a slow turn.
    game.RunUntil([&] { return shown() != held; }, "the next page", 8);
}

TEST_F(Menu, TheStarterPackIsOfferedFromTheHomePage) {
    Veteran game(profile, server, {.matches = 1});
    ASSERT_TRUE(game.CanTap("offerButtons/starter"));
    // The countdown has already started, so seven days read as 6 d 23 h, and the parts that run on
    // are left out of the comparison.
    EXPECT_TRUE(game.TextOf("offerButtons/starter/time").starts_with("6d : 23h : ")) << "seven days to run";
    game.Screenshot("home_offers");
    game.Tap("offerButtons/starter");
    game.Run(1);
    EXPECT_TRUE(game.CanTap("starterPack/buy"));
    game.Screenshot("starter_pack");
    game.PressBack();
    game.Run(1);
    EXPECT_TRUE(game.CanTap("home/play"));
    OpenRooms(game, "public");
    EXPECT_FALSE(game.Find("offerButtons/starter")) << "the rooms page offers no packs";
}

/// An eleven of exactly three batsmen, five bowlers, a keeper and two all-rounders, with two bowlers on the
/// bench.
class ThreeBatsmen : public Menu {
protected:
    enum Role { BATSMAN, BOWLER, KEEPER, ALL_ROUNDER };

    // The order of the tests matters: a keeper counts as one whatever his skills, and a card
    // without bowling is a batsman however he bats. Of the rest, batting 49 makes a bowler and 50
    // an all-rounder.
    static Role RoleOf(const Json& card) {
        if (card["wicketkeeper"] == "Yes") return KEEPER;
        if (card["bowlingskill"] == 0) return BATSMAN;
        return card["battingskill"] < 50 ? BOWLER : ALL_ROUNDER;
    }

    ThreeBatsmen() {
        // Field builds its paths from this id, so the account has to exist before the first use of
        // Field below.
        userId = MakeGuestWithOnlineSave(profile, server, {});
        const Json catalogue =
            ParseJson(server.Admin({"get", "InitCardData/allDataPack/myPlayerCardPack/playerCards"})).value();
        // The cards still to be found for each role: 3 + 7 + 1 + 2 = 13, which is the eleven and
        // the two on the bench.
        std::map<Role, int> wanted{{BATSMAN, 3}, {BOWLER, 5 + 2}, {KEEPER, 1}, {ALL_ROUNDER, 2}};
        Json eleven = Json::array(), bench = Json::array();
        for (const Json& card : catalogue) {
            if (card["card_grade"] != 0 || wanted[RoleOf(card)] == 0) continue;
            --wanted[RoleOf(card)];
            const Json owned = {
                {"cardType", 1},
                {"cardId", card["id"]},
                {"cardProperties", {{"currentLevel", card["cur_level"]}, {"currentCardsForNextLevel", 1}}}};
            // The count is already lowered for this card. The first five bowlers leave 6 down to 2
            // and go into the eleven; the last two leave 1 and 0 and go to the bench.
            const bool isBench = RoleOf(card) == BOWLER && wanted[BOWLER] < 2;
            (isBench ? bench : eleven).push_back(owned);
            (isBench ? benchNames : RoleOf(card) == BATSMAN ? batsmen : others).push_back(card["name"]);
        }
        Json all = Json::array();
        const Json before = ParseJson(server.Admin({"get", Field("privateData/allCardData")})).value();
        for (const Json& card : before) {
            // Cards of other types stay as they were; the account's own players are dropped, so
            // that it owns just the thirteen chosen here.
            if (card["cardType"] != 1) all.push_back(card);
        }
        for (const Json& card : eleven) all.push_back(card);
        for (const Json& card : bench) all.push_back(card);
        server.Admin({"set", Field("privateData/allCardData"), JsonText(all)});
        server.Admin({"set", Field("publicData/startingXiData"), JsonText(eleven)});
        // The captain has to be one of the new eleven, so its first card is named.
        server.Admin({"set", Field("publicData/playing11CaptainId"), JsonText(eleven[0]["cardId"])});
    }

    std::string Field(std::string_view field) const { return fmt::format("users3/{}/{}", userId, field); }

    // Keeps the order of the saved cards, so a changed order differs as much as a changed player.
    Json SavedEleven() const {
        Json ids = Json::array();
        const Json eleven = ParseJson(server.Admin({"get", Field("publicData/startingXiData")})).value();
        for (const Json& card : eleven) ids.push_back(card["cardId"]);
        return ids;
    }

    /// The path of the tile or row, in that list, that shows this player.
    static std::string Showing(Game& game, std::string_view list, std::string_view name) {
        for (const SeenWidget& widget : game.Widgets()) {
            if (widget.path.find(list) != std::string::npos && widget.tappable && Contains(widget.text, name))
                return widget.path;
        }
        game.Fail(fmt::format("{} is not in {}", name, list));
    }

    /// Takes `incoming` from the owned cards into the place of `outgoing` in the eleven.
    static void Swap(Game& game, std::string_view incoming, std::string_view outgoing) {
        game.Do("tap " + Showing(game, "owned/", incoming));
        game.Run(1);
        // Looked up after the first tap, in the list being chosen from, and not in the owned
        // cards.
        game.Do("tap " + Showing(game, "choosing/", outgoing));
        game.Tap("actions/swap");
        game.Run(1);
    }

    std::string userId;
    std::vector<std::string> batsmen, others, benchNames;
};

TEST_F(ThreeBatsmen, OneTooFewIsNeitherSavedNorLeftAndANewOrderIsKept) {
    // Taken before the game starts, to compare with once the unbalanced eleven has been refused.
    const Json saved = SavedEleven();
    std::pair<std::string, std::string> reordered;
    {
        Game game(profile, server.GameOptions());
        game.Tap("body/online", 30);
        ReachHomePage(game);
        game.Tap("home/squad");
        game.Run(1);
        // A bowler for a batsman leaves two of the three batsmen needed, while the eleven still
        // has eleven players.
        Swap(game, benchNames[0], batsmen[0]);
        game.Screenshot("two_batsmen");
        EXPECT_EQ(game.TextOf("composition/batsmen/count"), "2/3");
        EXPECT_FALSE(game.Find("startingEleven/done"));
        game.Tap("composition/ok");
        game.Run(1);
        game.PressBack();
        game.Run(1);
        // Going back may bring the notice up again. It is closed first, so that the next check is
        // about the page and not about a notice lying over it.
        if (game.CanTap("composition/ok")) game.Tap("composition/ok");
        EXPECT_FALSE(game.CanTap("home/play")) << "an unbalanced eleven cannot be left";
        EXPECT_EQ(SavedEleven(), saved);

        game.Tap("roles/batsmen");
        game.Run(0.5f);
        // The same exchange the other way round restores the balance, and the button to finish
        // returns.
        Swap(game, batsmen[0], benchNames[0]);
        EXPECT_TRUE(game.CanTap("startingEleven/done"));

        const auto rows = [&] {
            return std::pair(game.TextOf("startingEleven/row2/name"),
                             game.TextOf("startingEleven/row9/name"));
        };
        const auto [second, ninth] = rows();
        game.Tap("startingEleven/reorder");
        game.Tap("startingEleven/row2");
        game.Tap("startingEleven/row9");
        game.Tap("startingEleven/reorder");
        game.Run(1);
        // The two rows should have traded places, so the pair is noted crossed over. It is
        // declared outside this block to outlive the first game.
        reordered = {ninth, second};
        EXPECT_EQ(rows(), reordered);
        game.Tap("startingEleven/done");
        game.Run(1);
        EXPECT_TRUE(game.CanTap("home/play"));
    }
    // The first game is gone by now, so the order seen here comes from what was saved and not from
    // its memory.
    Game game(profile, server.GameOptions());
    ReachHomePage(game);
    game.Tap("home/squad");
    game.Run(1);
    EXPECT_EQ(game.TextOf("startingEleven/row2/name"), reordered.first);
    EXPECT_EQ(game.TextOf("startingEleven/row9/name"), reordered.second);
}

}  // namespace
}  // namespace journeys
