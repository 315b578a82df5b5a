/*
 * Plans the rest of a computer innings before it is played. Planner asks AutoScoreHelper where the
 * innings will end, picks who will bat, gives them run quotas and then deals the balls out one by
 * one into a PredictionResult. Its steps share the pair at the crease, the count of wickets and
 * the plan itself, so they must run in the order that Plan() sets. The free functions supply run
 * rates and split totals into random pieces: FragmentValues for players, LimitFragmentValues for
 * balls.
 */
#include "game/match/play/scoring/auto_score.h"

#include "base/random.h"
#include "game/match/play/scoring/auto_score_helper.h"
#include "game/match/play/scoring/score.h"

#include <numeric>

namespace game::AutoScore {
namespace {

using base::RandomInt;

/// Runs an over that a side may expect, before the two sides' ranks are weighed: the shorter the innings, the
/// quicker; the harder the match, the quicker.
struct DefaultRunRate {
    MatchDifficulty matchDifficulty;
    MatchOvers matchOvers;
    float fromRunRate;
    float toRunRate;
};

using enum MatchDifficulty;
using enum MatchOvers;

// clang-format off
constexpr DefaultRunRate defaultRunRates[] = {
    // difficulty, overs, from, to
    {Easy, Overs_50, 4.5f, 6},
    {Medium, Overs_50, 5.75f, 7.25f},
    {Hard, Overs_50, 7, 8.5f},
    {Expert, Overs_50, 8.25f, 9.75f},
    {Easy, Overs_20, 6.5f, 8},
    {Medium, Overs_20, 7.75f, 9.25f},
    {Hard, Overs_20, 9, 10.5f},
    {Expert, Overs_20, 10.25f, 11.75f},
    {Easy, Overs_15, 7, 8.5f},
    {Medium, Overs_15, 8.25f, 9.75f},
    {Hard, Overs_15, 9.5f, 11},
    {Expert, Overs_15, 10.75f, 12.25f},
    {Easy, Overs_10, 7.5f, 9},
    {Medium, Overs_10, 8.75f, 10.25f},
    {Hard, Overs_10, 10, 11.5f},
    {Expert, Overs_10, 11.25f, 12.75f},
    {Easy, Overs_5, 9, 10.5f},
    {Medium, Overs_5, 10.25f, 11.75f},
    {Hard, Overs_5, 11.5f, 13},
    {Expert, Overs_5, 12.75f, 14.25f},
    {Easy, Overs_4, 9.5f, 11},
    {Medium, Overs_4, 10.75f, 12.25f},
    {Hard, Overs_4, 12, 13.5f},
    {Expert, Overs_4, 13.25f, 14.75f},
    {Easy, Overs_3, 10, 11.5f},
    {Medium, Overs_3, 11.25f, 12.75f},
    {Hard, Overs_3, 12.5f, 14},
    {Expert, Overs_3, 13.75f, 15.25f},
    {Easy, Overs_2, 11, 12.5f},
    {Medium, Overs_2, 12.25f, 13.75f},
    {Hard, Overs_2, 13.5f, 15},
    {Expert, Overs_2, 14.75f, 16.25f},
    {Easy, Overs_1, 12, 13.5f},
    {Medium, Overs_1, 13.25f, 14.75f},
    {Hard, Overs_1, 14.5f, 16},
    {Expert, Overs_1, 15.75f, 17.25f},
};
// clang-format on

constexpr int MOST_RUNS_OFF_A_BALL = 6;
// Values that no ball should be dealt; LimitFragmentValues redraws them lower.
constexpr int UNRUN_VALUES[] = {5};

bool Holds(std::span<const int> values, int value) {
    return std::ranges::find(values, value) != values.end();
}

// The -1 for nobody works only while player ids are not negative.
int FirstOtherThan(std::span<const int> ids, int unwanted) {
    const auto found = std::ranges::find_if(ids, [&](int id) { return id != unwanted; });
    return found == ids.end() ? -1 : *found;
}

// The caller chooses the rounding: 3 parts of 8 from a total of 20 make 7.5, which floorf turns
// into 7 and ceilf into 8. A whole of 0 gives 0 instead of a division by zero.
int Share(float part, float whole, int total, float (*round)(float)) {
    return whole == 0 ? 0 : static_cast<int>(round(part / whole * static_cast<float>(total)));
}

/// The fewer places are left for the runs, the larger the piece.
int NextPiece(int left, int freePlaces, int maximum) {
    const auto part = [&](float share) {
        return static_cast<int>(std::nearbyint(static_cast<float>(maximum) * share));
    };
    // For a maximum of 6 these are 4 (4.5 goes to the even neighbour in the default rounding mode)
    // and 3. With 10 free places, 60 runs or more give 6, 40 to 59 give 4 to 6, 30 to 39 give 3 to
    // 6, and fewer give 0 to 2 two times in three.
    const int high = part(0.75f);
    const int mid = part(0.5f);
    // LimitFragmentValues may go on after its places are used up, so the count can be zero or
    // negative here.
    if (freePlaces <= 0) return RandomInt(high, maximum + 1);
    if (freePlaces == 1 || maximum * freePlaces <= left) return maximum;
    if (high * freePlaces <= left) return RandomInt(high, maximum + 1);
    if (mid * freePlaces <= left) return RandomInt(mid, maximum + 1);
    return RandomInt(0, 3) == 0 ? RandomInt(0, maximum + 1) : RandomInt(0, mid);
}

std::vector<int> Shuffled(std::vector<int> values) {
    base::Random().Shuffle(values);
    return values;
}

// A skill equal to SPECIALIST_SKILL still counts as a bowler.
bool IsBatsman(const Player& player) {
    return player.battingSkill > SPECIALIST_SKILL;
}

/// Plays the rest of an innings through on paper.
class Planner {
public:
    explicit Planner(const Score& score)
        : score(score), striker(score.StrikerId()), nonStriker(score.NonStrikerId()) {
        // Everyone not out gets an entry in plan.runs, which PlayBalls relies on when it looks up
        // the striker with at().
        for (const auto& [id, line] : score.GetBatsmenScore()) {
            if (line.isOut) {
                ++outCount;
            } else {
                notOut.push_back(id);
                plan.runs[id] = {};
            }
        }
        // The striker is settled first, because the second call must avoid the id just chosen for
        // him. Either id can end up as -1.
        if (!Holds(notOut, striker)) striker = GetNotOutBatsmanId(notOut, striker, nonStriker);
        if (!Holds(notOut, nonStriker)) nonStriker = GetNotOutBatsmanId(notOut, striker, nonStriker);
    }

    std::optional<PredictionResult> Plan() {
        if (notOut.empty()) return std::nullopt;
        // The prediction comes first, since RunsToCome() and Slots() read the plan. If the pair
        // cannot be filled or the score is already past the predicted one, the plan goes back with
        // its totals but with empty run lists.
        PredictEnd();
        if (striker < 0 || nonStriker < 0 || RunsToCome() < 0) return plan;
        SelectBatters();
        ShareRuns();
        PlayBalls();
        return plan;
    }

private:
    int RunsToCome() const { return plan.targetScore - score.RunsTaken(); }

    /// How many will still bat, the pair at the crease included.
    int Slots() const { return plan.totalWickets + 1 - outCount; }

    // The helper sees the make-up of the side twice, once for all players and once for those not
    // out. predBalls covers all the balls left, so the prediction runs to the end of the innings.
    void PredictEnd() {
        AutoScoreHelper::InningsState state{.innings = score.Innings(),
                                            .potentialRunRate = score.PotentialRunRate(),
                                            .targetScore = score.TargetRuns(),
                                            .curScore = score.RunsTaken(),
                                            .totalOvers = score.TotalBalls() / BALLS_PER_OVER,
                                            .ballsComplete = score.BallsComplete(),
                                            .predBalls = score.TotalBalls() - score.BallsComplete(),
                                            .battingTeamRank = score.GetBattingTeam().battingRank};
        for (const Player& player : score.GetBattingTeam().players) {
            ++(IsBatsman(player) ? state.totalBatsmen : state.totalBowlers);
            if (Holds(notOut, player.id))
                ++(IsBatsman(player) ? state.remainingBatsmen : state.remainingBowlers);
        }
        const auto end = GetPredictionResults(state, AutoScoreHelper::Mode::COMPLETE_INNINGS_AUTOPLAY);
        plan.targetScore = end.score;
        plan.totalBalls = end.balls;
        plan.totalWickets = end.wickets;
    }

    void SelectBatters() {
        // Walks the team in order but keeps places free for the pair until they are reached. With
        // four slots and the pair fifth and sixth in the order, only two earlier players are
        // taken. Below three slots only the pair is chosen.
        for (const Player& player : score.GetBattingTeam().players) {
            const auto isAwaited = [&](int id) { return id != player.id && !Holds(selected, id); };
            const int taken = static_cast<int>(selected.size());
            const bool bats =
                Slots() >= 3
                    ? Holds(notOut, player.id) && taken < Slots() - isAwaited(striker) - isAwaited(nonStriker)
                    : taken < Slots() && (player.id == striker || player.id == nonStriker);
            if (bats) selected.push_back(player.id);
        }
    }

    /// The batsmen's share follows their skill; within each class the runs fall at random.
    void ShareRuns() {
        std::vector<int> batsmen;
        std::vector<int> bowlers;
        float skillSum = 0;
        for (int id : selected) {
            const Player& player = score.GetBattingTeamPlayer(id);
            (IsBatsman(player) ? batsmen : bowlers).push_back(id);
            skillSum += player.battingSkill;
        }
        // Batsmen's parts are rounded down and the bowlers take the rest: one batsman of skill 80,
        // one bowler of 20 and 50 runs to come split into 40 and 10.
        int batsmenShare = 0;
        for (int id : batsmen)
            batsmenShare +=
                Share(score.GetBattingTeamPlayer(id).battingSkill, skillSum, RunsToCome(), floorf);
        batsmenShare = std::min(batsmenShare, RunsToCome());
        GiveQuotas(batsmen, batsmenShare);
        GiveQuotas(bowlers, RunsToCome() - batsmenShare);
    }

    void GiveQuotas(const std::vector<int>& ids, int runs) {
        // FragmentValues rounds up, so any shortfall lands on its last pieces; shuffling keeps it
        // from always falling to the last ids.
        const auto pieces = Shuffled(FragmentValues(runs, static_cast<int>(ids.size()), RandomInt(4, 10)));
        for (size_t i = 0; i < ids.size(); ++i) {
            const bool atCrease = ids[i] == striker || ids[i] == nonStriker;
            quotas[ids[i]] = pieces[i] + (atCrease ? score.GetBatsmanScore(ids[i]).runs : 0);
        }
    }

    void PlayBalls() {
        int ballsLeft = plan.totalBalls - score.BallsComplete();
        int runsLeft = RunsToCome();
        for (int runs :
             Shuffled(LimitFragmentValues(runsLeft, ballsLeft, MOST_RUNS_OFF_A_BALL, UNRUN_VALUES))) {
            // The list can hold more pieces than there are balls, so the ball count has to end the
            // loop.
            if (--ballsLeft < 0 || outCount >= MAX_WICKETS) break;
            // The pieces can add up to more than the total, because a drawn piece may exceed what
            // was left. The cut keeps the plan from passing its target.
            runs = std::min(runs, runsLeft);
            runsLeft -= runs;
            PredictionResult::Runs& own = plan.runs.at(striker);
            own.totalRuns += runs;
            ++own.totalBalls;
            own.runsList.push_back(runs);
            // A wicket falls when fewer balls are left than slots, such as 2 balls for 3, or when
            // the quota is reached. contains() comes first because operator[] would add a quota of
            // 0 and dismiss a batsman who has none.
            if (ballsLeft < Slots() || (quotas.contains(striker) && own.totalRuns >= quotas[striker]))
                DismissStriker();
            std::swap(striker, nonStriker);
        }
    }

    void DismissStriker() {
        if (++outCount >= MAX_WICKETS) return;
        std::erase(selected, striker);
        std::erase(notOut, striker);
        // The non-striker may be one of those selected, so only a list of two or more is sure to
        // hold someone else. Otherwise anybody not out may come in.
        const int next = FirstOtherThan(selected.size() < 2 ? notOut : selected, nonStriker);
        if (next >= 0) striker = next;
    }

    const Score& score;
    int striker;
    int nonStriker;
    int outCount = 0;
    std::vector<int> notOut;
    std::vector<int> selected;
    std::map<int, int> quotas;
    PredictionResult plan;
};

}  // namespace

int PredictionResult::Runs::NextRun() {
    if (runsList.empty()) return 0;
    // runsPointer must stay below the size of runsList, so code that puts in a shorter list has to
    // reset it.
    const int next = runsList[runsPointer];
    runsPointer = (runsPointer + 1) % runsList.size();
    return next;
}

// Draws anew on each call: Easy over 20 overs gives some rate between 6.5 and 8, so keep the
// result if it must stay fixed. A pairing without a row gives 0.
float GetDefaultRunRate(MatchOvers matchOvers, MatchDifficulty matchDifficulty) {
    for (const DefaultRunRate& row : defaultRunRates) {
        if (row.matchDifficulty == matchDifficulty && row.matchOvers == matchOvers)
            return base::RandomFloat(row.fromRunRate, row.toRunRate);
    }
    return 0;
}

// The rank difference acts as a percentage: a default of 8 with ranks 80 and 70 gives 8.8.
float GetPotentialRunRate(int battingRank, int bowlingRank, float defaultRunRate) {
    return defaultRunRate + defaultRunRate * static_cast<float>(battingRank - bowlingRank) / 100;
}

// Needs totalOvers above 0 to give a finite rate.
float GetPotentialRunRate(int targetScore, int totalOvers) {
    return static_cast<float>(targetScore) / static_cast<float>(totalOvers);
}

std::optional<PredictionResult> GenerateBatsmenScoreList(const Score& score) {
    return Planner(score).Plan();
}

// Weights run from 1 to parts - 1. Splitting 10 by three equal weights gives 4, 4 and 2, and a
// count of zero or less gives an empty list.
std::vector<int> FragmentValues(int total, int fragmentCount, int parts) {
    std::vector<int> pieces(std::max(fragmentCount, 0));
    for (int& weight : pieces) weight = RandomInt(1, parts);
    const auto weightSum = static_cast<float>(std::reduce(pieces.begin(), pieces.end()));
    // Every share is rounded up, so the total is always used up by the last piece.
    int left = total;
    for (int& piece : pieces) {
        piece = std::min(Share(static_cast<float>(piece), weightSum, total, ceilf), left);
        left -= piece;
    }
    return pieces;
}

std::vector<int> LimitFragmentValues(int total, int fragmentCount, int maximum,
                                     std::span<const int> omitValues) {
    if (fragmentCount < 1) return {};
    std::vector<int> pieces;
    int left = total;
    const auto freePlaces = [&] { return fragmentCount - static_cast<int>(pieces.size()); };
    // One pass covers the places asked for; if 6 runs or more are still left, another follows and
    // the list outgrows fragmentCount. maximum must be above 0, or left would never fall.
    while (left >= MOST_RUNS_OFF_A_BALL) {
        for (int place = 0; place < fragmentCount && left >= 1; ++place) {
            int piece = NextPiece(left, freePlaces(), maximum);
            if (Holds(omitValues, piece)) piece = RandomInt(0, piece);
            pieces.push_back(piece);
            left -= piece;
        }
    }
    if (const int missing = freePlaces(); missing > 0) {
        // Runs remain here only if the total was below 6 from the start, because a pass ends early
        // only when nothing is left. A total of 4 for 6 places gives 4 followed by six zeros.
        if (left > 0) pieces.push_back(left);
        pieces.insert(pieces.end(), missing, 0);
    } else if (left > 0) {
        // The 1 to 5 runs left over go on the first piece, which may then pass maximum: a 6 with 3
        // left becomes 9.
        pieces.front() += left;
    }
    return pieces;
}

int GetNotOutBatsmanId(std::span<const int> notOutIds, int strikerId, int nonStrikerId) {
    // One call fills one gap, the striker's first. When both are missing, the caller must ask
    // again with the new striker.
    if (!Holds(notOutIds, strikerId)) return FirstOtherThan(notOutIds, nonStrikerId);
    return Holds(notOutIds, nonStrikerId) ? -1 : FirstOtherThan(notOutIds, strikerId);
}

}  // namespace game::AutoScore
