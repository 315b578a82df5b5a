/*
 * Reads the server's inbox answer and cuts its message list and texts to the game's limits.
 */
#include "game/records/data/remote_notices.h"

#include "base/bounds.h"
#include "base/json.h"
#include "game/records/data/remote_limits.h"

namespace game {

std::optional<ResultData> InboxFrom(const base::Json& answer) {
    std::optional<ResultData> result = base::FromJson<ResultData>(answer);
    if (!result) return result;
    base::KeepFirst(result->inboxData, MOST_INBOX_MESSAGES, "inbox messages");
    for (InboxData& message : result->inboxData) {
        // Pointers let KeepShort work on the message's own texts; type and id are left alone.
        for (std::string* text : {&message.title, &message.msg, &message.button, &message.url})
            base::KeepShort(*text, LONGEST_SHOWN_TEXT, "line of the inbox");
    }
    return result;
}

}  // namespace game
