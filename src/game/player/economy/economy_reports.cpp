/*
 * Passes the economy's news on to two shared sinks: coin movements go to `coinLedger`, all else to
 * `economyReporter`. Each call tests its sink afresh, so one that is set later is used from the
 * next call on.
 */
#include "game/player/economy/economy_reports.h"

#include <fmt/format.h>

namespace game::reports {

void Send(E_EVENT_NAME event, EventData data) {
    if (economyReporter) economyReporter->SendEventData(event, std::move(data));
}

void CoinsGained(int coins, const std::string& source, const std::string& page) {
    if (coinLedger) coinLedger->UpdateCoinSourced(coins, source, page);
}

void CoinsSpent(int coins, const std::string& sink, const std::string& page) {
    if (coinLedger) coinLedger->UpdateCoinSunk(coins, sink, page);
}

void RoomUnlocked(int roomIndex) {
    if (economyReporter) economyReporter->ReportRoomUnlocked(roomIndex);
}

void TrophyMilestones(int trophies) {
    constexpr int MILESTONES[] = {50, 70, 90, 100, 150, 200, 250, 300, 350, 400, 500, 600, 700, 1000};
    // Stops at the first milestone not passed, so the table must ascend. With 95 trophies it sends
    // events 0, 1 and 2, for 50, 70 and 90; with exactly 50 it sends none.
    for (int i = 0; i < std::ssize(MILESTONES) && trophies > MILESTONES[i]; ++i) {
        Send(NthEvent(E_EVENT_NAME::Trophies_GreaterThan50, i), {fmt::format("Trophies_{}", trophies)});
    }
}

void Remind(int id, TimeSpan delay, const std::string& title, const std::string& message) {
    if (economyReporter) economyReporter->ScheduleNotification(title, message, delay.TotalSeconds(), id);
}

void CancelReminder(int id) {
    if (economyReporter) economyReporter->CancelNotificationBasedOnID(id);
}

}  // namespace game::reports
