/*
 * Checks the league, live-user and inbox calls of the server as a player's game sees them. The
 * tests make devices, send calls mostly through `Call`, and compare the decoded answers. Scores,
 * seasons and lent profiles stay on the server between calls, so the order of steps inside a test
 * matters. Seasons end either by the operator's command or by moving the test clock past their
 * length.
 */
#include "server/database/sql.h"
#include "server/league/league_rules.h"
#include "support/test_server.h"

namespace {

using base::Json;
using support::Device;

class League : public support::ServerTest {
protected:
    // Writes the device's own id over any `userId` in the payload. A test that names another user
    // has to go to `Backend().Call` itself.
    Json Call(Device& player, std::string_view name, Json payload = Json::object()) {
        payload["userId"] = player.Uid();
        return Result(player.Backend().Call(name, payload));
    }

    wire::LeagueAnswer Fetch(Device& player) {
        return base::FromJson<wire::LeagueAnswer>(Call(player, wire::GET_SCORE_CALL)).value();
    }

    // `score` is a gain on top of the total and carries no `gainId`, so two equal pushes both
    // count: 100 and 100 make 200.
    wire::LeagueAnswer Push(Device& player, int score) {
        return base::FromJson<wire::LeagueAnswer>(Call(player, wire::ADD_SCORE_CALL, {{"userScore", score}}))
            .value();
    }
};

TEST(LeagueRules, PlacesDecideTheNextLeague) {
    // In league 0, place 15 goes up and place 16 stays, even with 900 points; without points not
    // even place 1 goes up. In league 3, place 40 stays and place 41 falls to 2, as does a player
    // without points. In league 8 the first place stays at 8.
    const struct {
        int league, rank, score, next;
    } cases[] = {{0, 1, 100, 1}, {0, 15, 1, 1}, {0, 16, 900, 0}, {0, 1, 0, 0},  {0, 0, 0, 0},
                 {0, 50, 0, 0},  {3, 0, 0, 2},  {3, 40, 5, 3},   {3, 41, 5, 2}, {8, 1, 900, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(server::LeagueAfterSeason(c.league, c.rank, c.score), c.next) << c.rank;
}

TEST_F(League, ScoresAddUpAndRankTheTable) {
    Device& first = NewGuest();
    Device& second = NewGuest();
    const wire::LeagueAnswer newcomer = Fetch(first);
    EXPECT_EQ(newcomer.status, "new_user");
    EXPECT_EQ(newcomer.leagueGameData.value().maxPlayers.size(), 9u);

    first.Backend().Write("users3/" + first.Uid(),
                          {{"onlineData", {{"nickName", "Asha"}, {"flagId", "LK"}}}});
    Push(first, 100);
    Push(second, 150);
    EXPECT_EQ(Push(first, 501).status, "error");
    EXPECT_EQ(Push(first, -1).status, "error");
    // Goes round `Call`, which would replace the second player's id with the first one's.
    EXPECT_FALSE(
        Succeeds(first.Backend().Call(wire::ADD_SCORE_CALL, {{"userId", second.Uid()}, {"userScore", 1}})));
    // 100 against 150 gives place 2. Had the refused 501 been added, the first player would lead.
    EXPECT_EQ(Fetch(first).userData->currentRank, 2);

    const wire::LeagueAnswer answer = Push(first, 100);
    EXPECT_EQ(answer.status, "success");
    const wire::UserList& top = answer.currTableStatus.value().userList.at(0);
    EXPECT_EQ(std::tie(top.nickname, top.flagId, top.score), std::tuple("Asha", "LK", "200"));
}

TEST_F(League, AGainSentAgainUnderItsIdCountsOnce) {
    Device& player = NewSocialUser("Asha");
    // The same account's game on another device, which owes gains of its own.
    Device& other = LogIn(NewDevice(), "Asha", false);
    Result(other.Backend().SignInWithSocialToken(other.Social().CurrentToken()->token));
    ASSERT_EQ(other.Uid(), player.Uid());
    const auto push = [&](Device& from, int score, const char* id) {
        const Json answer = Result(from.Backend().Call(
            wire::ADD_SCORE_CALL, {{"userId", player.Uid()}, {"userScore", score}, {"gainId", id}}));
        return base::FromJson<wire::LeagueAnswer>(answer)
            .value()
            .currTableStatus.value()
            .userList.at(0)
            .score;
    };
    EXPECT_EQ(push(player, 100, "g1"), "100");
    EXPECT_EQ(push(player, 100, "g1"), "100");
    EXPECT_EQ(push(player, 50, "g2"), "150");
    // Sent again after another gain, or from another connection of the account, it still counts once.
    EXPECT_EQ(push(other, 30, "h1"), "180");
    // By now "g1" is neither the latest gain of the account nor of this connection; remembering
    // just one id would give 280.
    EXPECT_EQ(push(player, 100, "g1"), "180");
    // First sent by `player`, now by `other`: the ids belong to the account, so 180 does not
    // become 230.
    EXPECT_EQ(push(other, 50, "g2"), "180");
    EXPECT_EQ(Push(player, 5).currTableStatus.value().userList.at(0).score, "185");
}

TEST_F(League, TheLastGainThatAnOlderDatabaseKeptStillCountsOnce) {
    Device& player = NewGuest();
    Push(player, 100);
    // The server has to let go of the database before the test opens the same file, and the inner
    // scope closes that handle before the server starts again.
    server.reset();
    {
        server::Sql onDisk(data / "cricket.db");
        // `uid` is the primary key, so this table holds one gain per user. The row says that the
        // 100 points above came in as "g1"; counted again, they would make 200.
        onDisk.Run("CREATE TABLE league_gains (uid TEXT PRIMARY KEY, gain_id TEXT NOT NULL)");
        onDisk.Run("INSERT INTO league_gains VALUES (?, 'g1')", {player.Uid()});
    }
    StartServer();
    Step(5, 1);
    const Json answer = Call(player, wire::ADD_SCORE_CALL, {{"userScore", 100}, {"gainId", "g1"}});
    EXPECT_EQ(base::FromJson<wire::LeagueAnswer>(answer)->userData->score, 100);
}

TEST_F(League, APromotionIsToldOnceHoweverLongThePlayerStaysAway) {
    Device& player = NewGuest();
    Push(player, 100);
    Admin({"end-season"});
    // The second season ends before the player has asked for anything, and the news of the first
    // must survive it.
    Admin({"end-season"});
    const wire::LeagueAnswer promoted = Fetch(player);
    EXPECT_EQ(promoted.status, "promoted");
    EXPECT_EQ(promoted.userData->prevRank, 1);
    EXPECT_EQ(promoted.userData->prevLeagueTable, "beginner");
    EXPECT_EQ(promoted.userData->currentLeagueTable, "rookie");
    EXPECT_EQ(promoted.currTableStatus->userList.at(0).score, "0");
    EXPECT_EQ(Fetch(player).status, "success");

    // One season without a score keeps the place; a whole season away loses it.
    for (int season = 0; season < 2; ++season) {
        // One skip and one step per season, so that each end is handled by itself and not two at
        // once.
        clock.Skip(base::TimeSpan::FromDays(server::SEASON_DAYS));
        Step();
    }
    const wire::LeagueAnswer relegated = Fetch(player);
    EXPECT_EQ(relegated.status, "relegated");
    EXPECT_EQ(relegated.userData->prevRank, 0);
}

TEST_F(League, EveryFillerHasAProfileWithAWholeSide) {
    // The seed must be in place before `StartServer`, which is why the server is started anew
    // here.
    base::WriteFile(seed / "InitCardData.json",
                    base::ReadFile(base::AssetsFolder() / "seed/InitCardData.json").value());
    StartServer();
    Device& player = NewGuest();
    std::set<std::string> ids;
    for (const wire::LeagueFiller& filler : wire::LeagueFillers()) {
        ids.insert(filler.userId);
        EXPECT_EQ(
            Result(player.Backend().Read("users3/" + filler.userId + "/publicData/startingXiData")).size(),
            11u);
    }
    EXPECT_EQ(ids.size(), 150u);
}

TEST_F(League, ALiveUserIsNeverTheCallerAndCannotBorrowAnotherPicture) {
    Device& social = NewSocialUser("Asha");
    Call(social, wire::ADD_LIVE_USER_CALL, {{"nickname", "Asha"}, {"flagId", "../x"}, {"facebookId", "123"}});
    // The only live user is the caller, so the answer carries a status and no `liveUserData`.
    EXPECT_EQ(Call(social, wire::GET_LIVE_USER_CALL), (Json{{"status", "success"}}));
    const Json profile = Call(NewGuest(), wire::GET_LIVE_USER_CALL)["liveUserData"];
    EXPECT_EQ(profile["nickname"], "Asha");
    // Neither claim is taken over: the flag "../x" becomes "GO", and the picture id "123" gives
    // way to the account's own social id.
    EXPECT_EQ(profile["flagId"], "GO");
    EXPECT_EQ(profile["fbId"], social.SocialId());
}

TEST_F(League, ALiveUserKeepsWhenHeCameAndWhomAndWhenHeWasLentTo) {
    Device& social = NewSocialUser("Asha");
    const auto now = [this] { return clock.UtcNow().UnixMilliseconds(); };
    const int64_t beforeRegistering = now();
    Call(social, wire::ADD_LIVE_USER_CALL, {{"nickname", "Asha"}, {"flagId", "IN"}});
    const int64_t registered = now();

    Device& first = NewGuest();
    Device& second = NewGuest();
    Step(50);
    Call(first, wire::GET_LIVE_USER_CALL);
    const int64_t beforeLending = now();
    Json profile = Call(second, wire::GET_LIVE_USER_CALL)["liveUserData"];
    EXPECT_EQ(profile["matchedUserIdList"], (Json{first.Uid(), second.Uid()}));
    const int64_t createdAt = profile["createdAt"], lastMatched = profile["lastMatched"];
    EXPECT_TRUE(createdAt > beforeRegistering && createdAt <= registered) << createdAt;
    // The lower bound was taken after the first guest's call, so `lastMatched` must come from the
    // second lending.
    EXPECT_TRUE(lastMatched > beforeLending && lastMatched <= now()) << lastMatched;

    // Signing in again renews the face and keeps the rest; a user met again moves to the end.
    Call(social, wire::ADD_LIVE_USER_CALL, {{"nickname", "Asha K"}, {"flagId", "IN"}});
    profile = Call(first, wire::GET_LIVE_USER_CALL)["liveUserData"];
    EXPECT_EQ(profile["nickname"], "Asha K");
    EXPECT_EQ(profile["createdAt"], createdAt);
    EXPECT_EQ(profile["matchedUserIdList"], (Json{second.Uid(), first.Uid()}));

    // This many newcomers fill the list by themselves. With the second guest met once more, it
    // must stay at its limit and end with that guest.
    for (size_t guest = 0; guest < wire::MOST_MATCHED_USERS; ++guest)
        Call(NewGuest(), wire::GET_LIVE_USER_CALL);
    profile = Call(second, wire::GET_LIVE_USER_CALL)["liveUserData"];
    ASSERT_EQ(profile["matchedUserIdList"].size(), wire::MOST_MATCHED_USERS);
    EXPECT_EQ(profile["matchedUserIdList"].back(), second.Uid());
}

using Inbox = League;

TEST_F(Inbox, GiftsWaitForTheirOwnerUntilDeleted) {
    Device& player = NewGuest();
    Device& other = NewGuest();
    Admin({"send-gift", player.Uid(), "50"});
    Admin({"send-gift", player.Uid(), "70", "Sorry"});
    EXPECT_THROW(Admin({"send-gift", "nobody", "50"}), server::Refusal);
    EXPECT_THROW(Admin({"send-gift", player.Uid()}), server::Refusal);
    EXPECT_THROW(Admin({"send-link", player.Uid(), "file:///etc"}), server::Refusal);

    const Json firstId = Call(player, "inboxsystem-fetchInboxData")["inboxData"][0]["id"];
    // Another player's message id deletes nothing; the answer shows the caller's own inbox, which
    // is empty.
    EXPECT_TRUE(Call(other, "inboxsystem-deleteInboxData", {{"msgId", firstId}})["inboxData"].empty());
    EXPECT_EQ(Call(player, "inboxsystem-fetchInboxData")["inboxData"].size(), 2u);
    const Json left = Call(player, "inboxsystem-deleteInboxData", {{"msgId", firstId}})["inboxData"];
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]["giftAmt"], 70);
    EXPECT_EQ(left[0]["title"], "Sorry");
}

}  // namespace
