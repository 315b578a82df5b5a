// An event in the plain form that the game sends, many times a second in every duel, read from its text
// without building it. Anything else is read whole and judged as before, so the two readings must agree on
// every event that the plain one takes.
#pragma once

#include <optional>
#include <string_view>

#include "wire/relay_messages.h"

namespace server {

/// Room for a squad of eleven whole card records.
constexpr size_t MAX_PAYLOAD_BYTES = 96 * 1024;

/// The event of a `relay.event` message, when it is in the plain form; its sender is left for the relay.
std::optional<wire::relay::Event> PlainEvent(std::string_view message);

}  // namespace server
