// The light moves on as overs are bowled: day, afternoon, evening, dusk, night.
// Times are the match-time codes of `GameData`.
#pragma once

namespace game {

/// The next light; night and the overcast times stay as they are.
int GetNewMatchTime(int time);

/// `oversCompleted` counts both innings; `totalOvers` is the length of one.
int GetCalculatedMatchTime(int startTime, int totalOvers, int oversCompleted);

}  // namespace game
