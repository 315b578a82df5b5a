// The server's quick readings of a message from its text alone: a save, stored as it came, and an event,
// passed on as it came. Each may take only what the whole reading would allow, and must read it the same.
#include "base/files.h"
#include "fuzz/fuzzer.h"
#include "server/database/access_rules.h"
#include "server/database/plain_save.h"
#include "server/database/sql.h"
#include "server/database/tree.h"
#include "server/relay/plain_event.h"
#include "wire/protocol.h"

namespace fuzz {
namespace {

using base::Json;

void TryEvent(std::string_view input) {
    const std::optional<wire::relay::Event> plain = server::PlainEvent(input);
    if (!plain) return;
    const std::optional<wire::Frame> whole = wire::Decode(input);
    Expect(whole.has_value(), "an event read from its text to be a message");
    const std::optional<wire::relay::Event> event = base::FromJson<wire::relay::Event>(whole->body);
    Expect(event && event->code == plain->code && event->content == plain->content,
           "the same event when read whole");
}

struct Rig {
    Rig() {
        caller.uid = "u1";
        caller.deviceId = "d1";
        caller.pushToken = "t1";
        caller.userSocialId = "s1";
        caller.heldSocialId = "s2";
    }

    void TrySave(std::string_view input) {
        server::PlainSave save;
        const bool isJson = save.Scan(input, caller);
        Expect(isJson == base::ParseJson(input).has_value(), "the scan to take what the reader takes");
        // The server takes nothing from a scan of what is no JSON.
        if (!isJson || !save.isOrdinary) return;
        const std::optional<wire::Frame> whole = wire::Decode(input);
        Expect(whole.has_value(), "a save stored as it came to be a message");
        const Json& value = base::Member(whole->body, "value");
        Expect(base::ParseJson(save.value) == value, "the save stored as the whole reading has it");
        const std::optional<server::Keys> keys = server::SplitPath(server::RequestedPath(whole->body));
        Expect(keys && server::MayWrite(tree, caller, *keys, value),
               "a save stored as it came to be one that its sender may write");
    }

    server::Session caller;
    const base::TempFolder folder;
    server::Sql sql{folder.GetPath() / "fuzz.db"};
    server::Tree tree{sql};
};

}  // namespace

void Try(std::string_view input) {
    static Rig rig;
    rig.TrySave(input);
    TryEvent(input);
}

}  // namespace fuzz
