/*
 * Works out the duel's labels, the super over's run limit and the five players to introduce, from
 * its arguments alone.
 */
#include "game/match/play/duel/duel_rules.h"

#include "game/match/play/scoring/score.h"

namespace game {

std::string DuelInnings::Text() const {
    return fmt::format("{}/{}", runs, wickets);
}

std::string DuelScore::OverLabel() const {
    if (overCount < totalOvers) return fmt::format("OVER {} OF {}", overCount, totalOvers);
    return overCount == totalOvers ? "FINAL OVER" : "SUPER OVER";
}

std::string OverLabelOfThree(int ballCount) {
    constexpr int OVERS = 3;
    if (ballCount >= OVERS * BALLS_PER_OVER) return "FINAL OVER";
    return fmt::format("OVER {} OF {}", ballCount / BALLS_PER_OVER + 1, OVERS);
}

int SuperOverRunLimit(const DuelScore& score, int ballOfOver, bool isMaster) {
    if (ballOfOver == 1 || ballOfOver == 2) return NO_RUN_LIMIT;
    // Being 4 behind gives a limit of 3, which leaves the user one run short.
    if (ballOfOver == 0 && score.Lead() < 0) return -score.Lead() - 1;
    if (score.Lead() != 0) return NO_RUN_LIMIT;

    // The smaller tuple is held to 0: the lower bowlerStrategy, then the side with more wickets
    // lost, then the one that is not master. The master flags always differ, so the claims never
    // tie.
    const auto claim = [](const DuelInnings& side, bool master) {
        return std::tuple(side.bowlerStrategy, -side.wickets, master);
    };
    return claim(score.player, isMaster) < claim(score.opponent, !isMaster) ? 0 : NO_RUN_LIMIT;
}

std::array<const Player*, 5> TopFive(std::span<const Player> eleven, bool isOpponent) {
    constexpr float SPECIALIST = 50;
    constexpr size_t FIRST_BOWLER = 2;

    std::vector<const Player*> ranked;
    for (const Player& player : eleven) ranked.push_back(&player);
    // Of equals the user's earlier player is shown, and the opponent's later one.
    if (isOpponent) std::ranges::reverse(ranked);
    // The sort must be stable, or the order set above for equals would be lost.
    std::ranges::stable_sort(ranked, std::greater{}, &Player::levelNo);

    std::array<const Player*, 5> places{};
    size_t batsman = 0;
    size_t bowler = FIRST_BOWLER;
    for (const Player* player : ranked) {
        // An all-rounder counts as a batsman for the user and as a bowler for the opponent. The
        // pointers returned point into the eleven, which must outlive them.
        const bool bats =
            player->battingSkill >= SPECIALIST && !(isOpponent && player->bowlingSkill >= SPECIALIST);
        if (bats && batsman < FIRST_BOWLER) places[batsman++] = player;
        if (!bats && bowler < places.size()) places[bowler++] = player;
    }
    return places;
}

}  // namespace game
