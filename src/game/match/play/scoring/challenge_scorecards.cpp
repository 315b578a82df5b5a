/*
 * Builds a scorecard backwards from its totals. Runs are broken into random per-ball values, the
 * dismissed batsmen consume them up to their shares, and the bowlers receive a separate breakdown
 * of the same score, over by over. What the batsmen's lines do not hold goes to the extras, so the
 * batsmen have to be filled first. The list of dismissed batsmen links the two halves: the bowling
 * hand-out credits those same men as wickets.
 */
#include "game/match/play/scoring/challenge_scorecards.h"

#include <numeric>

#include "base/log.h"
#include "base/random.h"
#include "game/match/play/scoring/auto_score.h"

namespace game::AutoScore {
namespace {

constexpr int MOST_OFF_A_BALL = 6;
constexpr int RARE_RUNS[] = {5};
constexpr int FEW_PARTS = 4;
constexpr int MANY_PARTS = 10;
/// From this many extras they are spread over all four kinds.
constexpr int SPREAD_EXTRAS = 7;
constexpr float LEAST_STRIKER_SHARE = 0.7f;

int Nearest(float value) {
    return static_cast<int>(std::nearbyint(value));
}

std::vector<int> Shuffled(std::vector<int> values) {
    base::Random().Shuffle(values);
    return values;
}

/// Runs for each of `balls` balls that add up to `runs`.
std::vector<int> BallRuns(int runs, int balls) {
    // The order of the three steps matters: VerifyValues forces the count and the sum whatever the
    // split returned, and takes an excess from the front, so the shuffle comes last to hide that
    // pattern.
    return Shuffled(VerifyValues(LimitFragmentValues(runs, balls, MOST_OFF_A_BALL, RARE_RUNS), runs, balls));
}

void Close(Score::BatsmanScore& line, int runs) {
    SetRunsWithBoundaries(line, runs);
    line.isOut = true;
    line.isPlaying = false;
}

/// The dismissed batsmen take the balls in turn, each until he passes his share; the runs he made beyond it
/// start the next one's innings. Returns the runs that the dismissed lines hold.
int WalkDismissed(Score::BatsmenScores& batsmen, const std::vector<int>& dismissed, int runs, int balls,
                  int wickets) {
    // Runs and balls here are those of the dismissed batsmen alone. With no balls the list is
    // empty, no line is touched, and the runs are left for the extras.
    const std::vector<int> ballRuns = BallRuns(runs, balls);
    const std::vector<int> quotas = Shuffled(
        VerifyValues(FragmentValues(runs, wickets, base::RandomInt(FEW_PARTS, MANY_PARTS)), runs, wickets));
    // The card may hold fewer batsmen than there are wickets, so the walk stops at the shorter
    // list.
    const size_t innings = std::min(dismissed.size(), quotas.size());
    size_t next = 0;
    for (size_t ball = 0; ball < ballRuns.size() && next < innings; ++ball) {
        Score::BatsmanScore& line = batsmen.at(dismissed[next]);
        ++line.balls;
        line.runs += ballRuns[ball];
        const bool lastBall = ball + 1 == ballRuns.size();
        // With a share of 10, a batsman on 8 who hits a four reaches 12, is closed at 10, and the
        // next man starts on 2. The last ball closes the current man even below his share, since
        // no ball is left to bring him there.
        if (line.runs <= quotas[next] && !lastBall) continue;
        const int overflow = line.runs - quotas[next];
        Close(line, quotas[next]);
        if (++next == innings) break;
        Score::BatsmanScore& following = batsmen.at(dismissed[next]);
        following.runs += std::max(overflow, 0);
        // The balls have run out, so the next man is closed at his share without facing one.
        if (lastBall) {
            Close(following, quotas[next]);
            base::LogError("********** FINALY *************");
            ++next;
        }
    }
    int held = 0;
    // Summed from the lines and not taken from the shares, because men the walk did not reach have
    // not been given theirs.
    for (const int id : dismissed) held += batsmen.at(id).runs;
    return held;
}

std::vector<int> BowlersOf(const Team& side) {
    std::vector<int> ids;
    for (const Player& player : side.players) {
        // The list keeps the order of the side's players, which becomes the order in which they
        // bowl.
        if (!player.isWicketKeeper && player.bowlingSkill > SPECIALIST_SKILL) ids.push_back(player.id);
    }
    return ids;
}

/// Hands out balls over after over, crediting the dismissed batsmen to the bowlers at the ends of overs.
class OverHandOut {
public:
    OverHandOut(Score::BatsmenScores& batsmen, Score::BowlersInfos& bowlers, std::vector<int> dismissed,
                int maxOvers)
        : batsmen(batsmen), bowlers(bowlers), dismissed(std::move(dismissed)), maxOvers(maxOvers) {}

    // Both card maps need a line for the ids passed in, as `at` throws on a missing one. A
    // completed over leaves `balls` at nought, and the callers read that as the sign that the
    // bowler may be changed.
    void Ball(int bowlerId, int runs) {
        Score::BowlersInfo& bowler = bowlers.at(bowlerId);
        ++bowler.balls;
        bowler.runs += runs;
        if (bowler.balls < BALLS_PER_OVER) return;
        bowler.balls = 0;
        ++bowler.overs;
        bowler.isBowling = false;
        // At most one wicket is credited per completed over, in the order of the dismissed list.
        // Batsmen beyond the number of completed overs keep the `wicketBy` they had.
        if (credited < dismissed.size()) {
            batsmen.at(dismissed[credited++]).wicketBy = "OUT";
            ++bowler.wickets;
        }
    }
    bool HasBowledOut(int bowlerId) const { return bowlers.at(bowlerId).overs >= maxOvers; }

private:
    Score::BatsmenScores& batsmen;
    Score::BowlersInfos& bowlers;
    std::vector<int> dismissed;
    int maxOvers;
    size_t credited = 0;
};

void FillExtras(Score::Extras& extras, int leftOver) {
    // Nought or a negative remainder leaves the extras as they were; otherwise the fields are
    // overwritten, not added to.
    if (leftOver < 1) return;
    if (leftOver >= SPREAD_EXTRAS) {
        std::vector<int> kinds = LimitFragmentValues(leftOver, 4, MOST_OFF_A_BALL, RARE_RUNS);
        // Guarantees four entries to index, whatever length the split returned.
        kinds.resize(4);
        extras.byes = kinds[0];
        extras.legByes = kinds[1];
        extras.noBall = kinds[2];
        extras.wide = kinds[3];
    } else {
        // 5 left over become 2 no-balls and 3 wides; a single one becomes a wide.
        extras.noBall = leftOver / 2;
        extras.wide = leftOver - extras.noBall;
    }
}

// Picks in the order of the map and returns fewer than `count` when the card runs out. The pair at
// the crease is passed in `skipping` so that they are not given out.
std::vector<int> FirstIds(const Score::BatsmenScores& batsmen, int count,
                          std::initializer_list<int> skipping) {
    std::vector<int> ids;
    for (const auto& [id, line] : batsmen) {
        if (static_cast<int>(ids.size()) == count) break;
        if (std::ranges::find(skipping, id) == skipping.end()) ids.push_back(id);
    }
    return ids;
}

}  // namespace

std::vector<int> VerifyValues(std::vector<int> values, int total, int count) {
    // Also cuts a list that is too long; a negative count is treated as nought.
    values.resize(std::max(count, 0));
    // With no place to put them, runs nobody took are left for the extras.
    if (values.empty()) return values;
    const int sum = std::reduce(values.begin(), values.end());
    if (sum < total) {
        // The upper bound is excluded, so the size itself is a valid limit for an index.
        values[base::RandomInt(0, static_cast<int>(values.size()))] += total - sum;
    } else {
        // For values 3, 4, 2 and a total of 5 the excess is 4: the first gives 3, the second 1,
        // leaving 0, 3, 2. No entry is pushed below nought.
        for (int excess = sum - total; int& value : values) {
            if (excess == 0) break;
            const int taken = std::min(value, excess);
            value -= taken;
            excess -= taken;
        }
    }
    return values;
}

void SetRunsWithBoundaries(Score::BatsmanScore& line, int runs) {
    line.runs = runs;
    // Both counts are rounded down, so 45 runs give 4 fours and 1 six, 22 of the runs.
    line.fours = static_cast<int>(runs * 0.4 * 0.25);
    line.sixes = static_cast<int>(runs * 0.2 / 6);
}

void FillGivenTeamScore(const Team& /*battingTeam*/, const Team& bowlingTeam, SideScoreLines lines,
                        int strikerId, int nonStrikerId, int bowlerId, int scoreTaken, int strikerRuns,
                        int nonStrikerRuns, int ballsComplete, int wicketsGone, int maxOversPerBowler) {
    Score::BatsmenScores& batsmen = lines.batsmen;
    // The pair counts as two of the wickets-plus-two batsmen used: after 60 balls with 3 wickets
    // down they get 2 / 5 of 60, which is 24. With no wicket down they get every ball.
    const int pairBalls = Nearest(2.f / (wicketsGone + 2) * ballsComplete);
    const int pairRuns = strikerRuns + nonStrikerRuns;
    // A pair yet to score has shared the strike evenly.
    const int strikerBalls =
        pairRuns == 0
            ? pairBalls / 2
            : Nearest(float(strikerRuns) / pairRuns * base::RandomFloat(LEAST_STRIKER_SHARE, 1) * pairBalls);
    Score::BatsmanScore& striker = batsmen.at(strikerId);
    Score::BatsmanScore& nonStriker = batsmen.at(nonStrikerId);
    striker.balls += strikerBalls;
    nonStriker.balls += pairBalls - strikerBalls;
    for (auto [line, runs] : {std::pair{&striker, strikerRuns}, std::pair{&nonStriker, nonStrikerRuns}}) {
        SetRunsWithBoundaries(*line, runs);
        line->isOut = false;
        line->isPlaying = true;
    }

    int accounted = pairRuns;
    std::vector<int> dismissed;
    if (wicketsGone >= 1) {
        dismissed = FirstIds(batsmen, wicketsGone, {strikerId, nonStrikerId});
        accounted +=
            WalkDismissed(batsmen, dismissed, scoreTaken - pairRuns, ballsComplete - pairBalls, wicketsGone);
    }

    const std::vector<int> bowlers = BowlersOf(bowlingTeam);
    if (!bowlers.empty()) {
        Score::BowlersInfo& current = lines.bowlers.at(bowlerId);
        current.overs = 0;
        // The current bowler holds the unfinished over and the others share the whole ones: after
        // 50 balls he has 2, and 48 are handed out.
        current.balls = ballsComplete % BALLS_PER_OVER;
        current.isBowling = true;
        const int toBowl = ballsComplete - current.balls;
        const std::vector<int> bowlerRuns = BallRuns(scoreTaken, toBowl);
        OverHandOut overs(batsmen, lines.bowlers, dismissed, maxOversPerBowler);
        size_t next = bowlers.front() == bowlerId ? 1 : 0;
        int ball = 0;
        for (; ball < toBowl && next < bowlers.size(); ++ball) {
            overs.Ball(bowlers[next], bowlerRuns[ball]);
            if (lines.bowlers.at(bowlers[next]).balls == 0 && overs.HasBowledOut(bowlers[next])) {
                // A bowler sends down all his overs in a row before the next takes over. The
                // current bowler is passed over here, since he is the reserve for the loop below.
                if (++next < bowlers.size() && bowlers[next] == bowlerId) ++next;
            }
        }
        // Overs left when the others are bowled out fall to the current bowler, without a check of
        // his limit. Whole overs are added, so his count of balls in the unfinished over comes out
        // the same as before.
        for (; ball < toBowl; ++ball) {
            overs.Ball(bowlerId, bowlerRuns[ball]);
            // Completing an over clears the flag, but he is still the man bowling.
            current.isBowling = true;
        }
    }
    FillExtras(lines.extras, scoreTaken - accounted);
}

void FillGivenTargetScore(const Team& /*battingTeam*/, const Team& bowlingTeam, SideScoreLines lines,
                          int& strikerId, int& nonStrikerId, int& bowlerId, int scoreTaken, int ballsComplete,
                          int wicketsGone, int maxOversPerBowler) {
    Score::BatsmenScores& batsmen = lines.batsmen;
    int accounted = 0;
    std::vector<int> dismissed;
    // With no wicket down the two batsman ids are left as the caller passed them, and the whole
    // score goes to the extras.
    if (wicketsGone >= 1) {
        dismissed = FirstIds(batsmen, wicketsGone, {});
        strikerId = dismissed.front();
        // With one man out his partner is the next of the card.
        nonStrikerId = dismissed.size() > 1 ? dismissed[1] : FirstIds(batsmen, 1, {strikerId}).front();
        accounted = WalkDismissed(batsmen, dismissed, scoreTaken, ballsComplete, wicketsGone);
    }

    const std::vector<int> bowlers = BowlersOf(bowlingTeam);
    if (!bowlers.empty() && ballsComplete >= 1) {
        const std::vector<int> bowlerRuns = BallRuns(scoreTaken, ballsComplete);
        OverHandOut overs(batsmen, lines.bowlers, dismissed, maxOversPerBowler);
        size_t next = 0;
        // An unfinished last over is bowled here too, and stays in its bowler's `balls`. Once
        // every listed bowler has used up his overs, the remaining balls are not handed out.
        for (int ball = 0; ball < ballsComplete && next < bowlers.size(); ++ball) {
            bowlerId = bowlers[next];
            overs.Ball(bowlerId, bowlerRuns[ball]);
            if (lines.bowlers.at(bowlerId).balls == 0 && overs.HasBowledOut(bowlerId)) ++next;
        }
    }
    FillExtras(lines.extras, scoreTaken - accounted);
}

}  // namespace game::AutoScore
