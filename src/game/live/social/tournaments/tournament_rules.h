// What the tournament screens decide, apart from any screen: who may enter, what a card offers, in what order
// the list runs and how its figures read.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "game/records/fwd.h"
#include "wire/tournament.h"

namespace game {

namespace tournament = wire::tournament;
using tournament::EntryFeeType;
using tournament::MatchData;
using tournament::Tournament;

/// None for a record that could not be shown or played with that many rooms.
std::optional<Tournament> ParseTournament(Json record, size_t roomCount);
/// The bracket as the game keeps it: each player listed is a read of his record, so no more of them than a
/// knock-out seats. None when the document is malformed.
std::optional<tournament::Fixtures> FixturesFrom(const Json& document);

struct SquadStanding {
    int strength = 0;
    int topGrade = 0;
};

/// Registration wants exactly the tournament's grade in the eleven. A match takes a lower one too.
bool MayRegister(const Tournament& record, SquadStanding squad);
bool MayPlay(const Tournament& record, SquadStanding squad);
int DefaultLeague(SquadStanding squad);

/// What to tell, or sell, a player whose squad may not register.
struct SquadAdvice {
    enum class Kind { WrongStrength, OfferKitBag, GradeTooHigh, PickTheCard, OfferTheCard };
    Kind kind = Kind::WrongStrength;
    int kitBag = 0;
    bool withStarterPack = false;

    bool operator==(const SquadAdvice&) const = default;
};

/// `ownsGrade`: a card of the tournament's grade is somewhere in the collection.
SquadAdvice AdviseSquad(const Tournament& record, SquadStanding squad, bool ownsGrade);

/// In the order of the card's buttons.
enum class CardAction { Open, Register, Registered, Results, Full, Running, GettingReady, None };
CardAction ActionOf(std::string_view status, bool isRegistered);

/// By start time, then by the weakest squad admitted.
void SortForList(std::vector<Tournament>& records);

int FeeOf(const Tournament& record);
std::string FeeText(const Tournament& record);

/// In local time: "9:05", "09:05", and the hour from then, "9:05 - 10:05".
std::string ClockTime(int unixSeconds);
std::string PaddedClockTime(int unixSeconds);
std::string HourHeading(int unixSeconds);
std::string WindowText(tournament::Window window);
std::string StartingText(TimeSpan left);
/// Why that side lost without a score. Empty for any other result.
std::string ExcuseOf(const MatchData& match, tournament::Side side);

}  // namespace game
