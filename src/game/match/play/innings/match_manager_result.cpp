// The end of a two-innings match: who won and by how much, the break with both innings' summaries, and
// the result screen. Also the undo of the last ball, and two small helpers of the match's screen.
#include "game/match/play/innings/match_manager.h"

#include "base/strings.h"
#include "engine/ui/widgets.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/innings/match_stage.h"
#include "game/match/play/officials/match_screens.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

// A finished chase is turned into a verdict, shown through a chain of scenes and put on the result
// screen. SecondInningsOver collects the figures, lets DecideMatch judge them and stores the
// answer in `ending`, which the ceremony and ShowResult read later, after the exit scene and the
// break. PauseGameForRecess serves the break between the innings as well as the one before the
// result. Revive is separate: it takes the last ball out of the book and gets play ready again
// behind a curtain.
constexpr float RESULT_BREAK_TIME = 5;
constexpr float REVIVE_CURTAIN_TIME = 1;
constexpr float REVIVE_READY_DELAY = 1;
/// A chase that fell this many wickets short of all out.
constexpr int WICKET_MARGIN_FROM = 10;
// Six wickets lost is still an easy win; seven makes it a hard one.
constexpr int HARD_WON_WICKETS = 7;

// 45 runs off 30 balls by a batsman who is not out ends in "45* (30)", with a space that
// BatsmanLine leaves out.
std::string AwardLine(const Score::BatsmanScore& top) {
    return fmt::format("{} {}{} ({})", top.name, top.runs, top.isOut ? "" : "*", top.balls);
}

/// "45*(30)": the summary's figures of a batsman.
SummaryLine BatsmanLine(const Score::BatsmanScore& line) {
    return {line.name, fmt::format("{}{}({})", line.runs, line.isOut ? "" : "*", line.balls)};
}

// Runs conceded come first: 24 runs for 3 wickets reads "24 - 3".
SummaryLine BowlerLine(const Score::BowlersInfo& bowler) {
    return {bowler.name, fmt::format("{} - {}", bowler.runs, bowler.wickets)};
}

}  // namespace

// Works from its input alone and touches no match state. The winner is given only as batting or
// fielding side; SecondInningsOver fills in the team. A result not listed here returns an ending
// with its defaults.
MatchEnding DecideMatch(const MatchEndingInput& in) {
    MatchEnding ending;
    const auto award = [](const std::optional<Score::BatsmanScore>& top) {
        return top ? AwardLine(*top) : std::string();
    };
    switch (in.matchResult) {
        case MatchResult::TotalOversComplete:
        case MatchResult::WicketsComplete:
            ending.comment = in.target > 0 && in.runs / in.target >= 1 ? Comment::BowlingTeamHardWon
                                                                       : Comment::BowlingTeamEasyWon;
            ending.result = in.userBats ? ResultForUser::Loose : ResultForUser::Win;
            ending.winnerIsBatting = false;
            ending.MOMText = award(in.fieldingTop);
            // The target is one more than the score to beat, hence the 1 taken off: chasing 151
            // and stopping at 140 loses by 151 - 1 - 140 = 10 runs.
            ending.infoText = fmt::format("{} Won {} by {} Run(s)", in.fieldingCountry, in.battingCountry,
                                          in.target - 1 - in.runs);
            ending.exitType = PlayersExitType::BowlingTeamWon;
            break;
        case MatchResult::RunsComplete:
            ending.comment =
                in.wickets < HARD_WON_WICKETS ? Comment::BattingTeamEasyWon : Comment::BattingTeamHardWon;
            ending.result = in.userBats ? ResultForUser::Win : ResultForUser::Loose;
            ending.winnerIsBatting = true;
            ending.MOMText = award(in.battingTop);
            // A chase won with 4 wickets down is won by 10 - 4 = 6 wickets.
            ending.infoText = fmt::format("{} Won {} by {} Wicket(s)", in.battingCountry, in.fieldingCountry,
                                          WICKET_MARGIN_FROM - in.wickets);
            ending.exitType = PlayersExitType::BattingTeamWon;
            break;
        case MatchResult::MatchTied: {
            ending.comment = Comment::MatchTied;
            const int battingBest = in.battingTop ? in.battingTop->runs : 0;
            const int fieldingBest = in.fieldingTop ? in.fieldingTop->runs : 0;
            // In a tie the side with the highest single score is named for the ceremony: a best of
            // 80 beats a best of 62. Equal bests go to the fielding side, and a side without a top
            // scorer counts as 0. The user's result, the award text and the exit type keep their
            // defaults.
            ending.winnerIsBatting = battingBest > fieldingBest;
            ending.infoText = "Match Tied";
            break;
        }
        default: break;
    }
    return ending;
}

void MatchManager::SecondInningsOver(MatchResult matchResult) {
    const BattingController& batting = *scene.battingController;
    const BowlingController& bowling = *scene.bowlingController;
    const Team& battingTeam = batting.GetTeam();
    const Team& bowlingTeam = bowling.GetTeam();
    // An empty list gives no value instead of reading a first entry that is not there.
    const auto topOf = [this](const std::string& teamId) -> std::optional<Score::BatsmanScore> {
        const std::vector<Score::BatsmanScore> top = Book().GetTopScorers(teamId);
        if (top.empty()) return std::nullopt;
        return top.front();
    };
    // After a rain break the margin has to be measured against the revised target, not the one in
    // the book.
    const int target = rain.IsTargetRevised() ? rain.dlsNewTarget : Book().TargetRuns();
    const MatchEnding decided = DecideMatch({.matchResult = matchResult,
                                             .userBats = IsPlayerTeamBatting(),
                                             .runs = Book().RunsTaken(),
                                             .wickets = Book().Wickets(),
                                             .target = target,
                                             .battingCountry = battingTeam.country,
                                             .fieldingCountry = bowlingTeam.country,
                                             .battingTop = topOf(battingTeam.id),
                                             .fieldingTop = topOf(bowlingTeam.id)});
    ending = decided;
    ending.winningTeam = decided.winnerIsBatting ? battingTeam : bowlingTeam;
    if (ending.comment) scene.commentary->Queue(*ending.comment);

    scene.battingController->SetBatsmanNotReady();
    // A chase that ran out of overs ended under the ground view, which takes both sides off the field.
    ShowSides(true);
    // Looked up again for the winning side, which in a tie is the side with the best scorer. It
    // can be empty.
    const std::optional<Score::BatsmanScore> award = topOf(ending.winningTeam.id);
    // Each scene starts the next from its callback, so exit, ceremony, break and result follow in
    // that order. The award is copied into the callbacks because this method returns long before
    // they run.
    scene.stage->StartPlayersExitScene(ending.exitType, ending.infoText, [this, award] {
        scene.stage->StartMatchCeremony(ending, award, [this] {
            PauseGameForRecess(RESULT_BREAK_TIME, "Innings Break", BreakLeadsTo::Result,
                               [this] { ShowResult(); });
        });
    });
}

void MatchManager::ShowResult() {
    const Team& battingTeam = scene.battingController->GetTeam();
    const Team& bowlingTeam = scene.bowlingController->GetTeam();
    ResultScreen& menu = *scene.resultScreen;
    EnableGameUI(true);
    menu.SetResult(ending.result);
    menu.SetInfo(ending.infoText, ending.MOMText, playerTeamId, oppoTeamId, ending.winningTeam.id);
    // The header names the difficulty the match was set up with; a strike of the user's moves `difficulty`.
    const int setDifficulty = static_cast<int>(matchDifficulty) + 1;
    // Both the format and setDifficulty count from 1, while the name lists start at 0. An index
    // outside a list throws rather than showing a wrong name.
    menu.SetHeader(totalOvers, GameData::MATCH_FORMAT_NAMES.at(matchFormat - 1),
                   GameData::DIFFICULTY_NAMES.at(setDifficulty - 1));
    menu.SetTeam(battingTeam.country, battingTeam.flag, bowlingTeam.country, bowlingTeam.flag);
    menu.SetTeamScores(GetTeamRunsAndWicketsInfo(battingTeam.id), GetTeamRunsAndWicketsInfo(bowlingTeam.id));
    menu.Show(true);
    // The cast carries the bare number over, so the values of ResultForUser and MatchVerdict must
    // stay in step.
    const MatchStatistics statistics = SaveMatchStats(static_cast<MatchVerdict>(ending.result));
    // A career match shows neither experience points nor the breakdown of fours and sixes, though
    // its statistics are saved like the others.
    if (matchFormat != GameData::MY_CAREER_MATCH) {
        menu.SetXPsEarned(statistics.playerTeamRunsScore, statistics.playerTeamWicketsTaken, setDifficulty);
        menu.SetPlayerTeamScoreInfo(setDifficulty, totalOvers, statistics.playerTeamFoursHit,
                                    statistics.playerTeamSixersHit);
    }
    EnableGameUI(false);
}

// In a career match or a duel the first innings has no break: the callback runs at once, before
// this method returns. Otherwise the callback is handed to the break screen. Only the other
// formats ask for adds first.
void MatchManager::PauseGameForRecess(float duration, const std::string& breakStr, BreakLeadsTo next,
                                      std::function<void()> callback) {
    if (matchFormat == GameData::MY_CAREER_MATCH || IsMultiplayerMode()) {
        if (innings == MatchInnings::First) return callback();
    } else {
        MiscManager::ShowRandomAd();
        MiscManager::ShowBannerAd();
    }
    BreakScreen& screen = *scene.breakScreen;
    const Score& book = Book();
    screen.Reset();
    screen.SetInningsInfo(
        fmt::format("INNINGS SUMMARY - {} VS {}", book.GetBattingTeam().name, book.GetBowlingTeam().name));
    screen.SetSessionInfo(breakStr);
    // In the second innings the side now bowling is the one that batted first, so its summary is
    // number 1. After the first innings there is only one to show.
    if (innings == MatchInnings::Second) {
        BuildSessionScreenSummary(book.GetBowlingTeam().id, 1, screen);
        BuildSessionScreenSummary(book.GetBattingTeam().id, 2, screen);
    } else {
        BuildSessionScreenSummary(book.GetBattingTeam().id, 1, screen);
    }
    EnableGameUI(false);
    screen.Show(duration, next, std::move(callback));
}

// A team that is not in the book returns false and leaves the screen's panel as it was. Otherwise
// the panel pairs the team's two best batsmen with two bowlers of the other side.
bool MatchManager::BuildSessionScreenSummary(const std::string& teamId, int inningsNo,
                                             BreakScreen& screen) const {
    const Score& book = Book();
    if (!book.GetTeams().contains(teamId)) return false;
    const Score::Team& side = book.GetTeam(teamId);
    const std::string opponent = book.GetOpponentTeamOf(teamId).id;

    const std::vector<Score::BatsmanScore> batsmen = book.GetTopScorers(teamId);
    // A side with fewer scorers than places gets an empty line.
    const auto batsman = [&](size_t i) {
        return i < batsmen.size() ? BatsmanLine(batsmen[i]) : SummaryLine{};
    };

    const std::vector<Score::BowlersInfo> takers = book.GetTopWicketTakers(opponent);
    const std::vector<Score::BowlersInfo> economy = book.GetTopEconomicalBowlers(opponent);
    SummaryLine bowler1, bowler2;
    // The best wicket taker is shown only if he has a wicket; failing that, the most economical
    // bowler takes the first place.
    if (!takers.empty() && takers[0].wickets > 0) {
        bowler1 = BowlerLine(takers[0]);
    } else if (!economy.empty()) {
        bowler1 = BowlerLine(economy[0]);
    }
    if (takers.size() > 1 && takers[1].wickets > 0) {
        bowler2 = BowlerLine(takers[1]);
    } else {
        // Without a second wicket taker, the next place goes to the first economical bowler who
        // has bowled at least one over and is not already shown. If A has 3 wickets, nobody else
        // has any, and the economy list runs A, C, then C is chosen. If none fits, the line stays
        // empty.
        const auto other = std::ranges::find_if(economy, [&](const Score::BowlersInfo& bowler) {
            return bowler.name != bowler1.name && bowler.overs >= 1;
        });
        if (other != economy.end()) bowler2 = BowlerLine(*other);
    }

    screen.BuildSummaryPanel(
        side.team.flag, fmt::format("{} - {} Innings", side.team.country, Utility::NumberToName(inningsNo)),
        GetTeamRunInfo(teamId), batsman(0), batsman(1), bowler1, bowler2);
    return true;
}

std::string MatchManager::GetTeamRunsAndWicketsInfo(const std::string& teamId) const {
    const Score::Team& side = Book().GetTeam(teamId);
    return fmt::format("{}/{}", side.totalRunsSecured, side.totalWicketsLost);
}

TeamScoreInfo MatchManager::GetTeamScoreInfo(const std::string& teamId) const {
    const Score::Team& side = Book().GetTeam(teamId);
    return {.RunsScored = side.totalRunsSecured,
            .BallsFaced = side.totalBallsFaced,
            .WicketsLost = side.totalWicketsLost};
}

// An unknown id does not fail: it gives a copy of the first player, or a default Player if the
// list is empty. A caller that needs an exact match must compare the id itself.
Player MatchManager::GetPlayer(int id, const std::vector<Player>& players) {
    const auto found = std::ranges::find(players, id, &Player::id);
    if (found != players.end()) return *found;
    return players.empty() ? Player{} : players.front();
}

void MatchManager::Revive() {
    ScoreController& book = *scene.scoreController;
    // Worked out before the book is changed. The Find test comes before the score is read, so a
    // batsman who is not in the book is never looked up.
    const bool dismissed = state == BallState::Out && Book().GetBatsmenScore().Find(lastDismissedId) &&
                           Book().GetBatsmanScore(lastDismissedId).isOut;
    // Everything the ball put in the book goes, the wicket's penalty too.
    const int runsOfBall = book.RunsPerBall();
    // The runs of the ball were read just above, before the ball and its runs are taken back.
    book.AddBalls(-1);
    book.AddRuns(-runsOfBall, RunType::Secured);
    // The revived batsman must bat on, so his wicket goes back with the ball.
    if (dismissed) book.UndoDismissal(lastDismissedId, !lastDismissalWasRunOut);
    if (restoreBatsmanOnRevive) scene.battingController->RestoreBatsmen();
    ++career.myCareerReviveCount;
    StartRoutine(ReviveRoutine());
}

// The score is sent again while the curtain is still closed. Invoke only schedules Ready, so the
// curtain opens about a second before play is ready, some two seconds after the start.
Routine MatchManager::ReviveRoutine() {
    scene.stage->CloseCurtain();
    co_await Seconds(REVIVE_CURTAIN_TIME);
    Invoke(&MatchManager::Ready, REVIVE_READY_DELAY);
    UpdatePlayerScore();
    scene.stage->OpenCurtain();
    pendingAction = false;
}

void MatchManager::ShowInfoMsg(const std::string& msg, float time) {
    txtGeneralInfo->SetLiteral(ToUpper(msg));
    txtGeneralInfo->node->Parent()->SetActive(true);
    // The text and the time are passed as parameters, not captured: a coroutine keeps its own
    // copies of its parameters, while captures would die with this temporary lambda at the first
    // wait.
    StartRoutine([](Ref<Text> line, float shown) -> Routine {
        co_await Seconds(shown);
        line->node->Parent()->SetActive(false);
        line->SetLiteral("");
    }(txtGeneralInfo, time));
}

void MatchManager::EnableSkipUI(bool enable) {
    skipUI->SetActive(enable);
}

}  // namespace game
