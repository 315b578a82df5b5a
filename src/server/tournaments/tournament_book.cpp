/*
 * Keeps each tournament as one JSON text in a SQL row and copies its listing and fixtures into the
 * tree. A change reads the row, brings the tournament up to the present, applies the caller's
 * function and stores or erases the result, in one transaction. The `dueAt` column and the cached
 * `nextDue` spare the regular catching up any query until a step is due. Push messages go out
 * last.
 */
#include "server/tournaments/tournament_book.h"

#include <limits>

#include "base/strings.h"
#include "server/league/invented_player.h"
#include "wire/league.h"

namespace server {
namespace {

using namespace wire::tournament;
using base::Json;

constexpr const char* LAST_NUMBER = "tournaments.lastNumber";
constexpr int NUMBER_BEFORE_FIRST = 1000;
constexpr int ELEVEN = 11;
/// How many card levels a bot may stand above the weakest side that is admitted.
constexpr int BOT_LEVEL_SPREAD = 2;

Knockout Parse(const Sql::Row& row) {
    return base::FromJsonText<Knockout>(row.Text(0)).value();
}

// Eleven cards of the drawn level should meet the limits, so the lower bound rounds up and the
// upper one down. With a minStrength of 500 the least is 510 / 11 = 46, as 45 would give only 495;
// a maxStrength of 600 gives 54, which the spread cuts to 48. The clamp also keeps `most` from
// falling below `least` when the limits are close together.
int DrawCardLevel(const Tournament& listing, base::RandomSource& random) {
    const int least = std::max(1, (listing.minStrength + ELEVEN - 1) / ELEVEN);
    const int most = std::clamp(listing.maxStrength / ELEVEN, least, least + BOT_LEVEL_SPREAD);
    return random.Int(least, most + 1);
}

}  // namespace

TournamentBook::TournamentBook(Hub& hub) : hub(hub) {
    hub.sql.Run(
        "CREATE TABLE IF NOT EXISTS tournaments "
        "(id TEXT PRIMARY KEY, kind TEXT, startTime INTEGER, dueAt INTEGER, json TEXT)");
    hub.sql.Run("CREATE TABLE IF NOT EXISTS wrong_entry_codes (id TEXT, uid TEXT)");
}

std::optional<Knockout> TournamentBook::Find(const std::string& id) {
    const auto row = hub.sql.First("SELECT json FROM tournaments WHERE id = ?", {id});
    return row ? std::optional(Parse(*row)) : std::nullopt;
}

std::vector<Knockout> TournamentBook::All() {
    std::vector<Knockout> all;
    for (const Sql::Row& row : hub.sql.All("SELECT json FROM tournaments ORDER BY startTime, id"))
        all.push_back(Parse(row));
    return all;
}

std::string TournamentBook::KindOf(const std::string& id) {
    const auto row = hub.sql.First("SELECT kind FROM tournaments WHERE id = ?", {id});
    return row ? row->Text(0) : "";
}

bool TournamentBook::Has(const std::string& kind, int startTime) {
    return hub.sql.First("SELECT 1 FROM tournaments WHERE kind = ? AND startTime = ?", {kind, startTime})
        .has_value();
}

std::string TournamentBook::Create(const std::string& kind, const TournamentTemplate& terms,
                                   const Schedule& schedule, int startTime) {
    const Json rooms = hub.tree.Get("StoreData/allRoomsData/roomInfos");
    std::array<int, STAGES> overs;
    std::ranges::transform(terms.stadiumInfo, overs.begin(), [&](size_t room) {
        return room < rooms.size() ? static_cast<int>(base::IntMember(rooms[room], "overs", 1)) : 1;
    });

    // Counts on from the remembered number, not from the rows, so the id of an erased tournament
    // is not given out again. The first is T1001. Ids must stay free of "-", since the names of
    // match rooms are split there.
    const int number = base::ParseInt(hub.Recall(LAST_NUMBER)).value_or(NUMBER_BEFORE_FIRST) + 1;
    const std::string id = fmt::format("T{}", number);
    hub.Remember(LAST_NUMBER, std::to_string(number));
    hub.sql.Run("INSERT INTO tournaments (id, kind, startTime) VALUES (?, ?, ?)", {id, kind, startTime});
    // Store only updates, so the row has to be inserted first.
    Store(Knockout(id, terms, schedule, startTime, overs));
    return id;
}

void TournamentBook::Change(const std::string& id, base::FunctionRef<void(Knockout&)> change) {
    std::vector<std::string> called;
    hub.sql.Transaction([&] {
        const std::optional<Knockout> before = Find(id);
        Require(before.has_value(), "no such tournament");
        Knockout knockout = *before;
        knockout.CatchUp(Now(), hub.random);
        change(knockout);
        if (knockout.IsForgotten()) return Erase(id);

        // Inventing draws at random, so repeating it on each change would give the bots new names
        // and cards.
        if (knockout.Fixtures().aiRegistered != before->Fixtures().aiRegistered) InventBots(knockout);
        Store(knockout);
        // Players are called when a round begins to wait for them, not again at each change during
        // it. When one catching up leads from one round's entry window into the next, the round
        // number tells the two apart.
        const bool isNewRound = before->HumansCalledToPlay().empty() ||
                                before->Fixtures().CurrentRound != knockout.Fixtures().CurrentRound;
        if (isNewRound) called = knockout.HumansCalledToPlay();
    });
    // Outside the transaction block, so a change that is refused calls nobody.
    for (const std::string& uid : called) Call(hub.SessionsOf(uid), id, uid);
}

void TournamentBook::CatchUp() {
    if (Now() < nextDue) return;
    hub.sql.Transaction([&] {
        for (const Sql::Row& row : hub.sql.All("SELECT id FROM tournaments WHERE dueAt <= ?", {Now()}))
            Change(row.Text(0), [](Knockout&) {});
    });
    // Store can only lower `nextDue`, so the true minimum is read afresh here. Without rows it
    // becomes the largest int, until Create stores a tournament.
    const auto next = hub.sql.First("SELECT dueAt FROM tournaments ORDER BY dueAt LIMIT 1");
    nextDue = next ? static_cast<int>(next->Number(0)) : std::numeric_limits<int>::max();
}

void TournamentBook::RepeatCalls(Session& session) {
    // instr is a coarse filter that spares parsing the other rows: the uid may stand anywhere in
    // the text, so the exact test follows.
    for (const Sql::Row& row :
         hub.sql.All("SELECT json FROM tournaments WHERE instr(json, ?)", {session.uid})) {
        const Knockout knockout = Parse(row);
        if (std::ranges::count(knockout.HumansCalledToPlay(), session.uid) > 0)
            Call(std::array{&session}, knockout.Listing().tournamentId, session.uid);
    }
}

void TournamentBook::Store(const Knockout& knockout) {
    const std::string& id = knockout.Listing().tournamentId;
    hub.sql.Run("UPDATE tournaments SET dueAt = ?, json = ? WHERE id = ?",
                {knockout.DueAt(), base::ToJsonText(knockout), id});
    hub.tree.Set(RecordPath(id), base::ToJson(knockout.Listing()));
    hub.tree.Set(FixturesPath(id), base::ToJson(knockout.Fixtures()));
    nextDue = std::min(nextDue, knockout.DueAt());
}

void TournamentBook::Erase(const std::string& id) {
    hub.sql.Run("DELETE FROM tournaments WHERE id = ?", {id});
    hub.sql.Run("DELETE FROM wrong_entry_codes WHERE id = ?", {id});
    for (const std::string& path : {RecordPath(id), FixturesPath(id), BotsPath(id)})
        hub.tree.Set(path, nullptr);
}

void TournamentBook::InventBots(const Knockout& knockout) {
    const Tournament& listing = knockout.Listing();
    const Json catalogue = hub.tree.Get("InitCardData/allDataPack");
    std::vector<wire::LeagueFiller> people = wire::LeagueFillers();
    hub.random.Shuffle(people);

    Json bots;
    // Walks the shuffled people alongside the bots, so no two bots share an entry. There must be
    // at least as many people as bots.
    for (auto person = people.begin(); const std::string& botId : knockout.Fixtures().aiRegistered) {
        const PlayerSketch sketch{botId, person->name, person->flagId, DrawCardLevel(listing, hub.random),
                                  listing.AllowedGrade()};
        bots[botId] = InventPlayer(catalogue, sketch, hub.random);
        ++person;
    }
    hub.tree.Set(BotsPath(listing.tournamentId), bots);
}

void TournamentBook::Call(std::span<Session* const> sessions, const std::string& id, const std::string& uid) {
    hub.Push(sessions, {{"msgType", "tournament-round-start"}, {"tournamentId", id}, {"userId", uid}});
}

}  // namespace server
