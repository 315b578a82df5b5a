/*
 * Turns tournament records into decisions and texts for the screens. ParseTournament comes first:
 * it evens out the JSON and rejects records whose indices or fee type are out of range, which
 * later functions such as FeeText rely on. Squad checks compare strength and top grade with the
 * record's limits, and the rest derive buttons, order, fees, times and excuses. The functions keep
 * no state between calls.
 */
#include "game/live/social/tournaments/tournament_rules.h"

#include "base/bounds.h"
#include "base/json.h"
#include "base/strings.h"

namespace game {
namespace {

using namespace tournament;

constexpr int SUPREME_BAG = 0, ULTIMATE_BAG = 1, VIP_BAG = 2;
constexpr int BEGINNER_STRENGTH = 25;
constexpr int WIDE_SILVER_GAP = 35, STRONG_SILVER_SQUAD = 75, WIDE_GOLD_GAP = 20;
constexpr int HOUR = 3600;

bool IsStrengthAdmitted(const Tournament& record, SquadStanding squad) {
    return record.minStrength <= squad.strength && squad.strength <= record.maxStrength;
}

SquadAdvice AdviseWeakSquad(const Tournament& record, int strength, bool ownsGrade) {
    using enum SquadAdvice::Kind;
    // How far the squad falls short decides the bag. A silver tournament from 60 leaves a squad of
    // 20 a gap of 40, which calls for the ultimate bag; at 30 the gap is 30 and the supreme bag
    // will do.
    const int gap = record.minStrength - strength;
    if (record.entryFeeType == EntryFeeType::Bronze && (strength < BEGINNER_STRENGTH || !ownsGrade))
        return {OfferKitBag, SUPREME_BAG, strength <= BEGINNER_STRENGTH};
    if (record.entryFeeType == EntryFeeType::Silver && !ownsGrade)
        return {OfferKitBag,
                gap >= WIDE_SILVER_GAP || strength >= STRONG_SILVER_SQUAD ? ULTIMATE_BAG : SUPREME_BAG};
    if (record.entryFeeType == EntryFeeType::Gold && !ownsGrade)
        return {OfferKitBag, gap >= WIDE_GOLD_GAP ? VIP_BAG : ULTIMATE_BAG};
    // Other kinds of fee end here, as does a squad that owns the grade, except beginners in a
    // bronze tournament.
    return {WrongStrength};
}

CalendarDate LocalDate(int unixSeconds) {
    return DateTime::FromUnixSeconds(unixSeconds).ToLocalTime().Calendar();
}

/// A knock-out seats eight.
constexpr size_t MOST_REGISTERED = 64;
constexpr size_t LONGEST_TOURNAMENT_NAME = 80;

}  // namespace

std::optional<Tournament> ParseTournament(Json json, size_t roomCount) {
    // The fee may arrive as a number but is kept as text, while the two counts may arrive as text
    // but are wanted as numbers. Both are converted before the record is read; a count that does
    // not parse becomes 0.
    if (Member(json, "entryFee").is_number()) json["entryFee"] = JsonText(json["entryFee"]);
    for (const char* count : {"currentPlayers", "maxPlayers"}) {
        if (Member(json, count).is_string()) json[count] = ParseInt(TextMember(json, count)).value_or(0);
    }
    std::optional<Tournament> record = FromJson<Tournament>(json);
    // The cast turns a negative index into a huge one, so this single comparison rejects both
    // ends.
    const auto isBelow = [](auto index, size_t count) { return static_cast<size_t>(index) < count; };
    const bool isUsable =
        record && IsPlainKey(record->tournamentId) && record->prize &&
        isBelow(record->leagueIndex, LEAGUES) && record->entryFeeType >= EntryFeeType::Cash &&
        record->entryFeeType <= EntryFeeType::EntryCode &&
        std::ranges::all_of(record->stadiumInfo, [&](int room) { return isBelow(room, roomCount); });
    if (!isUsable) return std::nullopt;
    // Excess length does not reject the record; these limits apply only to one already found
    // usable.
    base::KeepShort(record->name, LONGEST_TOURNAMENT_NAME, "tournament's name");
    base::KeepFirst(record->registeredPlayerIds, MOST_REGISTERED, "players registered for a tournament");
    return record;
}

std::optional<tournament::Fixtures> FixturesFrom(const Json& document) {
    std::optional<tournament::Fixtures> fixtures = FromJson<tournament::Fixtures>(document);
    if (!fixtures) return fixtures;
    base::KeepFirst(fixtures->usersRegistered, MOST_REGISTERED, "players of a bracket");
    base::KeepFirst(fixtures->aiRegistered, MOST_REGISTERED, "computer players of a bracket");
    base::KeepFirst(fixtures->ticketCancelClaimed, MOST_REGISTERED, "claims of a cancelled bracket");
    return fixtures;
}

bool MayRegister(const Tournament& record, SquadStanding squad) {
    return IsStrengthAdmitted(record, squad) && squad.topGrade == record.AllowedGrade();
}

bool MayPlay(const Tournament& record, SquadStanding squad) {
    return IsStrengthAdmitted(record, squad) && squad.topGrade <= record.AllowedGrade();
}

int DefaultLeague(SquadStanding squad) {
    // Grades 0 and 1 both give league 0; grade 3 gives league 2.
    return std::max(squad.topGrade - 1, 0);
}

SquadAdvice AdviseSquad(const Tournament& record, SquadStanding squad, bool ownsGrade) {
    using enum SquadAdvice::Kind;
    if (squad.strength < record.minStrength) return AdviseWeakSquad(record, squad.strength, ownsGrade);
    if (squad.strength > record.maxStrength) return {WrongStrength};
    if (squad.topGrade > record.AllowedGrade()) return {GradeTooHigh};
    // Strength and upper grade limit have passed by now, so what is lacking is a card of the right
    // grade in the eleven: he picks it if he owns one, and is offered it if not.
    return {ownsGrade ? PickTheCard : OfferTheCard};
}

CardAction ActionOf(std::string_view state, bool isRegistered) {
    using enum CardAction;
    struct Row {
        std::string_view state;
        CardAction registered, otherwise;
    };
    static constexpr Row ROWS[] = {
        {status::OPEN, Registered, Register},         {status::FULL, Registered, Full},
        {status::CLOSED, GettingReady, GettingReady}, {status::RUNNING, Open, Running},
        {status::CANCELLED, Open, Running},           {status::COMPLETED, Results, Results},
    };
    const Row* row = std::ranges::find(ROWS, state, &Row::state);
    // A state that is not in the table gives no button action.
    if (row == std::end(ROWS)) return None;
    return isRegistered ? row->registered : row->otherwise;
}

void SortForList(std::vector<Tournament>& records) {
    // Stable, so tournaments equal in both keys keep the order they came in.
    std::ranges::stable_sort(records, {}, [](const Tournament& record) {
        return std::pair(record.startTime, record.minStrength);
    });
}

int FeeOf(const Tournament& record) {
    // Text that is not a number, and any negative fee, counts as 0.
    return std::max(ParseInt(record.entryFee).value_or(0), 0);
}

std::string FeeText(const Tournament& record) {
    // The order must follow EntryFeeType, whose value is the index.
    constexpr std::array LABELS{"CASH",          "COIN",        "BRONZE TICKET",
                                "SILVER TICKET", "GOLD TICKET", "ENTRY CODE"};
    const bool isPlural = record.entryFeeType != EntryFeeType::Cash && FeeOf(record) > 1;
    // A coin fee of "2" reads "2 COINS". Trimming removes the leading blank that a record without
    // a fee text would leave before its label.
    return std::string(Trim(fmt::format(
        "{} {}{}", record.entryFee, LABELS[static_cast<size_t>(record.entryFeeType)], isPlural ? "S" : "")));
}

std::string ClockTime(int unixSeconds) {
    const CalendarDate time = LocalDate(unixSeconds);
    return fmt::format("{}:{:02}", time.hour, time.minute);
}

std::string PaddedClockTime(int unixSeconds) {
    return fmt::format("{:0>5}", ClockTime(unixSeconds));
}

std::string HourHeading(int unixSeconds) {
    // The hour is added before the conversion to local time, so 23:30 runs on to "0:30" the next
    // day.
    return ClockTime(unixSeconds) + " - " + ClockTime(unixSeconds + HOUR);
}

std::string WindowText(Window window) {
    return PaddedClockTime(window.start) + " - " + PaddedClockTime(window.end);
}

std::string StartingText(TimeSpan left) {
    // A start that is due or already past reads as starting now.
    return left > TimeSpan() ? fmt::format("starting in {}m {}s", left.Minutes(), left.Seconds())
                             : "starting now...";
}

std::string ExcuseOf(const MatchData& match, Side side) {
    // Only the loser has an excuse; the absent mark is looked up per side, while the mark for a
    // disconnection is shared.
    if (match.Winner() != Other(side)) return "";
    if (match.Score(side) == AbsentMark(side)) return "Did not Enter on time!";
    return match.Score(side) == DISCONNECTED ? "Disconnected in gameplay!" : "";
}

}  // namespace game
