#include "game/match/show/hud/session_screen.h"
#include "support/match_test.h"

namespace game {
namespace {

using Batsman = Score::BatsmanScore;
using Bowler = Score::BowlersInfo;

Score::Team Side(const std::string& id, const std::string& country, std::vector<Batsman> batsmen,
                 std::vector<Bowler> bowlers) {
    Score::Team side{.team = {.id = id, .country = country}};
    for (Batsman& line : batsmen) {
        side.totalRunsSecured += line.runs;
        side.totalWicketsLost += line.isOut;
        side.batsmenScore[line.id] = line;
    }
    for (Bowler& line : bowlers) side.bowlersInfo[line.id] = line;
    return side;
}

/// A 20-over match whose book is set by hand: Australia batted first, India chases.
class InningsSummary : public support::MatchTest {
protected:
    InningsSummary() { Load({.format = GameData::ASIA_CUP, .overs = 20, .teamType = "ODI"}); }

    void SetBook(Score::Team chasing, Score::Team first) {
        chasing.isBattingTeam = true;
        Score::Teams teams;
        teams[chasing.team.id] = std::move(chasing);
        teams[first.team.id] = std::move(first);
        Score book;
        book.SetValues({.totalOvers = 20, .innings = 2}, std::move(teams));
        Book().SetScore(std::move(book));
    }

    /// The summary block of that side, as the break shows it: team, score, then name and figures of the two
    /// batsmen and the two bowlers.
    std::vector<std::string> Block(const std::string& teamId, int innings) {
        SessionScreen& screen = *scene.sessionScreen;
        screen.Reset();
        EXPECT_TRUE(Match().BuildSessionScreenSummary(teamId, innings, screen));
        screen.Show(60, BreakLeadsTo::NextInnings, [] {});
        RunFrame();
        std::vector<std::string> shown{TextOf("summary/teamInfo"), TextOf("summary/scoreInfo")};
        for (const char* row : {"batsman1", "batsman2", "bowler1", "bowler2"}) {
            for (const char* part : {"name", "data"}) {
                const auto widget = OnScreen(fmt::format("summary/{}/{}", row, part));
                shown.push_back(widget ? widget->text : "");
            }
        }
        return shown;
    }
};

TEST_F(InningsSummary, EachBlockNamesTheTopBatsmenAndTheBowlersWhoTookWicketsOrElseTheDearest) {
    Score::Team india = Side("IND", "INDIA",
                             {{.id = 1, .name = "OPENER", .runs = 40, .balls = 30, .isOut = true},
                              {.id = 2, .name = "ANCHOR", .runs = 75, .balls = 78},
                              {.id = 3, .name = "TAIL", .runs = 30, .balls = 13, .isOut = true}},
                             // India's bowling took no wicket; the two dearest bowled no whole over.
                             {{.id = 11, .name = "PART-TIMER", .balls = 3, .runs = 9, .economy = 18},
                              {.id = 14, .name = "NEWCOMER", .balls = 4, .runs = 8, .economy = 12},
                              {.id = 12, .name = "SEAMER", .overs = 2, .runs = 20, .economy = 10},
                              {.id = 13, .name = "SPINNER", .overs = 4, .runs = 24, .economy = 6}});
    india.totalBallsFaced = 121;
    Score::Team australia =
        Side("AUS", "AUSTRALIA", {{.id = 21, .name = "CAPTAIN", .runs = 90, .balls = 60}},
             {{.id = 31, .name = "QUICK", .overs = 4, .runs = 25, .wickets = 1, .economy = 6.25f},
              {.id = 32, .name = "BOUNCER", .overs = 4, .runs = 40, .economy = 10},
              {.id = 33, .name = "LEGGIE", .overs = 4, .runs = 30, .wickets = 1, .economy = 7.5f}});
    australia.totalBallsFaced = 96;
    australia.declared = true;
    SetBook(india, australia);

    // 121 balls of a 20-over innings read as the 20 overs; the batsman not out is starred, with no space
    // before his balls; the two wicket-takers bowl.
    EXPECT_EQ(Block("IND", 2),
              (std::vector<std::string>{"INDIA - 2nd Innings", "145/2 in 20.0 Overs", "ANCHOR", "75*(78)",
                                        "OPENER", "40(30)", "QUICK", "25 - 1", "LEGGIE", "30 - 1"}));
    // With no wicket the dearest bowler stands first, and the second is the next who bowled a whole over.
    EXPECT_EQ(Block("AUS", 1),
              (std::vector<std::string>{"AUSTRALIA - 1st Innings", "90/0 DEC in 16.0 Overs", "CAPTAIN",
                                        "90*(60)", "", "", "PART-TIMER", "9 - 0", "SEAMER", "20 - 0"}));
    EXPECT_EQ(Match().GetTeamRunsAndWicketsInfo("IND"), "145/2");
}

}  // namespace
}  // namespace game
