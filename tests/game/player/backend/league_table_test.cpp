/*
 * Checks the functions behind the league screen: the texts for placings, titles and countdowns,
 * the filler rows that make up a short table, and the limits put on a server's answer. They are
 * called directly, without opening a scene. The filler rows draw on the shared random generator,
 * so the test that expects particular rows scripts its draws first.
 */
#include "game/player/backend/league_table.h"

#include <gtest/gtest.h>

#include "base/json.h"

#include "base/random.h"

namespace game {
namespace {

// Makes realRows identical users with the given lowest score and returns just the scores of the
// fillers made for them. With realRows at 0 the list is empty and the lowest score plays no part.
std::vector<int> FillerScores(int realRows, const char* lowest, int count) {
    std::vector<int> scores;
    for (const UserDummyData& row :
         PopulateDummydata(std::vector(realRows, wire::UserList{.score = lowest}), count)) {
        scores.push_back(row.score);
    }
    return scores;
}

TEST(LeagueTable, PlacingsAndNames) {
    // 11, 13 and 111 take "th" although they end in 1 or 3, and zero and negative placings get no
    // ending.
    const std::pair<int, const char*> placings[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                    {11, "11th"}, {13, "13th"}, {21, "21st"}, {111, "111th"},
                                                    {0, "0"},     {-3, "-3"}};
    for (const auto& [placing, text] : placings) EXPECT_EQ(AddOrdinal(placing), text);

    EXPECT_EQ(GetLeagueIndex("god"), 8);
    EXPECT_EQ(GetLeagueIndex("Rookie"), 0);
    EXPECT_EQ(LeagueTitle("rookie"), "ROOKIE");
    EXPECT_EQ(LeagueTitle("promoted"), "START NOW!");
    // 2 * 24 + 3 is 51 hours, with 4 minutes 3064 minutes, and with 5 seconds 183845 seconds.
    EXPECT_EQ(SeasonCountdown(base::TimeSpan::FromSeconds(((2 * 24 + 3) * 60 + 4) * 60 + 5)),
              "2D : 3H : 4M : 5S");
}

TEST(LeagueTable, FillerScoresFallAwayInBands) {
    std::vector<int> expected = {225, 225, 225, 200, 200, 200, 175, 175, 175};
    // Pads the nine banded scores with 21 zeros to make 30.
    expected.resize(30);
    EXPECT_EQ(FillerScores(0, "", 30), expected);
    EXPECT_EQ(FillerScores(40, "900", 10), std::vector(10, 0));
    EXPECT_EQ(FillerScores(1, "900", 5), std::vector(5, 0));
    // A lowest score that is not a number must give zeros as well, not an error.
    EXPECT_EQ(FillerScores(1, "many", 20), std::vector(20, 0));
}

TEST(LeagueTable, AFillerDrawnTwiceAppearsAsAGuest) {
    // The first two draws both pick filler 7. As that one is already in the table, the second row
    // becomes a guest, numbered by the third draw.
    base::Random().Script({7, 7, 54321});
    const std::vector<UserDummyData> rows = PopulateDummydata({}, 2);
    EXPECT_EQ(rows[0].nickname, wire::LeagueFillers()[7].name);
    EXPECT_EQ(rows[1].nickname, "GUEST_54321");
    EXPECT_EQ(rows[1].profilePicId, 3);
}

// A broken or hostile server could send a table of any length, with names of any size.
TEST(LeagueTable, AnAnswerIsKeptNoLargerThanTheScreenCanShow) {
    std::vector<base::Json> rows(100'000, {{"userId", "u1"}, {"nickname", "Asha"}, {"score", "1200"}});
    rows[0]["nickname"] = std::string(1'000'000, 'W');
    const base::Json answer = {
        {"status", "success"},
        {"currTableStatus", {{"name", "rookie"}, {"userList", rows}}},
        {"leagueGameData", {{"maxPlayers", std::vector(100'000, 50)}, {"promotions", std::vector(20, 15)}}},
    };
    // An oversized answer is cut down, not refused, so a value must be there.
    const wire::LeagueAnswer kept = LeagueAnswerFrom(answer).value();
    const std::vector<wire::UserList>& table = kept.currTableStatus->userList;
    EXPECT_GE(table.size(), 50u);
    EXPECT_LT(table.size(), 100'000u);
    // The last kept row is still whole: the table is cut between rows.
    EXPECT_EQ(table.back().nickname, "Asha");
    EXPECT_GE(table.front().nickname.size(), 16u);
    EXPECT_LT(table.front().nickname.size(), 100u);
    // One list comes far too long and the other with 20 entries; both end with one entry per
    // league name.
    EXPECT_EQ(kept.leagueGameData->maxPlayers.size(), wire::LEAGUE_NAMES.size());
    EXPECT_EQ(kept.leagueGameData->promotions.size(), wire::LEAGUE_NAMES.size());

    const base::Json live = {{"status", "success"},
                             {"liveUserData",
                              {{"nickname", std::string(1'000'000, 'W')},
                               {"userId", "u2"},
                               {"matchedUserIdList", std::vector<std::string>(100'000, "u3")}}}};
    const wire::LiveUserData face = LiveUserAnswerFrom(live)->liveUserData.value();
    EXPECT_EQ(face.userId, "u2");
    EXPECT_EQ(face.matchedUserIdList.size(), wire::MOST_MATCHED_USERS);
    EXPECT_GE(face.nickname.size(), 16u);
    EXPECT_LT(face.nickname.size(), 100u);
}

}  // namespace
}  // namespace game
