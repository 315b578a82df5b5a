/*
 * Holds reminders by id until the local time reaches theirs; TakeDue then removes and returns one
 * for each call.
 */
#include "services/phone/notifications_stand_in.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"

namespace services {

void NotificationsStandIn::Schedule(Notification notification) {
    const int id = notification.id ? *notification.id : nextId++;
    // A full table still accepts an id that it holds already, since that replaces an entry and
    // adds none.
    if (pending.size() >= MOST_PENDING && !pending.contains(id)) {
        return base::LogWarning("Dropped a notification: {} are pending already", pending.size());
    }
    pending[id] = std::move(notification);
}

std::optional<Notification> NotificationsStandIn::TakeDue() {
    const base::DateTime now = base::WallClock().LocalNow();
    // The map is in order of id, so of two that are due the lower id goes first, even if the other
    // was due earlier.
    const auto due =
        std::ranges::find_if(pending, [&](const auto& entry) { return entry.second.fireTime <= now; });
    if (due == pending.end()) return std::nullopt;
    return pending.extract(due).mapped();
}

}  // namespace services
