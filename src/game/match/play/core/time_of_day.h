// The light moves on as overs are bowled: day, afternoon, evening, dusk, night.
// Times are the match-time codes of `GameData`.
#pragma once

namespace game {

/// The next light; night and the overcast times stay as they are.
int GetNewMatchTime(int startTime);

/// `oversCompleted` counts both innings; `totOvers` is the length of one.
int GetCalculatedMatchTime(int startMatchTime, int totOvers, int oversCompleted);

// The light for a match of that length, from a start that is not overcast.
int GetNewMatchTimeFor50Overs(int startTime, int oversCompleted);
int GetNewMatchTimeFor20Overs(int startTime, int oversCompleted);
int GetNewMatchTimeFor10Overs(int startTime, int oversCompleted);

}  // namespace game
