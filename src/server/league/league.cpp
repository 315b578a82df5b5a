// The league tables and their seasons. A player joins with a first score, and is seated at a table again
// on first calling in each new season; the call that does so also brings the news of the old one, once.

#include "base/crypto.h"
#include "base/strings.h"
#include "server/league/invented_player.h"
#include "server/league/league_rules.h"
#include "server/modules.h"

namespace server {
namespace {

using base::Json;

constexpr const char* SEASON_END = "league.seasonEnd";
constexpr const char* FILLERS_CATALOGUE = "league.fillersCatalogue";
constexpr size_t LONGEST_NICKNAME = 24;
constexpr size_t LONGEST_GAIN_ID = 64;
/// A game sends its owed gains one at a time, and two devices of one account each have their own: a gain
/// sent again is among the latest few that the player's games numbered, never far back.
constexpr int64_t GAINS_REMEMBERED = 100;
// The score is kept within int because Member and Settle narrow the 64-bit column to that type.
constexpr int64_t HIGHEST_SCORE = std::numeric_limits<int>::max();
constexpr int FILLER_TOP_LEVEL = 6;

// One row of the league table as Find reads it. The fields are filled by position, so their order
// must match the columns of that SELECT.
struct Member {
    int league;
    /// 0 until seated this season.
    int64_t table;
    int score;
    int previousLeague;
    int previousRank;
    /// "promoted" or "relegated" until the player has been told.
    std::string news;
};

// A player's row moves between two states. With table_id 0 it waits for a seat, which Report gives
// on the player's next call; with any other value it is ranked at that table until EndSeason
// settles it back to 0. The season's end is held both in seasonEnd and in the hub's memory, and
// SetSeasonEnd changes the two together.
class League final : public Module {
public:
    explicit League(Hub& hub) : Module(hub) {
        hub.sql.Run(
            "CREATE TABLE IF NOT EXISTS league (uid TEXT PRIMARY KEY, league INTEGER DEFAULT 0, "
            "table_id INTEGER DEFAULT 0, score INTEGER DEFAULT 0, scored_at INTEGER DEFAULT 0, "
            "previous_league INTEGER DEFAULT 0, previous_rank INTEGER DEFAULT 0, news TEXT DEFAULT '')");
        // Both the count in Seat and the lookup in Ranking select by league and then table, which
        // this index serves.
        hub.sql.Run("CREATE INDEX IF NOT EXISTS league_tables ON league (league, table_id)");
        // The latest gains that each player's games numbered, so that a gain sent again after a lost answer,
        // or after another of the player's gains, counts once.
        hub.sql.Run(
            "CREATE TABLE IF NOT EXISTS league_gains_taken "
            "(uid TEXT NOT NULL, gain_id TEXT NOT NULL, PRIMARY KEY (uid, gain_id))");
        // Databases from before kept only each player's last gain.
        if (hub.sql.First("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'league_gains'")) {
            // Copying and dropping in one transaction means an interruption leaves the old table
            // whole, and the next start repeats the move.
            hub.sql.Transaction([&] {
                hub.sql.Run("INSERT OR IGNORE INTO league_gains_taken SELECT uid, gain_id FROM league_gains");
                hub.sql.Run("DROP TABLE league_gains");
            });
        }

        hub.OnRequest(wire::GET_SCORE_CALL, Access::User, std::bind_front(&League::GetScore, this));
        hub.OnRequest(wire::ADD_SCORE_CALL, Access::User, std::bind_front(&League::AddScore, this));
        hub.started.Add(this, &League::InventFillers);
        hub.reloaded.Add(this, &League::RecallSeasonEnd);
        // EndSeason moves seasonEnd to a later day, so the following ticks pass by until then.
        hub.ticked.Add(this, [this, &hub] {
            if (hub.Now() >= seasonEnd) EndSeason();
        });
        hub.OnCommand("end-season", {"[SECONDS]", "end the league season now, or that much later",
                                     std::bind_front(&League::EndSeasonOnCommand, this)});
    }

private:
    Json GetScore(Session& caller, const Json& payload) {
        RequireCaller(caller, payload);
        // This must come before Report, which would create the missing row. Merely asking for a
        // score therefore does not enter anyone into the league.
        if (!Find(caller.uid)) return base::ToJson(wire::LeagueAnswer{"new_user", {}, SeasonData()});
        // A gain of 0 adds nothing, but the call still seats the player for a new season and
        // delivers the news.
        return Report(caller.uid, 0);
    }

    Json AddScore(Session& caller, const Json& payload) {
        RequireCaller(caller, payload);
        // The fallback of -1 sends a missing score to the same error as a negative one.
        const int64_t gain = base::IntMember(payload, "userScore", -1);
        // No single gain may exceed the largest win that a room pays. A gain of 0 is accepted, and
        // enters a new player into the league.
        if (gain < 0 || gain > LargestPrize()) return base::ToJson(wire::LeagueAnswer{"error"});
        const std::string gainId = base::TextMember(payload, "gainId");
        Require(gainId.size() <= LONGEST_GAIN_ID, "malformed gain");
        return Report(caller.uid, gain, gainId);
    }

    Json Report(const std::string& uid, int64_t gain, const std::string& gainId = {}) {
        wire::LeagueAnswer answer;
        // One transaction covers the whole report, so a gain's id is never recorded without its
        // score, and news is not cleared if building the answer fails.
        hub.sql.Transaction([&] {
            // A new player gets the column defaults: league 0, no table and no score. An existing
            // row is left untouched.
            hub.sql.Run("INSERT OR IGNORE INTO league (uid) VALUES (?)", {uid});
            // Standing ranks the player within a table, so the seat has to be taken before the
            // answer is built.
            Seat(uid);
            // A repeated gain is turned into 0 rather than refused, so the game gets an ordinary
            // answer with its present standing.
            if (!gainId.empty() && !TakeGainId(uid, gainId)) gain = 0;
            if (gain > 0) {
                // The sum stops at the cap: 2147483000 + 1000 is stored as 2147483647. The time
                // changes only with a real gain, so a repeated or empty one does not cost a player
                // their place among equal scores.
                hub.sql.Run("UPDATE league SET score = min(score + ?, ?), scored_at = ? WHERE uid = ?",
                            {gain, HIGHEST_SCORE, hub.Now().UnixMilliseconds(), uid});
            }
            // The row is read again because seating and scoring have changed it. This has to
            // happen before the news is cleared below, or the player would never be told.
            answer = Standing(uid, *Find(uid));
            hub.sql.Run("UPDATE league SET news = '' WHERE uid = ? AND news != ''", {uid});
        });
        return base::ToJson(answer);
    }

    /// False for a gain that has counted already.
    bool TakeGainId(const std::string& uid, const std::string& gainId) {
        if (hub.sql.First("SELECT 1 FROM league_gains_taken WHERE uid = ? AND gain_id = ?", {uid, gainId}))
            return false;
        hub.sql.Run("INSERT INTO league_gains_taken VALUES (?, ?)", {uid, gainId});
        // The id just inserted has the highest rowid, so it survives the pruning; a player's 101st
        // id pushes out their oldest.
        hub.sql.Run(
            "DELETE FROM league_gains_taken WHERE uid = ? AND rowid NOT IN "
            "(SELECT rowid FROM league_gains_taken WHERE uid = ? ORDER BY rowid DESC LIMIT ?)",
            {uid, uid, GAINS_REMEMBERED});
        return true;
    }

    std::optional<Member> Find(const std::string& uid) {
        const auto row = hub.sql.First(
            "SELECT league, table_id, score, previous_league, previous_rank, news FROM league WHERE uid = ?",
            {uid});
        if (!row) return std::nullopt;
        const auto number = [&](size_t column) { return static_cast<int>(row->Number(column)); };
        return Member{number(0), number(1), number(2), number(3), number(4), row->Text(5)};
    }

    /// Tables fill one after the other.
    void Seat(const std::string& uid) {
        // The row must exist already, which Report ensures by inserting it first.
        const Member member = *Find(uid);
        if (member.table != 0) return;
        // The player is not in this count, since their own table_id is still 0. With 49 seated, 49
        // / 50 + 1 puts the newcomer at table 1; with 50 seated the next one opens table 2.
        const int64_t seated =
            hub.sql.First("SELECT count(*) FROM league WHERE league = ? AND table_id != 0", {member.league})
                ->Number(0);
        // Stamping the time here orders players who have yet to score by when they were seated.
        hub.sql.Run("UPDATE league SET table_id = ?, scored_at = ? WHERE uid = ?",
                    {seated / TABLE_SIZE + 1, hub.Now().UnixMilliseconds(), uid});
    }

    /// Of two level scores, the one that got there first is ahead.
    std::vector<Sql::Row> Ranking(int64_t league, int64_t table) {
        // The rowid settles ties within one millisecond. Standing and EndSeason share this query,
        // so the rank shown to a player follows the same order as the rank they are settled by.
        return hub.sql.All(
            "SELECT uid, score FROM league WHERE league = ? AND table_id = ? ORDER BY score DESC, scored_at, "
            "rowid",
            {league, table});
    }

    wire::LeagueAnswer Standing(const std::string& uid, const Member& member) {
        const std::string leagueName(wire::LEAGUE_NAMES.at(member.league));
        wire::UserData user{.currentLeagueTable = leagueName,
                            .currentTableId = fmt::format("{}_{}", leagueName, member.table),
                            .prevRank = member.previousRank,
                            .prevLeagueTable = std::string(wire::LEAGUE_NAMES.at(member.previousLeague)),
                            .score = member.score};
        wire::CurrTableStatus table{user.currentTableId};
        for (const Sql::Row& row : Ranking(member.league, member.table)) {
            table.userList.push_back(TableRow(row.Text(0), row.Text(1)));
            // Rows arrive best first, so the length of the list after adding a row is that row's
            // rank, counted from 1.
            if (row.Text(0) == uid) user.currentRank = static_cast<int>(table.userList.size());
        }
        // Pending news takes the place of "success" as the status, so a promotion or relegation
        // arrives with a full standing.
        return {member.news.empty() ? "success" : member.news, user, SeasonData(), table};
    }

    // The profile is read from the tree for each row, so a changed name or picture shows on the
    // next call. Missing fields get fallbacks, and each text field is cut to the nickname's limit.
    wire::UserList TableRow(const std::string& uid, const std::string& score) {
        const Json online = hub.tree.Get("users3/" + uid + "/onlineData");
        const auto text = [&](const char* field, const char* fallback) {
            return std::string(
                base::FirstCharacters(base::TextMember(online, field, fallback), LONGEST_NICKNAME));
        };
        const int picture = static_cast<int>(base::IntMember(online, "selectedAvatarProfilePic", 1));
        return {.userId = uid,
                .nickname = text("nickName", "Player"),
                .flagId = text("flagId", "GO"),
                .profilePicId = picture,
                .isFacebookUser = base::BoolMember(online, "isFacebookAccount"),
                .facebookId = text("myUserFacebookId", ""),
                .score = score};
    }

    // The three lists are filled in the order of LEAGUES, so the same index means the same league
    // in each.
    wire::LeagueGameData SeasonData() const {
        wire::LeagueGameData season{wire::NextUpdate{seasonEnd.UnixSeconds()}};
        for (const LeagueTerms& league : LEAGUES) {
            season.promotions.push_back(league.promotionPlaces);
            season.prizes.push_back({league.promotionKitBag});
            season.maxPlayers.push_back(TABLE_SIZE);
        }
        return season;
    }

    // The rooms are read on each call, so a change to the store data moves the limit at once. With
    // no rooms the limit is 0.
    int64_t LargestPrize() {
        int64_t largest = 0;
        for (const Json& room : hub.tree.Get("StoreData/allRoomsData/roomInfos")) {
            largest = std::max(largest, base::IntMember(room, "winAmount"));
        }
        return largest;
    }

    // Text that holds no number counts as 0, a time long past, so the next tick ends the season
    // and sets a proper end.
    void RecallSeasonEnd() {
        seasonEnd = base::DateTime::FromUnixSeconds(base::ParseInt64(hub.Recall(SEASON_END)).value_or(0));
    }

    void SetSeasonEnd(base::DateTime end) {
        // Storing comes first, so if it throws, seasonEnd keeps its old value.
        hub.Remember(SEASON_END, std::to_string(end.UnixSeconds()));
        seasonEnd = end;
    }

    void EndSeason() {
        // Results and the new end are stored together. If the results were saved alone, the season
        // would be ended a second time and the players just settled would count as absent.
        hub.sql.Transaction([&] {
            // News not yet heard stands, so that no promotion's prize is lost by staying away.
            for (const Sql::Row& absent :
                 hub.sql.All("SELECT uid, league FROM league WHERE table_id = 0 AND news = ''")) {
                // Rank 0 marks absence and costs one league: 3 becomes 2, while 0 stays 0. The
                // resulting "relegated" then keeps the row out of this loop, so a player who stays
                // away does not drop further until they have called again.
                Settle(absent.Text(0), static_cast<int>(absent.Number(1)), 0, 0);
            }
            for (const Sql::Row& table :
                 hub.sql.All("SELECT DISTINCT league, table_id FROM league WHERE table_id != 0")) {
                int rank = 0;
                // The ranking is fetched whole before the first row is settled, so emptying the
                // table does not disturb the ranks still to come. A promoted player has no table
                // in the new league yet, and so is not settled twice.
                for (const Sql::Row& row : Ranking(table.Number(0), table.Number(1))) {
                    Settle(row.Text(0), static_cast<int>(table.Number(0)), ++rank,
                           static_cast<int>(row.Number(1)));
                }
            }
            // Counting from the date rather than the moment makes a season end at the start of a
            // day. One ended on a Monday afternoon gives way to a season that runs until the next
            // Monday begins.
            SetSeasonEnd(hub.Now().Date().AddDays(SEASON_DAYS));
        });
    }

    // In league 2, which has 10 promotion places, rank 8 with a positive score moves to league 3
    // with "promoted", while rank 12 stays with no news. The league just played is kept as the
    // previous one for the next answer.
    void Settle(const std::string& uid, int league, int rank, int score) {
        const int next = LeagueAfterSeason(league, rank, score);
        const char* news = next > league ? "promoted" : next < league ? "relegated" : "";
        hub.sql.Run(
            "UPDATE league SET league = ?, table_id = 0, score = 0, previous_league = ?, previous_rank = ?, "
            "news = ? WHERE uid = ?",
            {next, league, rank, news, uid});
    }

    std::string EndSeasonOnCommand(Arguments arguments) {
        if (arguments.empty()) {
            EndSeason();
        } else {
            // Giving seconds settles nothing here; it only moves the end, and a later tick does
            // the settling.
            SetSeasonEnd(hub.Now().AddSeconds(NumberArgument(arguments[0])));
        }
        return "the season runs until " + seasonEnd.ToString();
    }

    /// The rows that pad a table can be tapped like any other, so each needs a profile of real cards.
    void InventFillers() {
        const Json catalogue = hub.tree.Get("InitCardData/allDataPack");
        const std::string digest = base::ToHex(base::Sha256(base::JsonText(catalogue)));
        // An unchanged catalogue keeps the stored profiles, so the fillers have the same sides and
        // careers after a restart.
        if (hub.Recall(FILLERS_CATALOGUE) == digest) return;
        base::RandomSource random;
        hub.sql.Transaction([&] {
            for (const wire::LeagueFiller& filler : wire::LeagueFillers()) {
                const PlayerSketch sketch{filler.userId, filler.name, filler.flagId,
                                          random.Int(1, FILLER_TOP_LEVEL + 1)};
                hub.tree.Set("users3/" + filler.userId, InventPlayer(catalogue, sketch, random));
            }
            // The digest is saved in the same transaction as the profiles. If inventing any of
            // them fails, the next start tries again.
            hub.Remember(FILLERS_CATALOGUE, digest);
        });
    }

    base::DateTime seasonEnd;
};

}  // namespace

std::unique_ptr<Module> MakeLeague(Hub& hub) {
    return std::make_unique<League>(hub);
}

}  // namespace server
