// The online tournaments: publishing them on a schedule, what players ask of them, and the operator's
// commands. The schedules and the templates are in "tables/tournaments.json".

#include "base/crypto.h"
#include "base/strings.h"
#include "server/modules.h"
#include "server/tournaments/tournament_book.h"

namespace server {
namespace {

using namespace wire::tournament;
using base::Json;
using base::TextMember;

constexpr const char* CHOSEN_SCHEDULE = "tournaments.schedule";
/// Followed by a tournament's id or a template's name.
constexpr const char* CODE_OF = "tournaments.code.";
// A stored code begins with this many characters of salt, and RequireCode cuts them off by this
// length. Codes stored under another length would no longer match.
constexpr size_t SALT_LENGTH = 16;
// Counted for each user and tournament. After ten wrong codes even the right one is turned down.
constexpr int MOST_WRONG_CODES = 10;

struct Programme {
    base::OrderedMap<std::string, Schedule> schedules;
    base::OrderedMap<std::string, TournamentTemplate> templates;
    RECORD(Programme, schedules, templates)
};

// A missing file and an unreadable one end in the same exception. It is thrown while the module is
// being constructed, before any handler is registered.
Programme LoadProgramme() {
    const base::Path file = base::AssetsFolder() / "tables/tournaments.json";
    const std::optional<Programme> programme =
        base::FromJsonText<Programme>(base::ReadFile(file).value_or(""));
    if (!programme) throw std::runtime_error("cannot read " + file.string());
    return *programme;
}

struct FixtureName {
    std::string tournamentId;
    int match;
};

// A fixture's room is named by the tournament's id, a "-" and the key of the match. Any other name
// gives nothing, but a result does not prove that the tournament exists: callers look it up.
std::optional<FixtureName> FixtureInRoom(const std::string& roomId) {
    const std::vector<std::string> parts = base::Split(roomId, "-");
    const std::optional<int> match = parts.size() == 2 ? MatchWithKey(parts[1]) : std::nullopt;
    if (!match) return std::nullopt;
    return FixtureName{parts[0], *match};
}

// The salt goes in front of the hash so that the one stored text is enough to check a code later.
// Trimming here, for both setting and checking, makes blanks around a typed code harmless.
std::string SaltedHash(const std::string& code, const std::string& salt) {
    return salt + base::ToHex(base::HashPassword(base::Trim(code), salt));
}

class Tournaments final : public Module {
public:
    explicit Tournaments(Hub& hub) : Module(hub), book(hub) {
        AnswerPlayers();
        AnswerOperator();
        hub.roomGuards.push_back(std::bind_front(&Tournaments::Admits, this));
        hub.started.Add(this, &Tournaments::ChooseFirstSchedule);
        // The cached times may rest on data that another process has since changed. Zero makes the
        // next tick work both out again.
        hub.reloaded.Add(this, [this] {
            nextPublication = 0;
            book.ForgetWhatIsDue();
        });
        hub.ticked.Add(this, [this] {
            book.CatchUp();
            Publish();
        });
        hub.signedIn.Add(this, [this](Session& session) { book.RepeatCalls(session); });
    }

private:
    void ChooseFirstSchedule() {
        // Only fills a gap, so a schedule that the operator chose survives a restart.
        if (hub.Recall(CHOSEN_SCHEDULE).empty())
            hub.Remember(CHOSEN_SCHEDULE, hub.settings.embedded ? "quick" : "hourly");
    }

    // A remembered name that the table no longer has falls back to "hourly", so the table must
    // keep that entry.
    const Schedule& ChosenSchedule() {
        const Schedule* chosen = programme.schedules.Find(hub.Recall(CHOSEN_SCHEDULE));
        return chosen ? *chosen : programme.schedules.at("hourly");
    }

    /// Each template at each of the next start times.
    void Publish() {
        if (book.Now() < nextPublication) return;
        const Schedule& schedule = ChosenSchedule();
        // An interval of 0, the default, would divide by zero below.
        const int interval = std::max(schedule.interval, 1);
        // The first multiple of the interval whose registration is still open. With an interval of
        // 3600, a lead of 600 and the time 10000, it is (10600 / 3600 + 1) * 3600 = 10800, and the
        // next publication is at 10200, when that registration ends. At 10200 the same sum gives
        // 14400, so the time of the next publication is always ahead.
        const int firstStart = ((book.Now() + schedule.registrationLead) / interval + 1) * interval;
        nextPublication = firstStart - schedule.registrationLead;
        hub.sql.Transaction([&] {
            for (int slot = 0; slot < schedule.upcoming; ++slot) {
                const int start = firstStart + slot * interval;
                for (const auto& [kind, terms] : programme.templates) {
                    // Successive passes overlap: with three upcoming starts, only the last is new
                    // each time. A cancelled tournament counts as present while its row is kept,
                    // so it is not replaced.
                    if (!book.Has(kind, start)) book.Create(kind, terms, schedule, start);
                }
            }
        });
    }

    void AnswerPlayers() {
        hub.OnRequest(REGISTER, Access::User, std::bind_front(&Tournaments::Register, this));
        hub.OnRequest(SET_READY, Access::User, std::bind_front(&Tournaments::SetReady, this));
        hub.OnRequest(MATCH_OVER_CALL, Access::User, [this](Session& caller, const Json& report) {
            MatchOver(caller.uid, report);
            return Json{{"msg", SUCCESS}};
        });
        hub.OnForm(MATCH_OVER,
                   [this](const std::string& uid, const wire::Form& report) { MatchOver(uid, report); });

        OnClaim(CLAIM_TICKET, &Knockout::ClaimTicket);
        // The handler keeps a reference to `placing` and runs long after this loop, so the loop
        // must bind the elements of PLACINGS themselves and not copies.
        for (const Placing& placing : PLACINGS) {
            OnClaim(placing.claimForm, [&placing](Knockout& knockout, const std::string& uid) {
                knockout.ClaimPrize(placing, uid);
            });
        }
    }

    void OnClaim(const std::string& name, std::function<void(Knockout&, const std::string& uid)> claim) {
        hub.OnForm(name, [this, claim](const std::string& uid, const Json& form) {
            Require(TextMember(form, "userId") == uid, "that is not the signed-in user");
            // The claim runs inside Change, on a tournament that has caught up with the clock, and
            // is given the signed-in uid.
            book.Change(TextMember(form, "tournamentId"), [&](Knockout& knockout) { claim(knockout, uid); });
        });
    }

    /// The game has taken the fee by now. It needs a clear no to give that back, so a refusal is an answer.
    Json Register(Session& caller, const Json& payload) {
        const std::string id = TextMember(payload, "tournamentId");
        try {
            RequireCaller(caller, payload);
            const std::optional<Knockout> found = book.Find(id);
            // An unknown id passes by here and is refused by Change below. Room is checked before
            // the code, so a try at a tournament without room is not counted as a wrong code.
            if (found && found->Listing().entryFeeType == EntryFeeType::EntryCode) {
                found->RequireRoomFor(caller.uid);
                // Must stay outside Change: the refusal would roll back its transaction, and with
                // it the record of the wrong try, so the limit would never be reached.
                RequireCode(id, caller.uid, TextMember(payload, "entryCode"));
            }
            book.Change(id, [&](Knockout& knockout) { knockout.Register(caller.uid); });
            return {{"registration", SUCCESS}};
        } catch (const Refusal& refusal) {
            return {{"registration", refusal.what()}};
        }
    }

    /// No code is right until the operator has set one.
    void RequireCode(const std::string& id, const std::string& uid, const std::string& code) {
        const auto tries =
            hub.sql.First("SELECT COUNT(*) FROM wrong_entry_codes WHERE id = ? AND uid = ?", {id, uid});
        // Comes before the comparison, so that further guesses learn nothing. A COUNT gives a row
        // even when it counts none, hence no test of `tries`.
        Require(tries->Number(0) < MOST_WRONG_CODES, "too many tries");
        std::string stored = hub.Recall(CODE_OF + id);
        // A code set for the one tournament takes precedence over that of its template.
        if (stored.empty()) stored = hub.Recall(CODE_OF + book.KindOf(id));
        if (!stored.empty() && base::SecretsEqual(SaltedHash(code, stored.substr(0, SALT_LENGTH)), stored))
            return;
        hub.sql.Run("INSERT INTO wrong_entry_codes VALUES (?, ?)", {id, uid});
        throw Refusal("wrong code");
    }

    Json SetReady(Session& caller, const Json& payload) {
        const std::optional<int> match = MatchWithKey(TextMember(payload, "matchName"));
        Require(match.has_value(), "no such match");
        // Whatever is not the name of side A counts as side B.
        const Side side = TextMember(payload, "playerSide") == NameOf(Side::A) ? Side::A : Side::B;
        book.Change(TextMember(payload, "tournamentId"),
                    [&](Knockout& knockout) { knockout.Enter(*match, side, caller.uid); });
        return {{"msg", SUCCESS}};
    }

    void MatchOver(const std::string& uid, const Json& fields) {
        const std::optional<FixtureName> fixture = FixtureInRoom(TextMember(fields, "roomId"));
        Require(fixture.has_value(), "no such match");
        // The user and score in the fields are the winner's, whoever reports. The signed-in user
        // goes along separately as the reporter, who may be the loser.
        const MatchReport report{uid, TextMember(fields, "userId"), TextMember(fields, "userScore"),
                                 TextMember(fields, "opponentScore")};
        book.Change(fixture->tournamentId,
                    [&](Knockout& knockout) { knockout.Report(fixture->match, report, book.Now()); });
    }

    /// The rooms of fixtures that are not drawn yet are closed too, or someone could lie in wait there.
    bool Admits(const std::string& uid, const std::string& room) {
        const std::optional<FixtureName> fixture = FixtureInRoom(room);
        // Rooms that belong to no fixture are not this guard's concern. A fixture's room stays
        // shut if its tournament is not found.
        if (!fixture) return true;
        const std::optional<Knockout> knockout = book.Find(fixture->tournamentId);
        return knockout && knockout->Fixtures().Match(fixture->match).SideOf(uid);
    }

    void AnswerOperator() {
        hub.OnCommand("tournaments", {"", "list the tournaments", [this](Arguments) { return Describe(); }});
        hub.OnCommand("create-tournament",
                      {"TEMPLATE SECONDS [in-order]", "add a tournament that starts that much later",
                       std::bind_front(&Tournaments::Create, this)});
        hub.OnCommand("cancel-tournament",
                      {"ID", "cancel a tournament that has not started", [this](Arguments given) {
                           // Change catches up first, so Cancel judges the phase that the clock
                           // has reached, not the one last stored.
                           book.Change(given[0], [this](Knockout& knockout) { knockout.Cancel(book.Now()); });
                           return "cancelled " + given[0];
                       }});
        hub.OnCommand("set-entry-code",
                      {"ID|TEMPLATE CODE", "set the code of private tournaments", [this](Arguments given) {
                           Require(programme.templates.contains(given[0]) || book.Find(given[0]),
                                   "no such tournament or template");
                           // SaltedHash trims as well, so a code of blanks alone would count as an
                           // empty one.
                           Require(!base::Trim(given[1]).empty(), "the code is empty");
                           hub.Remember(CODE_OF + given[0],
                                        SaltedHash(given[1], base::SecureRandomId(SALT_LENGTH)));
                           return "set the code of " + given[0];
                       }});
        hub.OnCommand("tournament-schedule",
                      {"NAME", "publish by that schedule from now on", [this](Arguments given) {
                           Require(programme.schedules.contains(given[0]), "no such schedule");
                           // Tournaments that are already published keep the schedule they were
                           // created with.
                           hub.Remember(CHOSEN_SCHEDULE, given[0]);
                           return "the schedule is " + given[0];
                       }});
    }

    std::string Create(Arguments given) {
        Require(programme.templates.contains(given[0]), "no such template");
        Require(given.size() == 2 || given[2] == "in-order", "the last word can only be \"in-order\"");
        // A copy, so that "in-order" affects this tournament and not the later ones of its
        // template.
        TournamentTemplate terms = programme.templates.at(given[0]);
        if (given.size() > 2) terms.isShuffled = false;
        const Schedule& schedule = ChosenSchedule();
        // The start must lie beyond the registration lead, or registration would be over at once:
        // with a lead of 600 the least delay is 601.
        const int delay = NumberArgument(given[1], schedule.registrationLead + 1);
        Require(base::TimeSpan::FromSeconds(delay) <= FURTHEST_START, "that is too far off");
        return book.Create(given[0], terms, schedule, book.Now() + delay);
    }

    std::string Describe() {
        std::vector<std::string> lines;
        for (const Knockout& knockout : book.All()) {
            const Tournament& listing = knockout.Listing();
            // The kind is asked for separately because it is only a column of the row, not part of
            // the Knockout. The seconds turn negative once the start has passed.
            lines.push_back(fmt::format("{} {:<8} {:<19} {}/{} starts in {} s", listing.tournamentId,
                                        book.KindOf(listing.tournamentId), listing.status,
                                        listing.currentPlayers, listing.maxPlayers,
                                        listing.startTime - book.Now()));
        }
        return base::Join(lines, "\n");
    }

    static constexpr base::TimeSpan FURTHEST_START = base::TimeSpan::FromDays(365);

    // Read once, so an edited table takes effect only when the module is made anew; a reload does
    // not read it again.
    const Programme programme = LoadProgramme();
    TournamentBook book;
    int nextPublication = 0;
};

}  // namespace

std::unique_ptr<Module> MakeTournaments(Hub& hub) {
    return std::make_unique<Tournaments>(hub);
}

}  // namespace server
