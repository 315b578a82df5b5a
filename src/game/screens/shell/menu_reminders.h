// The reminders that the menu leaves with the phone each time it opens.
// A later one replaces an earlier one of the same id.
#pragma once

namespace game {

/// New stadiums, the VIP bag, friends and cards to upgrade. Not for a player in the first run.
void SetBasicNotifications();
/// An invitation to play again soon.
void SetDefaultNotification();

}  // namespace game
