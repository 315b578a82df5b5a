/*
 * Plays several real games against one real server and checks what each player sees of the others.
 * A SocialPlayer makes its account while being constructed, so the server knows its user id before
 * a test body goes on. Setting one game's partner to another makes both advance together whenever
 * the first one runs, which lets a challenge pass between them; a game without that link stands
 * still until it is run itself. Expectations come from the widgets on screen and from the server's
 * stored data, read through its admin command.
 */
#include <gtest/gtest.h>

#include "base/strings.h"
#include "journeys/roads.h"

namespace journeys {
namespace {

using namespace base;

/// Whoever has few friends is asked to invite more each time that the list arrives.
void CloseInvitation(Game& game) {
    // The invitation comes with the list from the server, so its text is awaited before anything
    // is tapped. The half second on either side lets the pop-up settle before the tap and leave
    // after it.
    game.WaitForText("INVITE FRIENDS", 15);
    game.Run(0.5f);
    game.Tap("invite/close");
    game.Run(0.5f);
}

// Leaving the social tab and coming back makes the list arrive anew, and the invitation with it. A
// caller that skipped closing it would have a pop-up over the list.
void RefreshList(Game& game) {
    game.Tap("tabs/gameTab");
    game.Tap("tabs/socialTab");
    CloseInvitation(game);
}

/// Has logged in from the modes page, and stands on the friends page.
class SocialPlayer : public Veteran {
public:
    // The name also picks the profile folder, and its first letter serves as the seed, so "Ben"
    // and "Asha" play with 66 and 65. The base is given the server, and the rest walks through
    // making an account.
    SocialPlayer(const TempFolder& folder, const Server& server, const std::string& name,
                 const Career& career = {})
        : Veteran(folder / name, server, career, name.front()) {
        OpenModes(*this);
        Tap("modes/playWithFriends");
        Run(0.5f);
        Tap("socialPopUp/connect");
        Tap("accountPicker/name");
        Do("type " + name);
        Tap("accountPicker/password");
        Do("type long-hop");
        Tap("accountPicker/create");
        CloseInvitation(*this);
        // Looked up last, because the server lists the name only once the account has been made.
        userId = UserIdOf(server, name);
    }

private:
    // Each line of the listing starts with the user id and ends with the name as JSON. Comparing
    // with the quotes on keeps "Ben" from matching a longer name that ends the same way. A missing
    // name throws here, not later with an empty id.
    static std::string UserIdOf(const Server& server, const std::string& name) {
        for (const std::string& line : Split(server.Admin({"users"}), "\n")) {
            if (line.ends_with(JsonText(name))) return Split(line, " ").front();
        }
        throw std::runtime_error("the server has no save of " + name);
    }
};

class Friends : public testing::Test {
protected:
    // Reads the server's own copy under the player's id, so it shows what has been saved and not
    // what a game displays. A reply that is no JSON throws.
    Json Stored(const Veteran& player, const std::string& path) const {
        return ParseJson(server.Admin({"get", fmt::format("users3/{}/{}", player.userId, path)})).value();
    }

    static void Challenge(Game& game) {
        game.Tap("row/challenge");
        game.Run(0.3f);
        game.Tap("challengeRooms/play");
    }

    // Declared before the server, which keeps its data inside: members are built in this order and
    // destroyed in reverse, so the folder outlives the process that uses it.
    const TempFolder folder;
    const Server server{folder / "server"};
};

TEST_F(Friends, AChallengeIsDeclinedRunsOutAndIsThenPlayed) {
    SocialPlayer ben(folder, server, "Ben");
    SocialPlayer asha(folder, server, "Asha");
    // From here each run of Asha's game also steps Ben's, but running Ben's does not move hers.
    asha.partner = &ben;
    RefreshList(ben);
    ben.PressBack();
    ben.WaitForText("friends online : 1", 1);
    EXPECT_EQ(asha.TextOf("row/status/label"), "ONLINE");

    Challenge(asha);
    EXPECT_EQ(asha.TextOf("challengeWait/time"), "60 SECONDS");
    asha.WaitForText("59 SECONDS", 2);
    EXPECT_EQ(ben.TextOf("challengeBanner/room"), "IS CHALLENGING YOU IN COLOMBO STADIUM for");
    EXPECT_EQ(asha.TextOf("row/status/label"), "IN MATCH");
    asha.Screenshot("challenge_wait");
    ben.Screenshot("challenge_banner");
    ben.Tap("challengeBanner/decline");
    asha.WaitForText("CHALLENGE CANCELLED", 1);
    const double declinedAt = asha.Time();
    asha.PressBack();
    asha.Run(0.3f);
    asha.Screenshot("challenge_cancelled");
    asha.RunUntil([&] { return !asha.Shows("CHALLENGE CANCELLED"); }, "the list");
    // Back was pressed while the message stood, so this also shows that the key does not cut its
    // two seconds short. The tolerance covers the tenth-second steps in which RunUntil looks.
    EXPECT_NEAR(asha.Time() - declinedAt, 2, 0.25);

    Challenge(asha);
    // 59 s and then 4 s make 63, past the 60 s that a challenge lasts. Ben folds the banner near
    // the end, and the fold itself must be gone once the time is up.
    asha.Run(59);
    ben.Tap("challengeBanner/fold");
    EXPECT_FALSE(ben.CanTap("challengeBanner/accept"));
    asha.Run(4);
    EXPECT_FALSE(ben.Find("challengeBanner/fold"));
    EXPECT_EQ(Stored(asha, "onlineData/isBusy"), false);

    Challenge(asha);
    asha.Run(1);
    ben.Tap("challengeBanner/accept");
    asha.Run(1.5f);
    // The room's id joins a fixed prefix, three characters of the accepting player's device id and
    // three of the challenger's user id, in that order.
    const std::string room = "KVRLPVTROOM" +
                             Stored(ben, "onlineData/myUserDeviceId").get<std::string>().substr(0, 3) +
                             asha.userId.substr(0, 3);
    ben.Screenshot("challenge_room");
    EXPECT_EQ(ben.TextOf("privateRoom/roomId"), room);
    asha.WaitForScene(MATCH, 30);
    // With the link left in place, each run of Asha's game would go on advancing Ben's as well,
    // while PlayToResult is handed both.
    asha.partner = nullptr;

    Batter winner(asha), loser(ben, Batter::Style::Leave);
    PlayToResult({&winner, &loser});
    for (Game* game : {&asha, &ben}) {
        game->Tap("buttons/home");
        ReachHomePage(*game);
    }
    EXPECT_EQ(Stored(asha, "privateData/objectivesData/objThreeComplete"), true);
    for (const auto& [game, score] : {std::pair{&asha, "1 - 0"}, {&ben, "0 - 1"}}) {
        OpenModes(*game);
        game->Tap("modes/playWithFriends");
        CloseInvitation(*game);
        game->Tap("socialList/row");
        game->WaitForText(score, 1);
    }
    asha.Run(0.3f);
    asha.Screenshot("player_detail");
}

TEST_F(Friends, ThreeFriendsEarnARewardOnceAndAnAbsentOneCanBePoked) {
    SocialPlayer away(folder, server, "Ben", {.trophies = 300});
    SocialPlayer best(folder, server, "Cleo", {.trophies = 120});
    SocialPlayer other(folder, server, "Dev");
    away.Do("app minimise");
    away.Run(0.1f);
    // The temporary makes the account and quits at once, which frees the profile folder: a second
    // game on a profile in use is refused. The next game then opens the same profile.
    SocialPlayer(folder, server, "Asha").Quit();

    Game asha(folder / "Asha", {"--server", server.Url()});
    ReachHomePage(asha);
    const int purse = CoinsOf(asha);
    OpenModes(asha);
    asha.Tap("modes/playWithFriends");
    asha.Run(0.5f);
    asha.Screenshot("friends_reward");
    asha.Tap("friendsReward/claim");
    CloseInvitation(asha);
    // 7300 s is two hours and 100 s, enough for Ben's row to read two hours.
    asha.Do("skip 7300");
    RefreshList(asha);
    EXPECT_FALSE(asha.Find("claim"));
    EXPECT_EQ(CoinsOf(asha), purse + 2500);
    EXPECT_EQ(asha.TextOf("rewards/count"), "FRIENDS\n3");
    asha.Screenshot("friends");

    std::vector<std::string> names;
    for (const SeenWidget& widget : asha.Widgets()) {
        if (Contains(widget.path, "socialList") && widget.path.ends_with("/name"))
            names.push_back(widget.text);
    }
    // Ben was given the most trophies and still comes last, being the one who is away.
    EXPECT_EQ(names, (std::vector<std::string>{"Cleo", "Dev", "Ben"}));
    EXPECT_EQ(asha.TextOf("lastSeen"), "LAST SEEN 2 HOUR(S) AGO");
    asha.Tap("poke");
    RefreshList(asha);
    EXPECT_FALSE(asha.Find("poke"));
    away.Do("app restore");
    // Ben's game has no link to Asha's, so the poke can show only while this wait runs it.
    away.WaitForText("Asha wants to play", 20);
}

TEST_F(Friends, AnAcceptedRequestListsBothUntilOneRemovesTheOther) {
    // More than the first day's reward brings.
    Json rooms = ParseJson(server.Admin({"get", "StoreData/allRoomsData"})).value();
    // Raised before either game starts. Ben begins with no coins, so the fee is beyond him when he
    // tries to accept.
    rooms["roomInfos"][0]["entryFee"] = 1000;
    server.Admin({"set", "StoreData/allRoomsData", JsonText(rooms)});
    SocialPlayer ben(folder, server, "Ben", {.coins = 0});
    SocialPlayer asha(folder, server, "Asha");
    asha.partner = &ben;
    ben.Tap("tabs/gameTab");
    asha.Tap("tabs/requestsTab");
    server.Admin({"request-friend", asha.userId, ben.userId});
    asha.WaitForText("ACCEPT");
    asha.Screenshot("friend_request");
    asha.Tap("requestList/accept");
    EXPECT_FALSE(asha.Find("requestList/accept"));
    asha.Tap("tabs/gameTab");
    asha.Run(0.5f);
    EXPECT_EQ(asha.TextOf("gameList/name"), "Ben");
    EXPECT_EQ(ben.TextOf("gameList/name"), "Asha");

    // Without the entry fee he cannot accept, and the banner stays until she gives up.
    Challenge(asha);
    asha.Run(1);
    ben.Tap("challengeBanner/accept");
    asha.Run(1);
    ben.Screenshot("challenge_too_dear");
    ben.Tap("notEnoughCoins/close");
    EXPECT_TRUE(ben.CanTap("challengeBanner/accept"));
    // Going back withdraws the challenge, and the linked run gives Ben's game time to drop the
    // banner.
    asha.PressBack();
    asha.Run(3);
    EXPECT_FALSE(ben.Find("challengeBanner/accept"));

    asha.Tap("gameList/row");
    asha.WaitForText("0 - 0", 1);
    asha.Run(0.3f);
    asha.Tap("playerDetail/challenge");
    asha.Run(0.5f);
    asha.Screenshot("challenge_rooms");
    asha.PressBack();

    asha.Tap("friends/edit");
    asha.Run(0.3f);
    asha.Screenshot("game_friends");
    asha.Tap("gameList/remove");
    asha.Run(0.5f);
    // Only Asha removed anyone, yet both lists must be empty.
    for (Game* game : {&asha, &ben}) EXPECT_TRUE(game->Shows("You have no game friends yet."));
}

TEST_F(Friends, AGuestWhoCancelsTheLoginIsBackOnTheModesPage) {
    Veteran guest(folder / "guest", server);
    OpenModes(guest);
    guest.Tap("modes/playWithFriends");
    guest.Run(0.5f);
    guest.Tap("socialPopUp/connect");
    guest.Run(0.5f);
    guest.Tap("accountPicker/close");
    guest.Run(0.5f);
    guest.Tap("loginFailed/ok");
    guest.Run(0.5f);
    EXPECT_TRUE(guest.CanTap("modes/playWithFriends"));
}

}  // namespace
}  // namespace journeys
