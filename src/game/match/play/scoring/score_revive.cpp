// A revived batsman bats on: the wicket of the ball taken back is struck from every line it reached.
#include "game/match/play/scoring/score.h"

namespace game {

void Score::UndoDismissal(int batsmanId, bool bowlerCredited) {
    BatsmanScore& line = Batsman(batsmanId);
    if (!line.isOut) return;
    line.isOut = false;
    line.isPlaying = true;
    line.wicketBy.clear();
    Batting().totalWicketsLost = Bowling().totalWicketsTaken = --now.wickets;
    if (bowlerCredited && CurrentBowler().wickets > 0) --CurrentBowler().wickets;
}

}  // namespace game
