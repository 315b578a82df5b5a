// The main menu's decisions that need no screen.
// The controllers feed them, and tables test them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "game/screens/shell/ui_message_pop_up.h"

namespace game {

bool IsInviteDue(int totalMatches, int friendRewardsClaimed);
/// A date that cannot be read counts as long ago.
bool IsNewPlayDay(std::string_view lastOnlineDate, DateTime now);

/// Why the Play button should first send the player to the kit bags, if it should.
std::optional<UI_MESSAGE_TYPE> KitBagWarning(int emptySlots, bool noTimerRunning);

/// The league mode's private rooms have five digits and the others six, so that the two never meet.
size_t RoomIdLength(bool leagueMode);
std::string DrawRoomId(bool leagueMode);

/// The country whose players make up the first squad.
std::string TeamCodeForFlag(std::string_view flagId);

}  // namespace game
