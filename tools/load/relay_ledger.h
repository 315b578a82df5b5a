// What one player said to the other through the relay, match by match, and what of it arrived.
// The relay passes a sender's words on in order, so what arrives of a match is always its first part. The
// rest was sent after the opponent had left, to a room with nobody else in it, and the relay rightly keeps it
// for nobody. Anything missing before the last that arrived, or from a room that is still open, was lost.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace load {

class RelayLedger {
public:
    struct Tally {
        size_t lost = 0;
        size_t afterTheOpponentLeft = 0;
    };

    /// The number to send with the next message.
    uint64_t Send() { return sent++; }
    /// Both players left the room: what is sent from now on belongs to the next match.
    void Leave() { matches.push_back({.first = sent}); }
    /// Numbers arrive in the order they were sent, some perhaps missing.
    void Arrived(uint64_t number) {
        const auto after = std::ranges::upper_bound(matches, number, {}, &Match::first);
        if (after == matches.begin() || number >= sent) return;
        Match& match = *std::prev(after);
        ++match.arrived;
        match.reached = std::max(match.reached, number + 1);
    }

    Tally Count() const {
        Tally tally;
        for (size_t index = 0; index < matches.size(); ++index) {
            const Match& match = matches[index];
            const uint64_t end = index + 1 < matches.size() ? matches[index + 1].first : sent;
            const uint64_t reached = std::max(match.reached, match.first);
            // A message that came twice is not one lost.
            tally.lost += reached - match.first - std::min(match.arrived, reached - match.first);
            (index + 1 < matches.size() ? tally.afterTheOpponentLeft : tally.lost) += end - reached;
        }
        return tally;
    }

private:
    struct Match {
        uint64_t first = 0;
        uint64_t arrived = 0;
        /// One past the highest number that arrived.
        uint64_t reached = 0;
    };

    uint64_t sent = 0;
    std::vector<Match> matches{Match{}};
};

}  // namespace load
