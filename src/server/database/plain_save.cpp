/*
 * Picks a save out of a write message in one pass and judges whether it may take the short way.
 * The scan counts the parts it meets and keeps views of their text, and the verdict is drawn once
 * the scan is over. Nothing resets the counts, so each PlainSave serves one message.
 */
#include "server/database/plain_save.h"

#include <fmt/format.h>

#include "base/json.h"
#include "base/strings.h"

namespace server {

bool PlainSave::Scan(std::string_view message, const Session& caller) {
    // Compares raw JSON text, quotes included: the id `abc` matches only the five characters
    // `"abc"`. An id spelt with escapes does not match and goes the slow way.
    const auto isOwn = [&](std::string_view field, std::string_view id) {
        if (id == "null" || id == "\"\"") return true;
        const auto quoted = [&](const std::string& own) {
            return !own.empty() && id.size() == own.size() + 2 && id.substr(1, own.size()) == own &&
                   id.front() == '"' && id.back() == '"';
        };
        if (field == "myUserSaveId") return quoted(caller.uid);
        if (field == "myUserTokenId") return quoted(caller.pushToken);
        return quoted(caller.userSocialId) || quoted(caller.heldSocialId);
    };
    const bool isJson =
        base::ScanJson(message, 4, [&](std::span<const std::string_view> keys, std::string_view text) {
            if (keys[0] != "body") return;
            if (keys.size() == 1) ++bodies;
            // Counted as well as kept, so that a repeated key shows as 2 and is refused below.
            if (keys.size() == 2 && keys[1] == "path") ++paths, path = text;
            if (keys.size() == 2 && keys[1] == "value") ++values, value = text;
            if (keys.size() == 2 && keys[1] == "as") isOrdinary = false;
            if (keys.size() < 3 || keys[1] != "value" || keys[2] != "onlineData") return;
            if (keys.size() == 3) {
                if (++records > 1) isOrdinary = false;
                record = text;
            }
            if (keys.size() == 4 &&
                (keys[3] == "myUserSaveId" || keys[3] == "myUserTokenId" || keys[3] == "myUserFacebookId")) {
                isOrdinary = isOrdinary && isOwn(keys[3], text);
            }
        });
    // Quoted, because `path` is raw text too. A path with a slash in front is therefore not
    // ordinary.
    const std::string own = fmt::format("\"{}{}\"", SAVES, caller.uid);
    isOrdinary = isOrdinary && bodies == 1 && paths == 1 && values == 1 && path == own &&
                 base::IsPlainKey(caller.uid) && value.starts_with('{') && value.size() <= MAX_DOCUMENT_BYTES;
    return isJson;
}

}  // namespace server
