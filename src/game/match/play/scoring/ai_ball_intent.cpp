/*
 * Turns the match's difficulty into the value the computer wants from one ball: runs, or WICKET.
 * AiIntentFor wraps the situation and tally in a Tactics object and calls the procedure for the
 * difficulty, which draws at random within limits set by the lead, the wickets down and the user's
 * last ball. ChooseStartStyle settles slow against fast starts by the batsman's power. The tally
 * is only read here, and the doubled flag tells the later shaping that the power-up is already
 * counted.
 */
#include "game/match/play/scoring/ai_ball.h"

#include <array>

#include "base/random.h"

namespace game {
namespace {

using base::RandomInt;
using enum AI_DIFFICULTY;
using ScoreTable = std::array<int, 7>;

constexpr int WICKET = WICKET_VALUE;

// A power equal to a bound falls into the harder table: with the default bands 0.36 reads EASY and
// 0.35 MEDIUM. Only HARD holds a wicket, in its first place, where EarlyEntry can draw it and
// LateEntry cannot.
const ScoreTable& TableFor(float power, const PowerBands& bands) {
    static constexpr ScoreTable EASY{4, 6, 1, 2, 2, 6, 4};
    static constexpr ScoreTable MEDIUM{0, 1, 2, 4, 3, 6, 4};
    static constexpr ScoreTable HARD{WICKET, 3, 1, 2, 0, 4, 4};
    static constexpr ScoreTable VERY_HARD{3, 2, 0, 2, 1, 4, 3};
    return power > bands.easy ? EASY : power > bands.medium ? MEDIUM : power > bands.hard ? HARD : VERY_HARD;
}

// In percent. Random adds one to each, so amateurs lose a wicket on 21 balls in 100.
struct Chances {
    int wicket;
    int six;
};

/// By the user's category, from amateur up.
constexpr std::array<Chances, 5> RANDOM_CHANCES{{{20, 10}, {15, 15}, {7, 30}, {10, 20}, {5, 40}}};

// The test for a positive value leaves wickets out.
bool IsOddRuns(int value) {
    return value > 0 && value % 2 == 1;
}
// The plain draws can give a five, which callers swap for a four or a six.
int FiveAs(int runs, int value) {
    return value == 5 ? runs : value;
}

/// One procedure for each difficulty, all reading the same state of the duel.
class Tactics {
public:
    Tactics(const AiBallSituation& situation, const OpponentTally& tally)
        : ball(situation),
          table(TableFor(situation.batsmanPower, situation.bands)),
          user(situation.playerScore),
          own(tally.totalScore),
          deficit(user - own),
          lead(own - user),
          wickets(tally.totalWicketDown),
          faced(tally.totalBall),
          userOut(situation.lastBallScore == WICKET) {}

    AiIntent Lose() const {
        // Bounded to stay behind: 8 runs down he draws 0 to 5, as the upper bound of RandomInt is
        // exclusive.
        int value = deficit <= 0 ? WICKET : userOut ? 0 : RandomInt(0, deficit - 2);
        if ((user > 0 && value >= deficit) || (user < 0 && value >= deficit - 2)) value = WICKET;
        if (ball.powerUp && IsOddRuns(value)) --value;
        return {value, ball.powerUp};
    }

    AiIntent CompetitiveLose() const {
        if (user <= 0) return {userOut ? 0 : WICKET, ball.powerUp};
        const int value = ball.IsLate() ? Shadow() : KeepPace(deficit, 0, 10);
        // A value that would draw level becomes a wicket: 10 behind, a six stands; 4 behind, a
        // four does not.
        return value >= deficit ? AiIntent{WICKET, ball.powerUp} : AiIntent{value};
    }

    AiIntent Win() const {
        int value = FiveAs(6, AnswerTheUser());
        // Unless a six is already involved, 41 in 100 become a six, about 24 a four, and the rest
        // keep their value.
        if (ball.lastBallScore != 6 && value != 6) value = Chance(41) ? 6 : Chance(41) ? 4 : value;
        // The bar is drawn afresh on each ball, from 10 to 13, so there is no fixed lead at which
        // he falters.
        if (!userOut && lead > RandomInt(10, 14) && Chance(11)) value = WICKET;
        if (!ball.powerUp || value <= 0) return {value};
        // The power-up is worked in here: a 3 becomes 4, while even runs stay as they are.
        return {IsOddRuns(value) ? 2 * value - 2 : value, true};
    }

    AiIntent CompetitiveWin() const {
        int value = 0;
        if (user < 0) {
            value = OrWicket(RandomInt(0, 7), 6);
            // With the user below zero he is stopped once his total would reach a bar of 7 to 10.
            if (RandomInt(7, 11) <= own + value) value = WICKET;
        } else {
            value = ball.IsLate() ? KeepPace(deficit + 1, 1, 7) : KeepPace(deficit, 0, 7);
        }
        // The value drawn above counts only when he is level or ahead; behind, he goes for fours
        // and sixes instead.
        if (deficit <= 0) return {value};
        if (deficit >= 6) return {6, ball.powerUp};
        return {FiveAs(4, RandomInt(4, 7)) * (ball.powerUp ? 2 : 1), ball.powerUp};
    }

    AiIntent Random() const {
        if (lead >= 7) return {WICKET};
        const auto category = static_cast<size_t>(ball.category);
        // A category outside the table gets zero chances, which the added one still turns into 1
        // in 100.
        const Chances chances = category < RANDOM_CHANCES.size() ? RANDOM_CHANCES[category] : Chances{0, 0};
        int value = OrWicket(deficit >= 7 ? 6 : RandomInt(0, 7), chances.wicket + 1);
        // Rolled only when no wicket fell, so the chance of a six applies to what is left.
        if (value != WICKET && value != 6 && Chance(chances.six + 1)) value = 6;
        return {Evened(value)};
    }

    AiIntent SlowStartWin() const {
        return ball.IsLate() ? AiIntent{Accelerate(), ball.powerUp} : AiIntent{PlayHimselfIn()};
    }

    AiIntent AggressiveStartWin() const {
        if (!ball.IsLate()) {
            const int value = LateEntry();
            if (!Chance(11)) return {value};
            return {userOut || wickets < 1 ? WICKET : RandomInt(4, 7)};
        }
        int value = EarlyEntry();
        if (value == WICKET && wickets >= 3) value = RandomInt(1, 5);
        // When behind, this draw replaces the table's entry: 3 down, he gets 3 to 5 and is at
        // least level.
        return {deficit > 0 ? RandomInt(deficit, 6) : value};
    }

    AiIntent SlowStartLose() const {
        if (ball.IsLate()) return {LateEntry()};
        const int drawn = OrWicket(EarlyEntry(), 6);
        const int value = WithinLead(drawn, RandomInt(3, 7));
        // He is spared on his first ball and once a wicket is down, and scores 0 to 2 instead.
        return {value == WICKET && (wickets > 0 || faced == 0) ? RandomInt(0, 3) : value};
    }

    AiIntent AggressiveStartLose() const {
        if (!ball.IsLate()) return {ComeOutSwinging()};
        const int value = EarlyEntry();
        return {Evened(value == WICKET ? WicketUnless(wickets >= 3) : value)};
    }

    AiIntent SurpriseLose() const {
        if (user < 0)
            return {OrWicket(ball.powerUp ? 2 * RandomInt(0, 3) : RandomInt(0, 7), 11), ball.powerUp};
        if (!ball.IsLate()) return {ComeOutSwinging()};
        // A negative count fails this test, and the usual chase below goes on.
        if (ball.ballsRemaining >= 0 && ball.ballsRemaining <= 4) {
            if (deficit <= 0) return {WICKET};
            // The target is met at most, never passed: 5 behind gives 3, 4 or 5. More than 6
            // behind, he can only hit a six.
            return {deficit > 6 ? 6 : deficit - RandomInt(0, 3), ball.powerUp && ball.ballsRemaining <= 1};
        }
        if (deficit > 0) return {Chase(7)};
        // The bar is drawn from 0 to 2, so a lead of 3 or more is certain to cost a wicket.
        return {lead <= RandomInt(0, 3) ? RandomInt(0, 5) : WICKET};
    }

private:
    // The draw runs from 0 to 99, so 11 means exactly 11 in 100.
    bool Chance(int percent) const { return RandomInt(0, 100) < percent; }
    int OrWicket(int value, int percent) const { return Chance(percent) ? WICKET : value; }
    // When spared he gets 0 or 1.
    int WicketUnless(bool spared) const { return spared ? RandomInt(0, 2) : WICKET; }
    // Draws from the first five entries; the last two are out of its reach.
    int EarlyEntry() const { return table[RandomInt(0, 5)]; }
    /// Never a wicket.
    int LateEntry() const { return table[RandomInt(3, 7)]; }
    // Without the power-up the value passes unchanged; with it a 3 becomes 4.
    int Evened(int value) const { return ball.powerUp && IsOddRuns(value) ? value + 1 : value; }
    // Leading by 2 with a limit of 5, a four would make 6 and turns into a wicket. Straight after
    // the user's own wicket there is no limit.
    int WithinLead(int value, int mostLead) const {
        return lead + value <= mostLead || userOut ? value : WICKET;
    }

    /// Two dot balls at once look staged.
    int AvoidSharedDot(int value) const {
        return value == 0 && ball.lastBallScore == 0 && RandomInt(0, 10) < 3 ? 1 : value;
    }

    /// Catches up when behind, bats freely within `freeLead`, and beyond it gives a wicket back.
    int KeepPace(int wanted, int leastWhenAhead, int freeLead) const {
        // The cap at 6 keeps the draw from being empty: wanting 3 gives 3 to 6, wanting 9 gives a
        // six.
        if (lead <= 0) return RandomInt(std::min(6, wanted), 7);
        if (lead <= freeLead) return RandomInt(leastWhenAhead, 7);
        return userOut ? RandomInt(0, 3) : WICKET;
    }

    // Both callers make sure that he is behind, which the last draw needs. Fewer than 4 behind he
    // stays short: 3 down, he draws 0 to 2, though a shared dot may become a single.
    int Chase(int steadyLimit) const {
        if (deficit >= 10) return RandomInt(3, 7);
        return deficit >= 4 ? RandomInt(1, steadyLimit) : AvoidSharedDot(RandomInt(0, deficit));
    }

    int Shadow() const {
        if (deficit > 0) return Chase(4);
        return user <= 10 ? AvoidSharedDot(RandomInt(0, 5)) : WICKET;
    }

    int AnswerTheUser() const {
        if (userOut) return RandomInt(2, 5);
        if (ball.lastBallScore == 6) return Chance(10) ? RandomInt(4, 7) : RandomInt(0, 4);
        // The user's runs are set against the computer's balls here: fewer balls than runs, and he
        // hits out with 4 to 6.
        if (faced < user) return RandomInt(4, 7);
        return lead > RandomInt(7, 15) ? RandomInt(0, 5) : RandomInt(3, 7);
    }

    int PlayHimselfIn() const {
        const int entry = EarlyEntry();
        const int tried = OrWicket(entry, 6);
        const bool tooQuick = own + tried >= RandomInt(7, 15);
        int value = entry;
        // Too quick means that his total would reach a bar of 7 to 14. That costs him his first
        // wicket; with one already down, a drawn wicket becomes 0 or 1.
        if (tried == WICKET || (tooQuick && !userOut && wickets < 1)) value = WicketUnless(wickets >= 1);
        // Comes last and overrides even a wicket: well short of a lead, and with no boundary just
        // hit by the user, he takes the table's last entry, 3 or 4.
        if (lead < RandomInt(-2, 3) && ball.lastBallScore != 4 && ball.lastBallScore != 6)
            value = table.back();
        return Evened(value);
    }

    int Accelerate() const {
        const bool close = lead < RandomInt(3, 8);
        int value = LateEntry();
        if (close && value < 6 && Chance(20)) value = FiveAs(6, RandomInt(4, 7));
        value = Evened(value);
        // Judged on the evened value, so the power-up's extra run counts towards the bar of 7 to
        // 14.
        return lead + value >= RandomInt(7, 15) && !userOut && wickets < 2 ? WICKET : value;
    }

    int ComeOutSwinging() const {
        const int drawn = OrWicket(LateEntry(), 11);
        const int value = WithinLead(drawn, RandomInt(4, 10));
        // He cannot fall on his first ball. After that a second wicket comes only in answer to the
        // user's own; otherwise a new entry takes its place.
        const bool canFall = (userOut || wickets < 1) && faced > 0;
        return value == WICKET && !canFall ? LateEntry() : value;
    }

    const AiBallSituation& ball;
    const ScoreTable& table;
    // Members are initialised in this order, so user and own must stay above deficit and lead,
    // which are worked out from them.
    const int user;
    const int own;
    const int deficit;
    const int lead;
    const int wickets;
    const int faced;
    const bool userOut;
};

}  // namespace

AI_DIFFICULTY ChooseStartStyle(const AiBallSituation& ball) {
    const bool wins = ball.difficulty == AI_SlowStart_Win || ball.difficulty == AI_AggressiveStart_Win;
    const bool loses = ball.difficulty == AI_SlowStart_Lose || ball.difficulty == AI_AggressiveStart_Lose;
    if (!wins && !loses) return ball.difficulty;
    // With the default bands a power up to 0.25 is always slow, up to 0.35 slow in 65 of 100
    // draws, and above that fast.
    const bool slow = ball.batsmanPower <= ball.bands.medium ||
                      (ball.batsmanPower <= ball.bands.easy && RandomInt(0, 100) < 65);
    if (wins) return slow ? AI_SlowStart_Win : AI_AggressiveStart_Win;
    return slow ? AI_SlowStart_Lose : AI_AggressiveStart_Lose;
}

AiIntent AiIntentFor(const AiBallSituation& situation, const OpponentTally& tally) {
    const Tactics tactics(situation, tally);
    switch (situation.difficulty) {
        case AI_Lose: return tactics.Lose();
        case AI_Competitive_Lose: return tactics.CompetitiveLose();
        case AI_Win: return tactics.Win();
        case AI_Competitive_Win: return tactics.CompetitiveWin();
        case AI_Random: return tactics.Random();
        case AI_SlowStart_Win: return tactics.SlowStartWin();
        case AI_AggressiveStart_Win: return tactics.AggressiveStartWin();
        case AI_SlowStart_Lose: return tactics.SlowStartLose();
        case AI_AggressiveStart_Lose: return tactics.AggressiveStartLose();
        case AI_SupriseLose: return tactics.SurpriseLose();
    }
    // A difficulty without a case of its own gets a dot ball, not doubled.
    return {};
}

}  // namespace game
