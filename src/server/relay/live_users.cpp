// The players who have lent their name, flag and picture to computer opponents by signing in socially.

#include "base/strings.h"
#include "server/modules.h"
#include "wire/league.h"

namespace server {
namespace {

using base::Json;

constexpr size_t LONGEST_NICKNAME = 24;
constexpr size_t FLAG_LENGTH = 2;

class LiveUsers final : public Module {
public:
    explicit LiveUsers(Hub& hub) : Module(hub) {
        // The whole profile sits in one JSON column under its uid, so storing a player again
        // replaces the row rather than adding a second.
        hub.sql.Run("CREATE TABLE IF NOT EXISTS live_users (uid TEXT PRIMARY KEY, json TEXT NOT NULL)");
        hub.OnRequest(wire::ADD_LIVE_USER_CALL, Access::User, std::bind_front(&LiveUsers::Add, this));
        hub.OnRequest(wire::GET_LIVE_USER_CALL, Access::User, std::bind_front(&LiveUsers::Draw, this));
    }

private:
    // Signing in again renews the face, and keeps when it was first lent and to whom.
    Json Add(Session& caller, const Json& payload) {
        RequireCaller(caller, payload);
        const std::string nickname = base::TextMember(payload, "nickname");
        const std::string flagId = base::TextMember(payload, "flagId");
        // Starting from the stored profile keeps createdAt, matchedUserIdList and lastMatched.
        // Only a player without a row gets a new createdAt.
        wire::LiveUserData profile = Stored(caller.uid)
                                         .value_or(wire::LiveUserData{
                                             .createdAt = hub.Now().UnixMilliseconds(),
                                         });
        profile.isFb = !caller.userSocialId.empty();
        profile.fbId = caller.userSocialId;
        profile.userId = caller.uid;
        // A flag that is not exactly two plain characters becomes GO: "IND" has three, so it is
        // stored as "GO".
        profile.flagId = flagId.size() == FLAG_LENGTH && base::IsPlainKey(flagId) ? flagId : "GO";
        profile.nickname = std::string(base::FirstCharacters(nickname, LONGEST_NICKNAME));
        Store(profile);
        return base::ToJson(wire::LiveUserAnswer{"success"});
    }

    Json Draw(Session& caller, const Json& payload) {
        RequireCaller(caller, payload);
        // An empty pool is no error: the game would only ask again.
        wire::LiveUserAnswer answer{"success"};
        // A bare count(*) yields one row even when nothing matches, so the result is read without
        // a check.
        const int64_t others =
            hub.sql.First("SELECT count(*) FROM live_users WHERE uid != ?", {caller.uid})->Number(0);
        // An offset past the last match yields no row, and the answer then goes out as a success
        // without a profile.
        if (const auto row = hub.sql.First("SELECT json FROM live_users WHERE uid != ? LIMIT 1 OFFSET ?",
                                           {caller.uid, hub.random.Int(0, static_cast<int>(others))})) {
            answer.liveUserData = base::FromJsonText<wire::LiveUserData>(row->Text(0));
        }
        // Lending comes before the answer is written, so the profile sent already names the caller
        // and the new lastMatched.
        if (answer.liveUserData) Lend(*answer.liveUserData, caller.uid);
        return base::ToJson(answer);
    }

    // Keeps each borrower once, the latest last: lending to a when the list is a, b, c leaves b,
    // c, a. Beyond MOST_MATCHED_USERS the oldest borrowers go first.
    void Lend(wire::LiveUserData& profile, const std::string& to) {
        std::vector<std::string>& lentTo = profile.matchedUserIdList;
        std::erase(lentTo, to);
        lentTo.push_back(to);
        if (lentTo.size() > wire::MOST_MATCHED_USERS)
            lentTo.erase(lentTo.begin(), lentTo.end() - wire::MOST_MATCHED_USERS);
        profile.lastMatched = hub.Now().UnixMilliseconds();
        Store(profile);
    }

    std::optional<wire::LiveUserData> Stored(const std::string& uid) const {
        const auto row = hub.sql.First("SELECT json FROM live_users WHERE uid = ?", {uid});
        if (!row) return std::nullopt;
        return base::FromJsonText<wire::LiveUserData>(row->Text(0));
    }

    void Store(const wire::LiveUserData& profile) {
        // The key is taken from the profile itself, so userId must be set before a new profile
        // gets here.
        hub.sql.Run("REPLACE INTO live_users VALUES (?, ?)", {profile.userId, base::ToJsonText(profile)});
    }
};

}  // namespace

std::unique_ptr<Module> MakeLiveUsers(Hub& hub) {
    return std::make_unique<LiveUsers>(hub);
}

}  // namespace server
