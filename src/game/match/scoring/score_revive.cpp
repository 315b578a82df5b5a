// A revived batsman: the book forgets how he was out.
#include "game/match/scoring/score.h"

namespace game {

void Score::TakeBackDismissal() {
    const std::optional<Dismissal> dismissal = std::exchange(lastDismissal, std::nullopt);
    if (!dismissal) return;
    BatsmanScore& line = Batsman(dismissal->batsmanId);
    if (!line.isOut) return;
    line.isOut = false;
    line.isPlaying = true;
    line.wicketBy.clear();
    Batting().totalWicketsLost = Bowling().totalWicketsTaken = --now.wickets;
    if (dismissal->bowlerCredited) --Bowling().bowlersInfo.at(dismissal->bowlerId).wickets;
}

}  // namespace game
