/*
 * Holds the state that the modules share and drives them through events. Update looks for the
 * operator's mark, reloads the bans and the clock offset when it has changed, then ticks the
 * modules and raises `committed`. Admit and Dismiss keep two indexes of signed-in sessions, which
 * the lookups by uid and push token read. Messages to clients are only appended to `outbox` here.
 * The `memory` table carries the offset and the mark across restarts and between processes.
 */
#include "server/hub.h"

#include "base/strings.h"
#include "server/database/access_rules.h"

namespace server {
namespace {

constexpr const char* DATABASE_FILE = "cricket.db";
constexpr const char* CLOCK_OFFSET = "clock.offset";
constexpr const char* OPERATORS_MARK = "operator.commands";
constexpr double SECONDS_AFTER_FAILED_TICK = 5;
/// Asking the database whether the operator has written costs more than most turns' work, so it is asked
/// this often at most.
constexpr double SECONDS_BETWEEN_LOOKS_FOR_THE_OPERATOR = 0.01;

// Runs while the members are being initialised, so the folder exists before `sql` opens the file
// in it.
base::Path DatabaseFileIn(const base::Path& folder) {
    std::filesystem::create_directories(folder);
    return folder / DATABASE_FILE;
}

std::vector<Session*> ListedUnder(const auto& index, const std::string& key) {
    std::vector<Session*> found;
    for (auto [entry, end] = index.equal_range(key); entry != end; ++entry) found.push_back(entry->second);
    return found;
}

// The session must be listed under this very key. Several sessions can share one, so the entry is
// picked by address.
void Unlist(auto& index, const std::string& key, const Session& session) {
    const auto [first, end] = index.equal_range(key);
    index.erase(std::find_if(first, end, [&](const auto& entry) { return entry.second == &session; }));
}

}  // namespace

Hub::Hub(Settings hubSettings)
    : settings(std::move(hubSettings)),
      sql(DatabaseFileIn(settings.dataFolder)),
      tree(sql),
      writes(sql.File()),
      random(settings.randomSeed) {
    sql.Run("CREATE TABLE IF NOT EXISTS memory (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // No module can have subscribed yet, so this only fills the hub's own bans and offset; the
    // first Update reloads again for the modules.
    Reload();
}

void Hub::OnRequest(std::string_view op, Access access, RequestHandler handler) {
    requests[std::string(op)] = {access, std::move(handler)};
}

void Hub::AdvanceClock(base::TimeSpan span) {
    // Adds to the earlier offset: an hour twice gives 3600000 and then 7200000 milliseconds. The
    // sum is stored, so a reload sets it rather than adding it again.
    clockOffset = clockOffset + span;
    Remember(CLOCK_OFFSET, std::to_string(clockOffset.milliseconds));
}

std::string Hub::Recall(const std::string& name) {
    const auto row = sql.First("SELECT value FROM memory WHERE name = ?", {name});
    return row ? row->Text(0) : "";
}

void Hub::Remember(const std::string& name, const std::string& value) {
    sql.Run("REPLACE INTO memory VALUES (?, ?)", {name, value});
}

bool Hub::IsBanned(const std::string& deviceIdOrUid) const {
    return banned.contains(deviceIdOrUid);
}

bool Hub::IsBanned(const Session& session) const {
    return IsBanned(session.uid) || IsBanned(session.deviceId);
}

void Hub::Admit(Session& session) {
    if (!session.IsSignedIn()) return;
    // Indexed before the event, so that its handlers can already find the session. Dismiss goes
    // the other way round, and needs the uid and push token unchanged since then.
    byUid.emplace(session.uid, &session);
    byPushToken.emplace(session.pushToken, &session);
    signedIn(session);
}

void Hub::Dismiss(Session& session) {
    if (!session.IsSignedIn()) return;
    signingOut(session);
    Unlist(byUid, session.uid, session);
    Unlist(byPushToken, session.pushToken, session);
}

std::vector<Session*> Hub::SessionsOf(const std::string& uid) {
    return ListedUnder(byUid, uid);
}

std::vector<Session*> Hub::SessionsAt(const std::string& pushToken) {
    return ListedUnder(byPushToken, pushToken);
}

void Hub::Notify(wire::ConnectionId to, std::string_view op, base::Json body) {
    outbox.push_back({to, wire::Frame{.op = std::string(op), .body = std::move(body)}});
}

void Hub::NotifyText(wire::ConnectionId to, std::string_view op, std::string bodyText) {
    outbox.push_back({to, wire::Frame{.op = std::string(op), .bodyText = std::move(bodyText)}});
}

void Hub::PassOn(wire::ConnectionId to, std::string_view op, std::string bodyText) {
    outbox.push_back({to, wire::Frame{.op = std::string(op), .bodyText = std::move(bodyText)}, true});
}

bool Hub::Push(std::span<Session* const> to, const wire::PushMessage& message) {
    for (const Session* session : to) Notify(session->id, wire::op::PUSH, message);
    return !to.empty();
}

void Hub::Update() {
    const bool isFirst = !std::exchange(hasStarted, true);
    if (isFirst || SteadySeconds() >= nextLookForTheOperator) {
        nextLookForTheOperator = SteadySeconds() + SECONDS_BETWEEN_LOOKS_FOR_THE_OPERATOR;
        // The first turn reloads whatever the mark says, and does so before `started`, whose
        // handlers then see current bans and time.
        if (std::string mark = Recall(OPERATORS_MARK); mark != operatorsMark || isFirst) {
            operatorsMark = std::move(mark);
            Reload();
        }
    }
    if (isFirst) started();
    Tick();
    committed();
}

// On a full disk, work that is due would otherwise fail, and be logged, many times a second.
void Hub::Tick() {
    if (SteadySeconds() < ticksResumeAt) return;
    // Compares the count of failed statements around the tick, which also notices failures that a
    // handler has caught. Ticks then pause, while the rest of Update goes on.
    const int failuresBefore = sql.Failures();
    ticked();
    if (sql.Failures() != failuresBefore) ticksResumeAt = SteadySeconds() + SECONDS_AFTER_FAILED_TICK;
}

void Hub::NoteTheOperator() {
    // Only a difference matters, not the number: the mark goes from missing to 1, then 2, as
    // SQLite reads the stored text as a number to add to it.
    sql.Run("INSERT INTO memory VALUES (?, '1') ON CONFLICT DO UPDATE SET value = value + 1",
            {OPERATORS_MARK});
}

void Hub::Reload() {
    std::unordered_set<std::string> bans = BansIn(tree);
    // Worked out before `banned` is replaced. Going from {a, b} to {b, c} counts as added because
    // of c; going on to {b} does not. The new set is in place before either event is raised.
    const bool isAdded =
        std::ranges::any_of(bans, [&](const std::string& id) { return !banned.contains(id); });
    banned = std::move(bans);
    clockOffset = {base::ParseInt64(Recall(CLOCK_OFFSET)).value_or(0)};
    reloaded();
    if (isAdded) bansAdded();
}

void RequireCaller(const Session& caller, const base::Json& payload, std::string_view member) {
    Require(base::TextMember(payload, member) == caller.uid, "that is not the signed-in user");
}

int NumberArgument(const std::string& text, int least) {
    const std::optional<int> number = base::ParseInt(text);
    // Text that is no number and a number that is too small get the same refusal: with `least` at
    // 1, both "x" and "0" are turned down.
    if (!number || *number < least) {
        throw Refusal(fmt::format("\"{}\" is not a whole number of {} or more", text, least));
    }
    return *number;
}

}  // namespace server
