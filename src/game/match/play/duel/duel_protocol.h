// What two duelling devices say to each other through the relay.
// Nothing is acknowledged: the handshake and each ball are repeated until the other side's has arrived.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/relay.h"

namespace game {

enum class DuelEvent : uint8_t {
    /// 0: this side's match scene is running.
    syncDataCode = 1,
    /// The id of the bowler whom the sender has picked.
    bowlerDataCode = 2,
    /// "true" asks for a rematch; anything else declines.
    RematchDataCode = 10,
    /// "name/true/grade" as a deal's purchase begins, "PLAYER/false" once it is over.
    rematchDealDataCode = 11,
    /// The sender's squad after a deal.
    rematchNewSquadData = 12,
    /// The sender has reached the result of a tournament match.
    displayResultEvent = 15,
    /// How often the sender has armed double runs, as text.
    usedPowerUp = 43,
    /// A BallRecord.
    scoreUpdateDataCode = 99,
};

/// Outside a room, as against the computer, it goes nowhere.
inline void Send(DuelEvent event, services::RelayValue content = {}) {
    services::TheRelay().RaiseEvent(static_cast<uint8_t>(event), std::move(content));
}

inline bool Is(const services::RelayEvent& received, DuelEvent event) {
    return received.code == static_cast<uint8_t>(event);
}

/// One side's innings so far: "1/6/-5/_2/1_3_1_70/88/88/".
struct BallRecord {
    /// How each ball changed the total.
    std::vector<int> balls;
    int runs = 0;
    int wickets = 0;
    /// Places in the batting order, from 1.
    int striker = 1;
    int nonStriker = 2;
    /// The six-distance meter at the end of each ball. A sender may leave the list out.
    std::vector<int> sixDistances;

    std::string ToText() const;
    /// None unless all of it is sound. The two places are held to an eleven.
    static std::optional<BallRecord> Parse(const std::string& text);
};

}  // namespace game
