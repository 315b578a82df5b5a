// What the computer batsman's shot is worth: his plan for the ball, bent by his quota, a free hit or a
// bouncer, and then by which paths the field leaves open.
#pragma once

#include "game/match/play/core/path_chooser.h"

#include <string_view>

namespace game {

struct BotSituation {
    StrikeResult planned = StrikeResult::bp_none;
    int targetRuns = 0;
    float shotAngle = 0;
    bool isLoft = false;
    bool quotaOver = false;
    bool freeHit = false;
    int runsNeeded = 0;
    int bouncers = 0;
    bool spin = false;
    BallLength length = BallLength::UnKnown;
    /// The runs class that a result without one of its own keeps.
    int outcome = 0;
};

struct BotShot {
    StrikeResult result = StrikeResult::bp_unconnected;
    /// Without a path the shot is a miss.
    PathChoice choice;
};

StrikeResult PlanBotResult(const BotSituation& situation);

BotShot DecideBotShot(const BotSituation& situation, std::span<ShotDestinationHolder> holders,
                      const FieldSurvey& field);

// What allows an edge behind: a shot that can find the edge, a striker in his usual place and a ball on
// the line of the edge. Places are across the pitch, as x.

bool Isbp_nickShot(std::string_view animationName);
bool IsBatsmanInUsualPosition(bool isLefthand, float batsmanX);
bool Isbp_nickEligibleBall(float ballX, bool isLefthand);

}  // namespace game
