// How the kit bags' times are written, what it costs to cut one short, and which slot Play should turn to.
#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "game/records/data/save_document.h"
#include "game/records/fwd.h"

namespace game {

/// A bag that is ready sooner than this is not worth a reminder.
inline constexpr TimeSpan SHORTEST_REMINDER = TimeSpan::FromMinutes(15);

/// One number and one unit: "3h", "1.5h", "15m", "45s".
std::string DurationText(TimeSpan span);

/// "1h:0m:7s", "59m:59s", "9s".
std::string CountdownText(TimeSpan remaining);

/// The bag's price in proportion to the time left, and one more, so that it is never free.
int OpenNowPrice(TimeSpan remaining, int unlockSeconds, int fullPrice);

/// A ready bag, else the running one that ends first, else the quickest locked one; the later slot of equals.
std::optional<int> MostPressingSlot(const UserKitBagData& bags);

std::string ClosedBagPicture(const std::string& kitId);

}  // namespace game
