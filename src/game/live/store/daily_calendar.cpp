/*
 * Runs the login calendar on a record of two dates and a count of claimed days, and puts its rows
 * into words for labels and reminders. StartCalendar must come before CheckDue, which takes both
 * dates as readable, and ClaimDay follows once a reward is due. The caller passes in the time, so
 * no function here reads a clock. Labels and reminders both go through KindOf, which makes the
 * table of kinds the one place that gives a reward type its meaning.
 */
#include "game/live/store/daily_calendar.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/player/platform/platform_keys.h"

namespace game {
namespace {

using base::DateTime;
using Goods = RewardKind::Goods;

constexpr double DAYS_TO_LOSE_STREAK = 2;
constexpr double DAY_HOURS = 24;

constexpr RewardKind REWARD_KINDS[] = {
    {"coins", Goods::Coins, "COINS", "UI/Currency/coin"},
    {"gems", Goods::Cash, "CASH", "UI/Currency/cash"},
    {"player", Goods::Card, "PLAYER CARD", "UI/Art/profile", CardType::PlayerCard},
    {"helmet", Goods::Card, "HELMET CARD", "UI/Cards/Helmets/Unlocked/KVR_Armor", CardType::HelmetCard},
    {"bat", Goods::Card, "BAT CARD", "UI/Art/bat", CardType::BatCard},
    {"jersey", Goods::Card, "JERSEY CARD", "UI/Cards/Jerseys/Unlocked/CTB", CardType::JerseyCard},
    {"bronze", Goods::Bronze, "BRONZE TICKET", "UI/Tickets/bronze"},
    {"silver", Goods::Silver, "SILVER TICKET", "UI/Tickets/silver"},
    {"gold", Goods::Gold, "GOLD TICKET", "UI/Tickets/gold"},
};

const char* GradeWord(int rewardGrade) {
    constexpr const char* WORDS[] = {"COMMON", "RARE", "EPIC"};
    // Grades count from 1. Whatever lies outside 1 to 3 reads as LEGEND, 0 as well as 4.
    return rewardGrade >= 1 && rewardGrade <= std::ssize(WORDS) ? WORDS[rewardGrade - 1] : "LEGEND";
}

}  // namespace

void StartCalendar(UserDailyRewardData& record, DateTime now) {
    if (DateTime::Parse(record.lastClaimedDateTime) && DateTime::Parse(record.nextClaimDateTime)) return;
    // One day back is less than the two that lose a streak, so CheckDue leaves the count alone.
    record.lastClaimedDateTime = now.AddDays(-1).ToString();
    record.nextClaimDateTime = now.ToString();
    record.isDay0 = false;
}

bool CheckDue(UserDailyRewardData& record, DateTime now, int calendarLength) {
    // Comes before the due check, so the count is a valid row even when the answer is false.
    if (record.claimedDaysCount < 0 || record.claimedDaysCount >= calendarLength) record.claimedDaysCount = 0;
    if (now < DateTime::Parse(record.nextClaimDateTime).value()) return false;
    // After a claim on Monday at 10:00 the next is due on Tuesday at 10:00. From Wednesday at
    // 10:00 two full days have passed: the reward is still due, but it is the first row's.
    const double daysAway = (now - DateTime::Parse(record.lastClaimedDateTime).value()).TotalDays();
    if (daysAway >= DAYS_TO_LOSE_STREAK) record.claimedDaysCount = 0;
    return true;
}

int ClaimDay(UserDailyRewardData& record, DateTime now, int calendarLength) {
    record.lastClaimedDateTime = now.ToString();
    record.nextClaimDateTime = now.AddDays(1).ToString();
    record.isDay0 = false;
    // Answers the old count as the claimed row and stores the next one. In a calendar of 28 days,
    // claiming row 27 stores 0. The length must not be zero.
    return std::exchange(record.claimedDaysCount, (record.claimedDaysCount + 1) % calendarLength);
}

std::vector<DailyRewardData> OverlaidCalendar(std::vector<DailyRewardData> remote,
                                              std::span<const DailyRewardData> own) {
    // Never adds rows: seven own rows replace the first seven of 28, and own rows beyond the
    // remote length are dropped.
    std::copy_n(own.begin(), std::min(own.size(), remote.size()), remote.begin());
    return remote;
}

const RewardKind* KindOf(const DailyRewardData& row) {
    const auto* kind = std::ranges::find(REWARD_KINDS, row.rewardType, &RewardKind::rewardType);
    return kind == std::end(REWARD_KINDS) ? nullptr : kind;
}

std::string getRewardValue(const DailyRewardData& row) {
    const RewardKind* kind = KindOf(row);
    if (!kind) return {};
    if (kind->goods != Goods::Card) return fmt::format("{} {}", row.rewardValue, kind->words);
    const std::string count =
        kind->cardType == CardType::PlayerCard ? "NEW" : std::to_string(row.rewardValue);
    return fmt::format("{} {} {}", count, GradeWord(row.rewardGrade), kind->words);
}

std::vector<DailyReminder> DailyReminders(std::span<const DailyRewardData> calendar, int nextRow) {
    using Ids = NotificationIds;
    const std::string reward = getRewardValue(calendar[nextRow]);
    // On a milestone row both reminders below share one id, so the later one, at 24 hours, takes
    // the place of the one at 12.
    const bool isMilestone = std::ranges::count(MILESTONE_ROWS, nextRow) > 0;
    std::vector<DailyReminder> reminders{
        {"Daily reward !", fmt::format("Don't forget to Claim Daily Reward {} tomorrow!", reward),
         DAY_HOURS / 2, Ids::NEXTREWARD_NOTIFICATION_ID},
        {"Daily reward is ready !", fmt::format("Claim your {} reward now!", reward), DAY_HOURS,
         isMilestone ? Ids::NEXTREWARD_NOTIFICATION_ID : Ids::CURRENTREWARD_NOTIFICATION_ID}};

    // Looks for the first milestone after this row. Row 4 finds row 6 and says 2 more days; row 27
    // finds none.
    const int* milestone = std::ranges::upper_bound(MILESTONE_ROWS, nextRow);
    if (!isMilestone && milestone != std::end(MILESTONE_ROWS) && *milestone < std::ssize(calendar)) {
        reminders.push_back({"Milestone Rewards!",
                             fmt::format("Just {} more days to Claim your {}", *milestone - nextRow,
                                         getRewardValue(calendar[*milestone])),
                             DAY_HOURS, Ids::MILESTONEREWARDS_NOTIFICATION_ID});
    }
    return reminders;
}

}  // namespace game
