// What the computer batsman's shot is worth: his plan for the ball, bent by his quota, a free hit or a
// bouncer, and then by which paths the field leaves open.
#pragma once

#include "game/match/path_chooser.h"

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

/// Whether the shot, the striker's place and the ball's line allow an edge behind.
bool CanBeEdged(std::string_view animationName, bool isLeftHand, float batsmanX, float ballX);

}  // namespace game
