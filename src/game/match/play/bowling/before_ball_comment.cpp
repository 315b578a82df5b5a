/*
 * Picks a comment from the state of the over before the next ball. The opening ball of the innings
 * is settled first, then a free hit, and after that the number of balls already bowled selects a
 * list. Within a list the first line that applies wins, so the order of lines is their priority.
 */
#include "game/match/play/bowling/before_ball_comment.h"

#include <initializer_list>

namespace game {
namespace {

using enum Comment;

constexpr int BATSMAN_ON_FIRE_RUNS = 20;

struct Line {
    bool applies;
    Comment comment;
};

// The conditions are all worked out before the call, so none may depend on an earlier line having
// failed. A list without a closing true line can end with no comment.
std::optional<Comment> FirstOf(std::initializer_list<Line> lines) {
    for (const Line& line : lines) {
        if (line.applies) return line.comment;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Comment> BeforeBallComment(const OverSoFar& over, const BowlerStanding& bowler) {
    // Stands before the free hit test, so an opening ball gets its introduction even if it is a
    // free hit.
    if (over.oversComplete == 0 && over.balls == 0) {
        return FirstOf({{bowler.isCaptain, BB_CapBowlerIntroNewBall},
                        {bowler.isSpinner, BB_SpinBowlerIntroNewBall},
                        {true, BB_PaceBowlerIntroNewBall}});
    }
    if (over.isFreeHit)
        return over.strikerRuns > BATSMAN_ON_FIRE_RUNS ? BB_FreehitFireBatsman : BB_FreeHitGen;

    const int runs = over.runs;
    switch (over.balls) {
        case 0:
            return FirstOf({{bowler.isCaptain, BB_CapBowlerIntro},
                            {bowler.isTopWicketTaker, BB_WTBowlerIntro},
                            {bowler.isMostEconomical, BB_EcoBowlerIntro},
                            {bowler.isAllRounder, BB_ARBowlerIntro},
                            {bowler.isPartTimer, BB_PTBowlerIntro},
                            {bowler.isSpinner, BB_SpinBowlerIntro},
                            {true, BB_PaceBowlerIntro}});
        case 1:
            return FirstOf({{over.isRaining, B1_Rain},
                            {runs == 6, B1_Six},
                            {runs == 4, B1_Four},
                            {over.wickets == 1, B1_Wicket},
                            {true, BB_BatsmanReady}});
        // Without rain, three or more runs from two balls leave this list without a comment.
        case 2:
            return FirstOf({{over.isRaining, B2_Rain},
                            {runs == 0, B2_0Run},
                            {runs == 1, B2_1Run},
                            {runs == 2, B2_2Runs}});
        case 3:
            // Two wickets come before the run counts, so a bowler on 2 wickets for 0 runs gets the
            // hat-trick line and not the one for dots.
            return FirstOf({{over.wickets == 2, BB_HatrickBall},
                            {runs == 0, B3_HatrickDots},
                            {runs == 1, B3_1Run},
                            {runs == 2, B3_2Runs},
                            {runs == 18, B3_HatrickSixes},
                            {true, BB_BatsmanReady}});
        case 4:
            return FirstOf({{runs == 0, B4_0Run},
                            {runs == 1, B4_1Run},
                            {runs <= 2, B4_LT3Runs},
                            {runs > 10, B4_GT10Runs},
                            {true, BB_BatsmanReady}});
        case 5:
            return FirstOf({{over.isRaining, B5_Rain},
                            {over.wickets == 2, B5_WicketBall},
                            {runs == 0, B5_Maiden},
                            {runs == 1, B5_1Run},
                            {runs <= 2, B5_LT3Runs},
                            {runs > 20, B5_GT20Runs},
                            {runs > 15, B5_GT15Runs},
                            {runs > 10, B5_GT10Runs}});
        default: return BB_BatsmanReady;
    }
}

}  // namespace game
