// What a duel leaves in the user's record: counters, objectives, rewards, the league, achievements and
// analytics.
#pragma once

#include <span>

#include "game/match/play/duel/duel_rules.h"
#include "game/records/data/analytics_events.h"
#include "game/records/data/store_card_data.h"

namespace game {

struct DuelResult {
    bool won = false;
    DuelScore score;
    /// Plain ones: a doubled boundary is neither.
    int fours = 0;
    int sixes = 0;
    /// There are no final scores to show. Skipping the lesson counts as this, too.
    bool opponentLeft = false;
    /// By either side's connection.
    bool wasCutShort = false;
};

/// The duel was entered from a live room. The offline road plays its quick match as a duel against the
/// computer too, and that one counts in the offline record only.
bool IsLiveMatch();

/// The latest of the user's balls so far.
void BookBall(std::span<const int> balls);

/// Once for each match.
void BookMatch(const DuelResult& result);

void ReportAchievements(const DuelResult& result);

/// The opponent's trophies after the match, for show. A human's fall is stored, in case there is a rematch.
int SettleOpponentTrophies(bool userWon);

/// The room and the kind of match, after a first attribute of the caller's.
EventData DescribeMatch(std::string first);

}  // namespace game
