// Reminders that the phone shows at a set time. Nothing here can fail.
#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"

namespace services {

struct NotificationChannel {
    std::string id;
    std::string name;
};

struct Notification {
    /// One without an id is given one.
    std::optional<int> id;
    NotificationChannel channel;
    std::string title;
    std::string text;
    /// Local time.
    base::DateTime fireTime;
};

class Notifications {
public:
    virtual ~Notifications() = default;

    /// Takes the place of a pending one with the same id.
    virtual void Schedule(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

Notifications& TheNotifications();

}  // namespace services
