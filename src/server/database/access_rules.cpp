/*
 * Decides which paths of the tree a caller may read or write, using one table of rules for each.
 * One matching rule is enough, and a path that no rule covers is refused. Allows compares the path
 * with a rule's pattern, picks out the step under `*` and passes it to the rule's tests in an
 * Attempt. Some tests look into the tree, so an answer holds only for the tree as it is then. Bans
 * are read from the tree as well.
 */
#include "server/database/access_rules.h"

#include "base/json.h"
#include "base/strings.h"
#include "server/database/plain_save.h"

namespace server {
namespace {

using base::Json;

// Holds references only, so it must not outlive the call to Allows that builds it.
struct Attempt {
    Tree& tree;
    const Session& caller;
    /// The step of the path that the rule's `*` stands for.
    const std::string& key;
    const Json& value;
};

using Test = bool (*)(const Attempt&);

// A rule without `what` is a read rule, and Allows then lets it cover the nodes below as well.
struct Rule {
    const char* pattern;
    Test who;
    /// For a write: what the value must be.
    Test what = nullptr;
};

bool Anyone(const Attempt&) {
    return true;
}

bool SignedIn(const Attempt& a) {
    return a.caller.IsSignedIn();
}

bool Owner(const Attempt& a) {
    return a.key == a.caller.uid;
}

// Lets a device look up its own ban before it has a user.
bool OwnerOrDevice(const Attempt& a) {
    return Owner(a) || a.key == a.caller.deviceId;
}

bool SocialUser(const Attempt& a) {
    return a.key == a.caller.userSocialId;
}

// The two ids can differ: one belongs to the signed-in user, the other to the account logged in on
// the device, perhaps before any sign-in.
bool SocialHolder(const Attempt& a) {
    return SocialUser(a) || a.key == a.caller.heldSocialId;
}

bool SignedInOrSocialHolder(const Attempt& a) {
    return SignedIn(a) || SocialHolder(a);
}

/// Before taking an account over, a device asks whether it is in play elsewhere.
bool SignedInOrLinkedHolder(const Attempt& a) {
    if (SignedIn(a)) return true;
    // For a signed-out caller the key must be the uid filed under the social account it holds.
    return !a.caller.heldSocialId.empty() &&
           a.tree.Get("facebookSaveDataId/" + a.caller.heldSocialId) == a.key;
}

/// Friends file what they read under these ids, so a record may carry only its writer's.
bool IsOwnOnlineRecord(const Session& caller, const Json& record) {
    // A field may be null, empty or the caller's own id. `alsoOwn` defaults to empty, which is
    // allowed anyway; only the social id has a second choice.
    const auto holds = [&](const char* field, const std::string& own, const std::string& alsoOwn = {}) {
        const Json& id = base::Member(record, field);
        return id.is_null() || id == "" || id == own || id == alsoOwn;
    };
    return holds("myUserSaveId", caller.uid) && holds("myUserTokenId", caller.pushToken) &&
           holds("myUserFacebookId", caller.userSocialId, caller.heldSocialId);
}

// The limit counts the bytes of the value written out as JSON text.
bool FitsDocument(const Json& value) {
    return value.is_object() && base::JsonText(value).size() <= MAX_DOCUMENT_BYTES;
}

bool Nothing(const Attempt& a) {
    return a.value.is_null();
}

// The online record inside a document gets the same test as one written alone; otherwise replacing
// the whole document would get round that test.
bool DocumentOrNothing(const Attempt& a) {
    return Nothing(a) ||
           (FitsDocument(a.value) && IsOwnOnlineRecord(a.caller, base::Member(a.value, "onlineData")));
}

/// A branch on its own would be taken for a save at the next start.
bool DocumentExists(const Attempt& a) {
    return !a.tree.Get("users3/" + a.key).is_null();
}

bool OnlineRecord(const Attempt& a) {
    return FitsDocument(a.value) && IsOwnOnlineRecord(a.caller, a.value) && DocumentExists(a);
}

bool OnlineFlag(const Attempt& a) {
    return a.value.is_boolean() && DocumentExists(a);
}

bool OwnDeviceId(const Attempt& a) {
    return a.value == a.caller.deviceId;
}

bool OwnUid(const Attempt& a) {
    return a.value == a.caller.uid;
}

// Three members in all, and each of the three names must hold a whole number from 0 to the largest
// int, which leaves no room for another field. A count of 1.5 or -1 is refused.
bool TicketCounts(const Attempt& a) {
    constexpr std::array COLOURS = {"bronzeTickets", "silverTickets", "goldTickets"};
    return a.value.size() == COLOURS.size() && std::ranges::all_of(COLOURS, [&](const char* colour) {
               const Json& count = base::Member(a.value, colour);
               return count.is_number_integer() && count >= 0 && count <= std::numeric_limits<int>::max();
           });
}

/// The counts, with the id of the grant that they pay, which a game cut off before the answer looks for.
bool TicketRecordOrNothing(const Attempt& a) {
    constexpr size_t LONGEST_GRANT_ID = 64;
    if (a.value.is_null()) return true;
    const Json& grant = base::Member(a.value, "paidGrant");
    // A size of 2 with both members checked rules out any third field. The test for a string comes
    // before get, which throws on other types.
    return a.value.is_object() && a.value.size() == 2 && grant.is_string() &&
           grant.get<std::string>().size() <= LONGEST_GRANT_ID &&
           base::IsPlainKey(grant.get<std::string>()) &&
           TicketCounts({a.tree, a.caller, a.key, base::Member(a.value, "currentTickets")});
}

bool Number(const Attempt& a) {
    return a.value.is_number();
}

/// Each covers its node and all below it.
constexpr Rule READS[] = {
    {"ReleaseInfoAndroid", Anyone},
    {"bannedDevices/*", OwnerOrDevice},
    {"InitCardData/*", SignedIn},
    {"StoreData", SignedIn},
    {"users3/*", Owner},
    {"users3/*/onlineData", SignedInOrLinkedHolder},
    {"users3/*/publicData", SignedIn},
    {"facebookLink3/*", SocialHolder},
    {"facebookSaveDataId/*", SignedInOrSocialHolder},
    {"UserTourneyTicketData/*", Owner},
    {"userFriends/*", Owner},
    {"tournaments/*/public", SignedIn},
    {"tournaments/test", SignedIn},
};

/// Each covers exactly its node.
constexpr Rule WRITES[] = {
    {"users3/*", Owner, DocumentOrNothing},
    {"users3/*/onlineData", Owner, OnlineRecord},
    {"users3/*/onlineData/isOnline", Owner, OnlineFlag},
    {"facebookLink3/*", SocialUser, OwnDeviceId},
    {"facebookSaveDataId/*", SocialUser, OwnUid},
    {"UserTourneyTicketData/*", Owner, TicketRecordOrNothing},
    {"UserTourneyTicketData/*/currentTickets", Owner, TicketCounts},
    {"tournaments/test", SignedIn, Number},
};

bool Allows(const Rule& rule, Tree& tree, const Session& caller, const Keys& path, const Json& value) {
    const Keys pattern = base::Split(rule.pattern, "/");
    // Also protects the loop below, which indexes the path by the steps of the pattern.
    if (rule.what ? path.size() != pattern.size() : path.size() < pattern.size()) return false;
    std::string key;
    for (size_t step = 0; step < pattern.size(); ++step) {
        if (pattern[step] == "*") {
            // The patterns hold at most one `*`; with two, the last would win. Without one the key
            // stays empty, so such a rule needs tests that ignore it, as SignedIn does.
            key = path[step];
        } else if (pattern[step] != path[step]) {
            return false;
        }
    }
    const Attempt attempt{tree, caller, key, value};
    return rule.who(attempt) && (!rule.what || rule.what(attempt));
}

}  // namespace

bool MayRead(Tree& tree, const Session& caller, const Keys& path) {
    return std::ranges::any_of(READS, [&](const Rule& rule) { return Allows(rule, tree, caller, path, {}); });
}

bool IsBanned(Tree& tree, const std::string& deviceIdOrUid) {
    return base::IsPlainKey(deviceIdOrUid) && tree.Get("bannedDevices/" + deviceIdOrUid) == "yes";
}

// Applies the same two tests as IsBanned, so the set and the single lookup agree. With no bans
// stored the node is no object and the set is empty.
std::unordered_set<std::string> BansIn(Tree& tree) {
    std::unordered_set<std::string> bans;
    const Json all = tree.Get("bannedDevices");
    if (!all.is_object()) return bans;
    for (const auto& [id, value] : all.items()) {
        if (base::IsPlainKey(id) && value == "yes") bans.insert(id);
    }
    return bans;
}

bool MayWrite(Tree& tree, const Session& caller, const Keys& path, const Json& value) {
    return std::ranges::any_of(WRITES,
                               [&](const Rule& rule) { return Allows(rule, tree, caller, path, value); });
}

}  // namespace server
