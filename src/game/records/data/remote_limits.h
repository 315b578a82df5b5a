// How much the game keeps of the lists and texts that its server sends for the screens. No honest server
// comes near these; past them the rest is dropped, and the log says so.
#pragma once

#include <cstddef>

namespace game {

/// A name that another player chose. The game lets a player type 16 characters.
constexpr size_t LONGEST_SHOWN_NAME = 24;
/// A line of the inbox, which the operator writes.
constexpr size_t LONGEST_SHOWN_TEXT = 2000;
/// A league table seats fifty.
constexpr size_t MOST_TABLE_ROWS = 500;
/// The server lists a couple of hundred social friends; game friends are made by the operator.
constexpr size_t MOST_FRIENDS = 500;
/// A few templates each hour, each listed for a day once someone has entered it.
constexpr size_t MOST_TOURNAMENTS = 300;
constexpr size_t MOST_INBOX_MESSAGES = 200;
/// Six stadiums are open to online play.
constexpr size_t MOST_ROOMS = 32;

}  // namespace game
