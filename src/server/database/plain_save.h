// A whole save, found in the message as it came without building it: most of what a write cost was reading
// the save into values and writing it out again. Anything out of the ordinary is left to the slow way, which
// reads the message whole and decides as before, so the two must never disagree on what may be stored.
#pragma once

#include <string_view>

#include "server/session.h"

namespace server {

/// Where the players' saves lie in the tree.
constexpr std::string_view SAVES = "users3/";
/// The most that a save may hold.
constexpr size_t MAX_DOCUMENT_BYTES = 256 * 1024;

struct PlainSave {
    /// False when the text is no JSON that the server takes.
    bool Scan(std::string_view message, const Session& caller);

    /// The caller's own save, stored as `value` stands; with anything else it is false.
    bool isOrdinary = true;
    int bodies = 0, paths = 0, values = 0, records = 0;
    std::string_view path, value, record;
};

}  // namespace server
