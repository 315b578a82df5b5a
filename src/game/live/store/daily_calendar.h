// The rules of the login calendar: when a reward is due, when the streak is lost, and what a row is called.
// Times are local, taken from the server's clock.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "game/records/data/store_card_data.h"
#include "game/records/data/user_store_state.h"

namespace game {

inline constexpr int MILESTONE_ROWS[] = {6, 13, 27};

/// A record that is new, or cannot be read, becomes due now.
void StartCalendar(UserDailyRewardData& record, base::DateTime now);
/// A due reward that was left for a second day, or that lies past the calendar's end, starts it again.
bool CheckDue(UserDailyRewardData& record, base::DateTime now, int calendarLength);
/// Answers the row that was claimed.
int ClaimDay(UserDailyRewardData& record, base::DateTime now, int calendarLength);

/// The server's rows, with the app's own laid over them.
std::vector<DailyRewardData> OverlaidCalendar(std::vector<DailyRewardData> remote,
                                              std::span<const DailyRewardData> own);

/// A row's `rewardType`, as far as it pays anything.
struct RewardKind {
    enum class Goods { Coins, Cash, Card, Bronze, Silver, Gold };

    const char* rewardType;
    Goods goods;
    const char* words;
    const char* picture;
    CardType cardType = CardType::None;
};

/// Null for a row that pays nothing.
const RewardKind* KindOf(const DailyRewardData& row);
/// "100 COINS", "4 COMMON BAT CARD"
std::string getRewardValue(const DailyRewardData& row);

struct DailyReminder {
    std::string title;
    std::string message;
    double hours;
    int id;
};

/// In the order they are scheduled: a later one replaces an earlier one with its id.
std::vector<DailyReminder> DailyReminders(std::span<const DailyRewardData> calendar, int nextRow);

}  // namespace game
