// A crowd of players who sign in, duel in pairs and save, sending what the game would send.
// Every delay is timed from the moment its message was due, so a generator that falls behind shows too.
#pragma once

#include <functional>
#include <vector>

namespace load {

struct Plan {
    int port = 0;
    int duels = 5000;
    int savesPerSecond = 500;
    /// Of measuring, once everyone is in a room.
    double seconds = 30;
    double secondsPerBall = 8;
    /// Players who leave at once, half-way through the measuring, in whole duels.
    int leaving = 0;
    /// Where this crowd's duels are numbered from, so that crowds in other processes never meet it.
    int firstDuel = 0;
    /// Called once everyone is in a room, before the measuring starts: it may wait for other crowds.
    std::function<void()> gathered = [] {};
};

/// A message's delay, in milliseconds, and how much of it was the generator's own: its lateness in
/// sending, and the time between the kernel's having the answer and the generator's reading it. The rest
/// is the server's and the kernel's on the way.
struct Delay {
    double ms = 0;
    double ownMs = 0;
};

/// Those that arrived, and how many were sent.
struct Delays {
    std::vector<Delay> arrived;
    /// Of saves, those that their players made; a player told "busy" holds its saves, as the game does, and
    /// sends only the latest once the hold is over, so fewer are sent.
    size_t offered = 0;
    size_t sent = 0;
    /// Answered "busy", as a server past what it can carry answers a save.
    size_t refused = 0;
    /// Relayed after the opponent had left the room, so that nobody was there to take it.
    size_t afterTheOpponentLeft = 0;
};

struct Outcome {
    double secondsToGather = 0;
    size_t roomsOpened = 0;
    Delays relayed, pings, saves;
    /// Relayed between those who stayed, from the moment the others left for as long as it takes a server
    /// to see them all go.
    Delays throughTheLeave;
    /// Players whose last acknowledged save was not what the server held at the end.
    size_t savesNotKept = 0;
};

/// Throws std::runtime_error when the server refuses a request or drops a player.
Outcome Play(const Plan& plan);

}  // namespace load
