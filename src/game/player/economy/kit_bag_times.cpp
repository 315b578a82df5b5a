/*
 * Writes kit-bag times as text, prices an early opening and picks the slot that most needs
 * attention. The functions keep no state and work from their arguments and the built-in bag list.
 */
#include "game/player/economy/kit_bag_times.h"

#include <fmt/format.h>

#include "game/player/economy/kit_bag_bank.h"

namespace game {

std::string DurationText(TimeSpan span) {
    // The number keeps its fraction but no trailing zeros: 90 minutes give "1.5h" and 90 seconds
    // "1.5m".
    if (span.TotalHours() >= 1) return fmt::format("{:.15g}h", span.TotalHours());
    if (span.TotalMinutes() >= 1) return fmt::format("{:.15g}m", span.TotalMinutes());
    return fmt::format("{:.15g}s", span.TotalSeconds());
}

std::string CountdownText(TimeSpan remaining) {
    std::string text;
    if (remaining.TotalHours() >= 1) text += fmt::format("{}h:", remaining.Hours());
    if (remaining.TotalMinutes() >= 1) text += fmt::format("{}m:", remaining.Minutes());
    // Time that has run out shows as "0s", not as a negative number.
    return text + fmt::format("{}s", std::max(remaining.Seconds(), 0));
}

int OpenNowPrice(TimeSpan remaining, int unlockSeconds, int fullPrice) {
    // With 3600 of 7200 seconds left and a full price of 100, the share is 0.5 and the price 51.
    // The lower limits keep overdue time from going below 0 and the divisor from being 0.
    const float share = static_cast<float>(std::max(remaining.TotalSeconds(), 0.0)) /
                        static_cast<float>(std::max(unlockSeconds, 1));
    return static_cast<int>(share * static_cast<float>(fullPrice)) + 1;
}

std::optional<int> MostPressingSlot(const UserKitBagData& bags) {
    using enum KitBagSlotStatus;
    // An end time for running bags but a duration for locked ones. The two are never compared,
    // because each pass of the loop looks at one status.
    const auto wait = [](const UserKitBagSingleSlotData& slot) -> int64_t {
        if (slot.slotStatus == Running)
            return DateTime::Parse(slot.unlockingTime).value_or(DateTime()).UnixSeconds();
        return slot.slotStatus == Locked ? KitBagBank::KitBagWithId(slot.kitId)->unlockTimeInSecs : 0;
    };
    for (const KitBagSlotStatus status : {Ready, Running, Locked}) {
        std::optional<int> best;
        for (int id = 0; id < std::ssize(bags.kitBagSlotData); ++id) {
            const UserKitBagSingleSlotData& slot = bags.kitBagSlotData[id];
            if (slot.slotStatus == status && (!best || wait(slot) <= wait(bags.kitBagSlotData[*best])))
                best = id;
        }
        if (best) return best;
    }
    return std::nullopt;
}

std::string ClosedBagPicture(const std::string& kitId) {
    return "UI/KitBags/Closed/" + kitId;
}

}  // namespace game
