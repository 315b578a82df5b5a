/*
 * Simulates a stretch of an innings and writes the outcome into the score card. Both Fill forms go
 * through FillInnings, which checks the request, gathers the bowlers and the batsmen left, asks
 * AutoScoreHelper for a predicted end and walks towards it ball by ball, updating batsmen, bowlers
 * and extras together. The runs are split twice and independently: into quotas that decide when a
 * batsman falls, and into values for the balls. The book carries the score, ball count, pair and
 * bowler through the loop, so an innings can be taken up midway.
 */
#include "game/match/play/scoring/auto_score_fill.h"

#include <optional>

#include "base/log.h"
#include "base/random.h"
#include "game/match/play/scoring/auto_score.h"
#include "game/match/play/scoring/auto_score_helper.h"

namespace game::AutoScore {
namespace {

// Counted in balls, like the remaining length it is compared with.
constexpr int FIVE_OVERS = 30;
constexpr int LAST_BATTING_WICKET = 9;
constexpr int MOST_RUNS_OFF_A_BALL = 6;
constexpr int UNRUN_VALUES[] = {5};
constexpr float BOWLER_SKILL = 50;

// One row applies to one pairing of overs and difficulty. When the required rate is over `above`,
// the predicted score drops by `from` up to `to` - 1 runs: Easy over 20 overs with a target of 250
// needs 12.5, which is over 12, so 15 to 19 runs come off.
struct Lowering {
    MatchOvers overs;
    MatchDifficulty difficulty;
    float above;
    int from, to;
};

/// How much a computer chase is held back when it needs more than a given rate.
constexpr Lowering CHASE_LOWERINGS[] = {
    {MatchOvers::Overs_50, MatchDifficulty::Easy, 19, 10, 70},
    {MatchOvers::Overs_50, MatchDifficulty::Medium, 23, 10, 90},
    {MatchOvers::Overs_50, MatchDifficulty::Hard, 25, 20, 100},
    {MatchOvers::Overs_20, MatchDifficulty::Easy, 12, 15, 20},
    {MatchOvers::Overs_20, MatchDifficulty::Medium, 14, 6, 10},
    {MatchOvers::Overs_20, MatchDifficulty::Hard, 16, 1, 10},
    {MatchOvers::Overs_10, MatchDifficulty::Easy, 14, 5, 20},
    {MatchOvers::Overs_10, MatchDifficulty::Medium, 16, 6, 25},
    {MatchOvers::Overs_10, MatchDifficulty::Hard, 18, 1, 25},
    {MatchOvers::Overs_5, MatchDifficulty::Easy, 16, 5, 10},
    {MatchOvers::Overs_5, MatchDifficulty::Medium, 21, 6, 10},
    {MatchOvers::Overs_5, MatchDifficulty::Hard, 23, 5, 10},
    {MatchOvers::Overs_3, MatchDifficulty::Easy, 16, 5, 10},
    {MatchOvers::Overs_3, MatchDifficulty::Medium, 21, 6, 10},
    {MatchOvers::Overs_3, MatchDifficulty::Hard, 23, 5, 10},
    {MatchOvers::Overs_2, MatchDifficulty::Easy, 19, 3, 7},
    {MatchOvers::Overs_2, MatchDifficulty::Medium, 23, 6, 10},
    {MatchOvers::Overs_2, MatchDifficulty::Hard, 25, 5, 10},
};

// An unknown id falls back to the first player, so the list must not be empty. The reference
// points into the caller's vector and lives only as long as it does.
const Player& PlayerOr(const std::vector<Player>& players, int id) {
    const auto found = std::ranges::find(players, id, &Player::id);
    return found != players.end() ? *found : players.front();
}

/// From a drawn place, the first who is neither the bowler nor the keeper.
const Player& Fielder(const std::vector<Player>& players, int bowlerId) {
    const int count = static_cast<int>(players.size());
    const int start = RandomInt(0, count);
    for (int step = 0; step < count; ++step) {
        const Player& player = players[(start + step) % count];
        if (player.id != bowlerId && !player.isWicketKeeper) return player;
    }
    return players.front();
}

std::vector<int> Shuffled(std::vector<int> values) {
    base::Random().Shuffle(values);
    return values;
}

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

const Score::BowlersInfo* GetBowler(const std::vector<Score::BowlersInfo*>& bowlers, int bowlerId) {
    for (const Score::BowlersInfo* line : bowlers) {
        if (line->id == bowlerId) return line;
    }
    return nullptr;
}

// Starts at a random bowler and takes the first who did not bowl last and has overs left. If
// nobody qualifies, the walk comes full circle and the starting bowler is returned, even if he is
// the current one or has used up his overs. Null comes back only for an empty list.
Score::BowlersInfo* GetNextBowler(const std::vector<Score::BowlersInfo*>& bowlers, int currentBowlerId,
                                  int maxOversPerBowler) {
    if (bowlers.empty()) return nullptr;
    const int count = static_cast<int>(bowlers.size());
    int at = RandomInt(0, count);
    for (int step = 0; step < count; ++step) {
        const Score::BowlersInfo& line = *bowlers[at];
        if (line.id != currentBowlerId && line.overs < maxOversPerBowler) break;
        at = (at + 1) % count;
    }
    return bowlers[at];
}

void AssignExtras(int runs, Score::Extras& extras) {
    // Two or more runs always go to byes. A single run is a wide half the time, and a no-ball or a
    // bye a quarter of the time each.
    if (runs > 1) {
        extras.byes += runs;
    } else if (RandomInt(0, 2) == 0) {
        extras.wide += runs;
    } else if (RandomInt(0, 2) == 0) {
        extras.noBall += runs;
    } else {
        extras.byes += runs;
    }
}

std::string BowledString(int bowlerId, const std::vector<Player>& players) {
    return "[B] " + PlayerOr(players, bowlerId).name;
}

std::string CaughtAndBowledString(int bowlerId, const std::vector<Player>& players) {
    return "[C]&[B] " + PlayerOr(players, bowlerId).name;
}

std::string LBWString(int bowlerId, const std::vector<Player>& players) {
    return "[LBW] " + PlayerOr(players, bowlerId).name;
}

// The catcher is drawn on each call, so the text has to be stored to stay the same.
std::string CaughtString(int bowlerId, const std::vector<Player>& players) {
    return "[C] " + Fielder(players, bowlerId).name + " [B] " + PlayerOr(players, bowlerId).name;
}

std::string RunOutString(int bowlerId, const std::vector<Player>& players, int& runOutFielder) {
    const auto keeper = std::ranges::find_if(players, &Player::isWicketKeeper);
    const Player& gloves = keeper != players.end() ? *keeper : players.front();
    // The keeper, or the first player in a side without one, is reported back through
    // runOutFielder; the second name is a drawn fielder.
    runOutFielder = gloves.id;
    return "[RUNOUT] " + gloves.name + "/" + Fielder(players, bowlerId).name;
}

// Part runs are rounded up: 20 overs at 7.26 make 145.2 and so a target of 146.
int GetTargetScore(float potentialRunRate, int overs) {
    return static_cast<int>(std::ceil(static_cast<float>(overs) * potentialRunRate));
}

int RandomizeTargetScore(int targetScore, int totalOvers, MatchInnings innings) {
    int low = 0, high = 0;
    if (totalOvers < 3) {
        low = -5, high = 5;
    } else if (totalOvers < 6) {
        low = -10, high = 10;
    } else if (totalOvers <= 10) {
        low = -15, high = 15;
    } else if (totalOvers <= 20) {
        low = -20, high = 20;
    } else if (totalOvers <= 50) {
        low = -25, high = 25;
    }
    // A second innings may beat the given target by 5 at most, while the lower bound stays: over
    // 20 overs the shift is -20 to 5 instead of -20 to 19.
    if (innings == MatchInnings::Second) high = 6;
    return targetScore + (high > low ? RandomInt(low, high) : 0);
}

bool IsBowler(float /*battingSkill*/, float bowlingSkill) {
    return bowlingSkill >= BOWLER_SKILL;
}

namespace {

/// The pair of a fresh book has no ids yet: each takes the place after the other's.
void OpenThePair(FillBook& book) {
    // An id of 0 means not set, so the step past the end wraps to 1 and not to 0. When both are
    // unset the striker becomes 1 and the non-striker 2.
    const auto after = [](int id) { return id + 1 >= ELEVEN ? 1 : id + 1; };
    if (book.strikerId == 0) book.strikerId = after(book.nonStrikerId);
    if (book.nonStrikerId == 0) book.nonStrikerId = after(book.strikerId);
}

/// Where the batsman stands in the order, counting from 1; the side's length when he is not in it.
int BattingOrderOf(const Team& team, int playerId) {
    const auto found = std::ranges::find(team.players, playerId, &Player::id);
    return static_cast<int>(found != team.players.end() ? found - team.players.begin() + 1
                                                        : team.players.size());
}

/// Both forms of `Fill`; `stopAt` is the batsman at whose turn to bat the stopping form ends.
void FillInnings(const Team& battingTeam, const Team& bowlingTeam, SideScoreLines lines, FillBook book,
                 FillMode mode, const FillMatch& match, std::optional<int> stopAt) {
    const int remaining = book.totalBalls - book.ballsComplete;
    // A five-over fill needs more than 30 balls left; with 30 or fewer it ends here before
    // anything is written.
    if (mode == FillMode::FiveOvers && remaining <= FIVE_OVERS) {
        return LogError("Mode:{} cannot be used when balls remaining is {}(<30)!", static_cast<int>(mode),
                        remaining);
    }
    const int predBalls = mode == FillMode::CompleteInnings ? remaining : FIVE_OVERS;

    // Only the stopping form lets the keeper bowl.
    std::vector<Score::BowlersInfo*> bowlers;
    for (const Player& player : bowlingTeam.players) {
        Score::BowlersInfo* line = lines.bowlers.Find(player.id);
        if (line && (stopAt || !player.isWicketKeeper) && player.bowlingSkill > BOWLER_SKILL)
            bowlers.push_back(line);
    }
    // The cast only restores what GetBowler's return type hides, since the list itself holds
    // pointers to lines that may be changed. A bowler who is in the middle of his over carries on;
    // a new one is drawn only if the book's bowler is not in the list.
    Score::BowlersInfo* bowler = const_cast<Score::BowlersInfo*>(GetBowler(bowlers, book.bowlerId));
    if (!bowler) bowler = GetNextBowler(bowlers, book.bowlerId, book.maxOversPerBowler);
    if (!bowler) return LogError("Bowler not found!");

    if (stopAt) OpenThePair(book);
    std::vector<int> notOut;
    int outCount = 0;
    AutoScoreHelper::InningsState state{.innings = book.innings,
                                        .potentialRunRate = book.potentialRunRate,
                                        .targetScore = book.targetScore,
                                        .curScore = book.scoreTaken,
                                        .totalOvers = book.totalBalls / BALLS_PER_OVER,
                                        .ballsComplete = book.ballsComplete,
                                        .predBalls = predBalls,
                                        .battingTeamRank = battingTeam.battingRank};
    // Players without a line in the card count towards the size of the side, but neither as out
    // nor as still to bat.
    for (const Player& player : battingTeam.players) {
        const Score::BatsmanScore* line = lines.batsmen.Find(player.id);
        const bool batsman = player.battingSkill > SPECIALIST_SKILL;
        ++(batsman ? state.totalBatsmen : state.totalBowlers);
        if (line && line->isOut) {
            ++outCount;
        } else if (line) {
            notOut.push_back(player.id);
            ++(batsman ? state.remainingBatsmen : state.remainingBowlers);
        }
    }
    // The wickets are recounted from the card, so the number that came in with the book has no
    // effect.
    book.wicketsGone = outCount;
    if (notOut.empty()) return LogError("Error: No batsmen left!");
    // The striker has to be settled first, because the non-striker's replacement must differ from
    // him. An id of -1 from either call ends the fill below.
    if (!Holds(notOut, book.strikerId))
        book.strikerId = GetNotOutBatsmanId(notOut, book.strikerId, book.nonStrikerId);
    if (!Holds(notOut, book.nonStrikerId))
        book.nonStrikerId = GetNotOutBatsmanId(notOut, book.strikerId, book.nonStrikerId);
    if (book.strikerId < 0 || book.nonStrikerId < 0) return LogError("Error: No batsmen left!");

    AutoScoreHelper::SWOResult predicted;
    int finalScore = 0;
    if (stopAt) {
        // A first innings has no target yet: the side's rate over its overs stands in.
        if (book.innings == 1) state.targetScore = GetTargetScore(book.potentialRunRate, state.totalOvers);
        predicted = AutoScoreHelper::GetInterimPredictionResults(state, BattingOrderOf(battingTeam, *stopAt));
        finalScore = predicted.score;
    } else {
        // The cast needs FillMode and AutoScoreHelper::Mode to keep the same numeric values for
        // the same modes.
        predicted = AutoScoreHelper::GetPredictionResults(state, static_cast<AutoScoreHelper::Mode>(mode));
        finalScore = predicted.score;
        // The rate is taken over the whole innings, not over the balls still left. Counting at
        // least one over avoids a division by zero.
        const float requiredRate = static_cast<float>(book.targetScore) /
                                   static_cast<float>(std::max(book.totalBalls / BALLS_PER_OVER, 1));
        // The limit is drawn afresh, so a rate above 14.5 always costs the side 10 to 19 runs, one
        // below 10.5 never does, and one between them sometimes does.
        if (match.careerOpponentBatting && requiredRate > RandomFloat(10.5f, 14.5f))
            finalScore = predicted.score - RandomInt(10, 20);
        if (book.innings == 2 && match.userBowlsSecond) {
            // Starts again from the prediction, so the career reduction and the one from the table
            // never add up.
            finalScore = predicted.score;
            for (const Lowering& lowering : CHASE_LOWERINGS) {
                if (lowering.overs == match.overs && lowering.difficulty == match.difficulty &&
                    requiredRate > lowering.above)
                    finalScore = predicted.score - RandomInt(lowering.from, lowering.to);
            }
        }
    }

    // The innings stops at its predicted ball: never past its length, nor past the stretch asked for.
    const int lastBall = std::max(
        std::min({predicted.balls, book.ballsComplete + predBalls, book.totalBalls}), book.ballsComplete);
    // Cannot be negative, because lastBall is at least the number of balls already bowled.
    const int ballsLeft = lastBall - book.ballsComplete;
    // Extras are a random fraction of the runs still to come, rounded up. The lower limit of 0
    // matters when finalScore has been brought below the current score.
    const int extrasTotal =
        stopAt ? 0
               : std::max(static_cast<int>(std::ceil(RandomFloat(MIN_EXTRA, MAX_EXTRA) *
                                                     static_cast<float>(finalScore - book.scoreTaken))),
                          0);
    // One piece is handed out at the end of an over. 30 balls give 4 pieces, one fewer than the
    // overs, so they are used up before the last over ends; below 12 balls there is a single
    // piece.
    std::vector<int> extrasPieces = Shuffled(
        FragmentValues(extrasTotal, ballsLeft < 12 ? 1 : ballsLeft / BALLS_PER_OVER - 1, RandomInt(4, 10)));
    // The stopping form keeps a wicket back: the last to fall brings in the batsman it stops at.
    const int slotsBase = stopAt ? predicted.wickets - 1 : predicted.wickets;
    // The wickets still to fall: 6 predicted with 2 gone leave 4. It can be zero or less, and then
    // only a quota can bring a wicket.
    int slots = slotsBase - book.wicketsGone;

    // Who bats: the pair, then as many of the rest as there are wickets to fall, in order.
    std::vector<int> chosen{book.strikerId, book.nonStrikerId};
    for (int id : notOut) {
        if (static_cast<int>(chosen.size()) >= std::max(slots, 0) + 2) break;
        if (!Holds(chosen, id)) chosen.push_back(id);
    }
    const int battingRuns = std::max(finalScore - extrasTotal - book.scoreTaken, 0);
    std::map<int, int> quotas;
    // A quota is a batsman's total and not just the runs to add, because the loop compares it with
    // current.runs. Someone on 23 who draws a share of 15 falls on reaching 38.
    const std::vector<int> shares =
        Shuffled(FragmentValues(battingRuns, static_cast<int>(chosen.size()), RandomInt(4, 10)));
    for (size_t i = 0; i < chosen.size() && i < shares.size(); ++i)
        quotas[chosen[i]] = shares[i] + lines.batsmen.at(chosen[i]).runs;
    // May hold more entries than there are balls, so the loop below watches both the ball number
    // and the index.
    const std::vector<int> perBall =
        Shuffled(LimitFragmentValues(battingRuns, ballsLeft, MOST_RUNS_OFF_A_BALL, UNRUN_VALUES));

    // Both ids come from notOut, whose players have a line in the card, so at() finds them.
    lines.batsmen.at(book.strikerId).isPlaying = lines.batsmen.at(book.nonStrikerId).isPlaying = true;
    lines.batsmen.at(book.strikerId).isOut = lines.batsmen.at(book.nonStrikerId).isOut = false;
    // The score at which runs off the bat stop, with room left for the extras that are added after
    // the loop.
    const int cap = finalScore - extrasTotal;
    int dots = 0;
    size_t index = 0;
    bool stopped = false;
    for (int k = book.ballsComplete + 1; k <= lastBall && index < perBall.size() && !stopped; ++k) {
        // A lowered finalScore can lie below the score already made. Without this exit, cap -
        // scoreTaken would be negative and the ball would take runs away.
        if (book.scoreTaken > cap) break;
        book.ballsComplete = k;
        Score::BatsmanScore& current = lines.batsmen.at(book.strikerId);
        ++bowler->balls;
        // The dealt values can add up to more than the runs to come, so the last of them are cut
        // to what is left under the cap.
        const int runs = std::min(perBall[index++], cap - book.scoreTaken);
        current.runs += runs;
        bowler->runs += runs;
        ++current.balls;
        book.scoreTaken += runs;
        // Tests for 6 or more because LimitFragmentValues may add leftover runs to one piece and
        // push it past 6.
        if (runs >= 6) {
            ++current.sixes;
        } else if (runs >= 4) {
            ++current.fours;
        } else if (runs == 0) {
            ++dots;
        }

        // Forces a wicket when the balls after this one are fewer than the wickets still to fall.
        // With 3 to fall and 2 balls to come, this ball and both that follow take one, so the
        // predicted number is reached on the last ball. Otherwise the batsman falls on reaching
        // his quota, if he has one.
        const bool wicket =
            lastBall - k < slots || (quotas.contains(current.id) && current.runs >= quotas[current.id]);
        if (wicket) {
            ++book.wicketsGone;
            ++bowler->wickets;
            current.isPlaying = false;
            current.isOut = true;
            slots = slotsBase - book.wicketsGone;
            int fielder = 0;
            // Draws 1 to 5, so the default case stands for 5 alone.
            switch (RandomInt(1, 6)) {
                case 1: current.wicketBy = BowledString(bowler->id, bowlingTeam.players); break;
                case 2: current.wicketBy = CaughtAndBowledString(bowler->id, bowlingTeam.players); break;
                case 3: current.wicketBy = LBWString(bowler->id, bowlingTeam.players); break;
                case 4: current.wicketBy = RunOutString(bowler->id, bowlingTeam.players, fielder); break;
                default: current.wicketBy = CaughtString(bowler->id, bowlingTeam.players); break;
            }
            if (book.wicketsGone <= LAST_BATTING_WICKET) {
                std::erase(chosen, current.id);
                std::erase(notOut, current.id);
                // The non-striker is still among the chosen, so more than one entry means that a
                // planned batsman is waiting. Otherwise the next comes from everyone not out, in
                // batting order.
                const bool fromChosen = chosen.size() > 1;
                const std::vector<int>& from = fromChosen ? chosen : notOut;
                const auto next = std::ranges::find_if(from, [&](int id) { return id != book.nonStrikerId; });
                if (next != from.end() && stopAt &&
                    (*next == *stopAt || (!fromChosen && PlayerOr(battingTeam.players, *next).unlocked))) {
                    // His turn has come: the card stops with the crease one short for him.
                    LogError("unlocked player:{} found!", PlayerOr(battingTeam.players, *next).name);
                    // A flag instead of a break, so that a wicket on the last ball of an over
                    // still gets the over's bookkeeping below.
                    stopped = true;
                } else if (next != from.end()) {
                    book.strikerId = *next;
                    lines.batsmen.at(book.strikerId).isPlaying = true;
                }
            }
        }
        if (k % BALLS_PER_OVER == 0 || runs == 1 || runs == 3) std::swap(book.strikerId, book.nonStrikerId);
        // k counts from the start of the innings, so an over that was under way when the fill
        // began ends at its proper ball.
        if (k % BALLS_PER_OVER == 0) {
            ++bowler->overs;
            bowler->balls = 0;
            // dots starts at 0 with the fill and after each over, so an over that was only partly
            // bowled here cannot count as a maiden.
            if (dots >= BALLS_PER_OVER) ++bowler->maidens;
            if (!extrasPieces.empty()) {
                bowler->runs += extrasPieces.front();
                if (stopAt) book.scoreTaken += extrasPieces.front();
                AssignExtras(extrasPieces.front(), lines.extras);
                extrasPieces.erase(extrasPieces.begin());
            }
            // No change of bowler when at most one ball is left. The old line is switched off
            // before the new one is switched on, because GetNextBowler can return the same bowler,
            // who must end up as bowling. It cannot return null here, since the list holds at
            // least the present bowler.
            if (lastBall - k > 1) {
                bowler->isBowling = false;
                Score::BowlersInfo* next = GetNextBowler(bowlers, bowler->id, book.maxOversPerBowler);
                next->isBowling = true;
                next->precedingBowlerId = bowler->id;
                bowler = next;
            }
            dots = 0;
            if (bowler->overs > 0) bowler->economy = static_cast<float>(bowler->runs / bowler->overs);
        }
        // The tenth wicket ends the innings, after the ball and any finished over have been
        // entered.
        if (book.wicketsGone > LAST_BATTING_WICKET) break;
    }
    // During the loop these extras went only to the bowlers and the extras line. Adding them to
    // the score earlier would use up room under the cap that is meant for runs off the bat.
    if (!stopAt) book.scoreTaken += extrasTotal;
    book.bowlerId = bowler->id;
}

}  // namespace

void Fill(const Team& battingTeam, const Team& bowlingTeam, SideScoreLines lines, FillBook book,
          FillMode mode, const FillMatch& match) {
    FillInnings(battingTeam, bowlingTeam, lines, book, mode, match, std::nullopt);
}

void Fill(const Team& battingTeam, const Team& bowlingTeam, SideScoreLines lines, FillBook book,
          FillMode mode, int stopAtPlayerId) {
    // The empty match is enough, because the match settings are read only when there is no player
    // to stop at.
    FillInnings(battingTeam, bowlingTeam, lines, book, mode, {}, stopAtPlayerId);
}

}  // namespace game::AutoScore
