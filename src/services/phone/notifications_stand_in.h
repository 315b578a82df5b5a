// A table of pending reminders. They can only fall due while the game runs.
#pragma once

#include <map>

#include "services/notifications.h"

namespace services {

class NotificationsStandIn final : public Notifications {
public:
    void Schedule(Notification notification) override;
    void Cancel(int id) override { pending.erase(id); }
    void CancelAll() override { pending.clear(); }

    const std::map<int, Notification>& Pending() const { return pending; }
    /// Takes one whose time has come off the table.
    std::optional<Notification> TakeDue();

private:
    /// As a phone keeps: the game's own reminders are a handful, and news from friends is shown one at a
    /// time.
    static constexpr size_t MOST_PENDING = 64;

    std::map<int, Notification> pending;
    int nextId = 1;
};

}  // namespace services
