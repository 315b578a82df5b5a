// What a player asks of a room when joining at random: ranges of trophies and squad category, one data
// version. It looks like SQL, but it is a client's text: only this one sentence is understood, and no engine
// sees it.
#pragma once

#include <optional>
#include <string>

#include "wire/relay_messages.h"

namespace server {

struct RoomFilter {
    /// Both ends included.
    struct Range {
        int least = 0;
        int most = 0;
    };

    /// `C0 BETWEEN a AND b AND C1 BETWEEN c AND d AND C2 = 'v'`
    static std::optional<RoomFilter> Parse(std::string_view text);
    bool Admits(const wire::relay::Properties& room) const;

    Range trophies;
    Range category;
    std::string dataVersion;
};

}  // namespace server
