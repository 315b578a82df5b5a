// What the economy tells the phone's services: analytics, the offers agent and reminders.
// Each does nothing where the service is absent, so the economy also runs on its own.
#pragma once

#include <string>

#include "base/date_time.h"
#include "game/player/platform/analytics_events.h"

namespace game::reports {

void Send(E_EVENT_NAME event, EventData data = {});
void CoinsGained(int coins, const std::string& source, const std::string& page);
void CoinsSpent(int coins, const std::string& sink, const std::string& page);
void RoomUnlocked(int roomIndex);
/// After every match, for each milestone below the count.
void TrophyMilestones(int trophies);

/// A reminder with the same id is replaced.
void Remind(int id, base::TimeSpan delay, const std::string& title, const std::string& message);
void CancelReminder(int id);

}  // namespace game::reports
