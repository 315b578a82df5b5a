// Whole matches played by play alone, under a show that does nothing: both sides play themselves, on a
// seeded game and simulated time, and the book must add up as the laws of the game say it does.
#include <fmt/format.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/host/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "game/match/play/innings/match_builder.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/officials/score_controller.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/game_data.h"
#include "services/services.h"
#include "support/engine_test.h"
#include "support/quiet_show.h"
#include "wire/url.h"

namespace game {
namespace {

MatchScene& Scene() {
    static MatchScene scene;
    return scene;
}

class WholeMatch : public support::EngineTest {
public:
    struct Setup {
        int format = GameData::WORLD_CUP_20;
        int overs = 1;
        int wickets = MAX_WICKETS;
        bool userBats = true;
        unsigned seed = 1;
    };

protected:
    void Load(const Setup& setup) {
        [[maybe_unused]] static const bool registered = (support::quiet::RegisterInertControllers(), true);
        base::Random().Seed(setup.seed);
        using namespace GameData;
        using engine::Preferences;
        Preferences::SetInt(PREFS_MATCH_FORMAT, setup.format);
        Preferences::SetInt(PREFS_MATCH_OVERS, setup.overs);
        Preferences::SetInt(MatchManager::PP_TOTAL_WICKETS, setup.wickets);
        Preferences::SetInt(PREFS_MATCH_DIFFICULTY, DIFF_MEDIUM);
        Preferences::SetString(PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
        Preferences::SetString(PREFS_LAST_SEL_PLAYER_TEAM, "IND");
        Preferences::SetString(PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI");
        Preferences::SetString(PREFS_LAST_SEL_OPPONENT_TEAM, "AUS");

        // The player's state and the phone's services, which play reads as it goes; nobody listens at the
        // server's address, and a single-player match never calls it.
        services.emplace(services::Services::Options{.profile = profile.GetPath(),
                                                     .server = *wire::ParseSocketUrl("ws://127.0.0.1:9")});
        Node::Create("Player")->Add<UserDeckManager>();
        AddPlatformServices();
        MatchScene& scene = Scene() = {};
        scene.MakeCurrent();
        show.emplace(scene);
        {
            const engine::CreationBatch batch;
            BuildMatchPlay(scene, *show);
        }
        show->Stage().userBats = setup.userBats;
    }

    MatchManager& Match() const { return *Scene().matchManager; }
    const Score& Book() const { return Scene().scoreController->GetScore(); }

    /// To the result. The user's side plays itself too, as the pause menu's switch lets it.
    bool PlayOut() {
        constexpr float LONGEST_MATCH = 1800;
        return RunUntil(
            [&] {
                Match().PlayerAutoPlay(true);
                return show->Screens().result.has_value();
            },
            LONGEST_MATCH);
    }

    std::optional<services::Services> services;
    std::optional<support::QuietShow> show;
};

/// "INDIA 11/0 (6)": a side's innings as the book has it.
std::string Line(const Score::Team& side) {
    return fmt::format("{} {}/{} ({})", side.team.country, side.totalRunsSecured, side.totalWicketsLost,
                       side.totalBallsFaced);
}

/// Each side's book adds up: its total is what its batsmen made and its extras, its wickets are the men out,
/// and the other side bowled every ball it faced and gave away every run it made.
void ExpectTheBookAddsUp(const Score::Team& batting, const Score::Team& bowling, int overs, int wickets) {
    SCOPED_TRACE(Line(batting));
    int runs = batting.extras.Total();
    int out = 0;
    for (const auto& [id, batsman] : batting.batsmenScore) {
        runs += batsman.runs;
        out += batsman.isOut;
        EXPECT_GE(batsman.runs, 4 * batsman.fours + 6 * batsman.sixes) << batsman.name;
    }
    EXPECT_EQ(batting.totalRunsSecured, runs);
    EXPECT_EQ(batting.totalWicketsLost, out);
    EXPECT_LE(batting.totalWicketsLost, wickets);
    EXPECT_LE(batting.totalBallsFaced, overs * BALLS_PER_OVER);

    EXPECT_EQ(bowling.totalBallsBowled, batting.totalBallsFaced);
    EXPECT_EQ(bowling.totalWicketsTaken, batting.totalWicketsLost);
    int conceded = 0;
    int taken = 0;
    int balls = 0;
    for (const auto& [id, bowler] : bowling.bowlersInfo) {
        conceded += bowler.runs;
        taken += bowler.wickets;
        balls += bowler.overs * BALLS_PER_OVER + bowler.balls;
    }
    EXPECT_EQ(balls, batting.totalBallsFaced);
    // Byes and leg byes are no bowler's; wides and no balls are.
    EXPECT_EQ(conceded, batting.totalRunsSecured - batting.extras.byes - batting.extras.legByes);
    EXPECT_LE(taken, batting.totalWicketsLost);
}

/// What the result screen must say of two innings, by the laws: a chase that is made wins by the wickets in
/// hand, one that falls short loses by the runs it lacked, and one that ends level is a tie.
std::string ResultWords(const Score::Team& first, const Score::Team& chase) {
    const int target = first.totalRunsSecured + 1;
    if (chase.totalRunsSecured >= target) {
        return fmt::format("{} Won {} by {} Wicket(s)", chase.team.country, first.team.country,
                           10 - chase.totalWicketsLost);
    }
    if (chase.totalRunsSecured == target - 1) return "Match Tied";
    return fmt::format("{} Won {} by {} Run(s)", first.team.country, chase.team.country,
                       target - 1 - chase.totalRunsSecured);
}

struct Case {
    const char* name;
    WholeMatch::Setup setup;
    /// Both innings of the seeded match, first and second, as `Line` writes them: a replay of the same
    /// match must come to the same book.
    const char* replayed;
};

void PrintTo(const Case& match, std::ostream* out) {
    *out << match.name;
}

class WholeMatches : public WholeMatch, public testing::WithParamInterface<Case> {};

TEST_P(WholeMatches, TheBookAddsUpAndTheResultSaysWhoWonByHowMuch) {
    const Case& match = GetParam();
    Load(match.setup);
    ASSERT_TRUE(PlayOut()) << "the match is stuck after " << Book().BallsComplete() << " balls of innings "
                           << static_cast<int>(Scene().facts.innings);

    const Score::Teams& sides = Book().GetTeams();
    ASSERT_EQ(sides.size(), 2u);
    const std::string& userId = Scene().facts.playerTeamId;
    const Score::Team& user = sides.at(userId);
    const Score::Team& opponent = sides.at(Scene().facts.oppoTeamId);
    const Score::Team& first = match.setup.userBats ? user : opponent;
    const Score::Team& chase = match.setup.userBats ? opponent : user;
    ExpectTheBookAddsUp(first, chase, match.setup.overs, match.setup.wickets);
    ExpectTheBookAddsUp(chase, first, match.setup.overs, match.setup.wickets);

    // The first innings ran its course; the chase stopped when it was won or ran out.
    const int allBalls = match.setup.overs * BALLS_PER_OVER;
    EXPECT_TRUE(first.totalBallsFaced == allBalls || first.totalWicketsLost == match.setup.wickets);
    EXPECT_TRUE(chase.totalBallsFaced == allBalls || chase.totalWicketsLost == match.setup.wickets ||
                chase.totalRunsSecured > first.totalRunsSecured);
    EXPECT_LE(chase.totalRunsSecured, first.totalRunsSecured + 6) << "the chase went on after it was won";

    EXPECT_EQ(show->Screens().resultInfo, ResultWords(first, chase));
    const ResultForUser expected = user.totalRunsSecured > opponent.totalRunsSecured   ? ResultForUser::Win
                                   : user.totalRunsSecured < opponent.totalRunsSecured ? ResultForUser::Loose
                                                                                       : ResultForUser::Tied;
    EXPECT_EQ(show->Screens().result, expected);
    EXPECT_EQ(Line(first) + ", " + Line(chase), match.replayed);
}

INSTANTIATE_TEST_SUITE_P(
    Seeded, WholeMatches,
    testing::Values(
        Case{"TwoOversBattingFirst", {.overs = 2}, "INDIA 18/0 (12), AUSTRALIA 11/1 (12)"},
        Case{"TwoOversBowlingFirst", {.overs = 2, .userBats = false}, "AUSTRALIA 25/0 (12), INDIA 23/0 (12)"},
        Case{"TheChaseIsMadeWithBallsToSpare",
             {.overs = 5, .wickets = 1, .seed = 2},
             "INDIA 32/0 (30), AUSTRALIA 36/0 (25)"},
        Case{"TheChaseEndsWithItsLastWicket",
             {.overs = 5, .wickets = 1, .seed = 3},
             "INDIA 44/0 (30), AUSTRALIA 19/1 (13)"},
        Case{"TheSuperOverFormat",
             {.format = GameData::SUPER_OVER, .overs = 1, .wickets = 2, .seed = 5},
             "INDIA 12/0 (6), AUSTRALIA 13/0 (5)"},
        Case{"TestSeries",
             {.format = GameData::TEST, .overs = 2, .seed = 3},
             "INDIA 11/0 (12), AUSTRALIA 12/0 (10)"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

/// The duel against the computer: the user bats, the computer's innings is made up ball by ball beside his,
/// and level scores after the overs are settled by a super over.
struct DuelCase {
    const char* name;
    unsigned seed;
    /// "USER 11/0 (6), COMPUTER 8/2 (6)", a wicket costing the computer five runs.
    const char* replayed;
};

void PrintTo(const DuelCase& duel, std::ostream* out) {
    *out << duel.name;
}

class Duels : public WholeMatch, public testing::WithParamInterface<DuelCase> {};

TEST_P(Duels, TheDuelsBookIsTheUsersAndLevelScoresGoToASuperOver) {
    constexpr int OVERS = 1;
    Load({.format = GameData::QUICK_MATCH, .overs = OVERS, .seed = GetParam().seed});
    const Ref<Node> listener = Node::Create("Listener");
    std::optional<int> leadAfterTheOvers;
    Scene().story.overEnded.Add(listener.Get(), [&] {
        if (!leadAfterTheOvers) leadAfterTheOvers = Scene().mpGameManager->AbsoluteScoreDifference();
    });
    ASSERT_TRUE(RunUntil(
        [&] {
            Match().PlayerAutoPlay(true);
            return show->Duel().result.has_value();
        },
        600))
        << "the duel is stuck after " << Book().BallsComplete() << " balls";

    const DuelScore& score = show->Duel().result->score;
    EXPECT_EQ(score.player.runs, Book().RunsTaken());
    EXPECT_EQ(score.player.wickets, Book().Wickets());
    EXPECT_EQ(score.player.balls, Book().BallsComplete());
    // The overs' end is told only when another over follows them.
    if (leadAfterTheOvers) {
        EXPECT_EQ(*leadAfterTheOvers, 0) << "only level scores go to a super over";
        EXPECT_EQ(score.player.balls, (OVERS + 1) * BALLS_PER_OVER);
    } else {
        EXPECT_EQ(score.player.balls, OVERS * BALLS_PER_OVER);
        EXPECT_NE(score.player.runs, score.opponent.runs) << "level scores go to a super over";
    }
    EXPECT_EQ(score.opponent.balls, score.player.balls);
    EXPECT_EQ(show->Duel().result->won, score.player.runs > score.opponent.runs);
    EXPECT_EQ(
        fmt::format("USER {}/{} ({}), COMPUTER {}/{} ({})", score.player.runs, score.player.wickets,
                    score.player.balls, score.opponent.runs, score.opponent.wickets, score.opponent.balls),
        GetParam().replayed);
}

INSTANTIATE_TEST_SUITE_P(
    Seeded, Duels,
    testing::Values(DuelCase{"Won", 1, "USER 11/0 (6), COMPUTER 8/2 (6)"},
                    DuelCase{"Lost", 12, "USER 17/0 (6), COMPUTER 27/0 (6)"},
                    DuelCase{"LevelThenASuperOver", 42, "USER 23/0 (12), COMPUTER 33/0 (12)"},
                    DuelCase{"LevelThenASuperOverWithWickets", 60, "USER 17/0 (12), COMPUTER 22/3 (12)"}),
    [](const testing::TestParamInfo<DuelCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
