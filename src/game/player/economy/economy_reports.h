// What the economy tells the phone's services: analytics, the offers agent and reminders.
// Each does nothing where the service is absent, so the economy also runs on its own.
#pragma once

#include <string>

#include "base/date_time.h"
#include "base/ref.h"
#include "game/records/data/analytics_events.h"
#include "game/records/fwd.h"

namespace game {

/// The analytics, attribution and reminders that hear the economy: MyPluginManager, which stands above it.
class EconomyReporter {
public:
    virtual void SendEventData(E_EVENT_NAME event, EventData data) = 0;
    /// The unlock's event, where it has one, then its attribution.
    virtual void ReportRoomUnlocked(int roomIndex) = 0;
    /// Scheduling under an id replaces the reminder that is pending under it.
    virtual void ScheduleNotification(const std::string& title, const std::string& message,
                                      double delaySeconds, int id) = 0;
    virtual void CancelNotificationBasedOnID(int id) = 0;

protected:
    ~EconomyReporter() = default;
};

/// The offers service's account of where coins come from and where they go: OfferAgentManager.
class CoinLedger {
public:
    virtual void UpdateCoinSourced(int coins, const std::string& source, const std::string& page) = 0;
    virtual void UpdateCoinSunk(int coins, const std::string& sink, const std::string& page) = 0;

protected:
    ~CoinLedger() = default;
};

/// Each once its manager has been created.
inline Ref<EconomyReporter> economyReporter;
inline Ref<CoinLedger> coinLedger;

}  // namespace game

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
