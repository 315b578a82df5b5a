// The rules of the offline set-up road, from the team carousels to the squad's Play: plain functions that
// its screens only feed. The screens live with the other menus; these are read by them and by their tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/data/team.h"

namespace game::offline {

/// Where a pair of arrows over a table stands after a step, and which of the two still take a tap.
struct ArrowStep {
    int index = 0;
    bool previousEnabled = true;
    bool nextEnabled = true;
};
ArrowStep StepNext(int index, int count);
ArrowStep StepPrevious(int index);

/// A team-type pointer moved by one, round the ends.
int WrapPointer(int pointer, int delta, int count);

/// Half of the two ranks, a half going to the even neighbour (3.5 gives 4, 4.5 gives 4).
int AverageRank(int battingRank, int bowlingRank);

/// A carousel's raw cell index reduced to its team list; a count of 0 leaves it.
int DataIndexOf(int rawIndex, int teamCount);

inline constexpr int LEAGUE_FEE_COINS = 500;
/// The coin fee is due once per quick match when either side plays a league team.
bool IsLeagueFeeDue(int feeFlag, std::string_view playerTeamType, std::string_view opponentTeamType);

/// The token fee of the older multiplayer screen; the suffix follows the type, not the figure.
struct TokenFee {
    int tokens = 0;
    std::string text;
};
TokenFee TokenFeeFor(std::string_view teamType);

// Stadiums

inline constexpr int STADIUM_RENT_NEAR = 5000;
inline constexpr int STADIUM_RENT_FAR = 7500;
/// Before any stadium is centred.
inline constexpr int STADIUM_RENT_UNSET = 2500;
/// By the stadium's place in the list.
int RentFor(int position);
/// Street, school and club have a pitch of their own.
bool HasFixedPitch(std::string_view stadiumId);
/// The pitch type stored on leaving for the squad: fixed grounds play the common pitch, which no other keeps.
int PitchOnLeaving(std::string_view centredStadiumId, int storedPitch);
/// Puts the id in the first empty slot, and gives the server's text of the list: each id followed by ";".
std::string RecordUnlock(std::vector<std::string>& slots, const std::string& stadiumId);
/// Which of the six grounds plays a stadium of the list, as an index of `scenes::STADIUMS`; -1 for an
/// unknown id.
int GroundOf(std::string_view stadiumId);
/// The squad screen's back key.
std::string_view SquadBackScene(int format);

// Squads

/// The first rule that an eleven breaks, in the squad screen's words; none when both sides may play.
std::optional<std::string> BrokenSquadRule(const std::vector<Player>& playerSquad,
                                           const std::vector<Player>& opponentSquad, int format);

/// How the opponent's squad is laid out: its eleven bats 1 to 11 and its reserves from 12, and in the
/// franchise formats at most four overseas players make the eleven.
struct OpponentLayout {
    std::vector<Player> eleven;
    std::vector<Player> reserves;
    /// The first player whose number does not fit: the document is told, and the side is built again.
    std::optional<Player> renumber;
    int newBattingOrder = 0;
};
/// `squad` is sorted by batting number. A player in `renumbered` already moved in this build and keeps his
/// number, so that a document that will not take a write cannot hold the screen in a loop.
OpponentLayout LayOutOpponent(const std::vector<Player>& squad, int format,
                              const std::vector<int>& renumbered);

bool IsOverseas(const Player& player, int format);

/// The shirt number typed in the customisation panel: digits only, at most three; "-" and the empty text are
/// no number.
std::optional<int> ShirtNumberOf(std::string_view text);
/// The first thing wrong with a customisation, in the panel's words.
std::optional<std::string> BrokenCustomisation(std::string_view name, std::string_view shirtName,
                                               std::string_view shirtNumber);

// Career slots

/// The career team of a slot's data: field 5 of its ";" fields, whose second-last ":" part is the team type,
/// "-" and the team's id. Its costume is under the costume folder of that type; none for an unknown type.
std::optional<std::string> CareerCostumePath(std::string_view miscData);
/// The face of a career stage: "A" up to 5, "B" to 10, "C" to 13, "D" beyond.
char CareerStageLetter(int stage);
std::string CareerStageFace(std::string_view faceVersion, int stage);

}  // namespace game::offline
