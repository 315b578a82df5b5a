// An online tournament as the server publishes it: one record in the list, and one document of fixtures.
// Eight players, seven matches, three stages. Times are Unix seconds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace wire::tournament {

constexpr int PLAYERS = 8;
constexpr int STAGES = 3;
constexpr int LEAGUES = 3;

constexpr const char* LIST_PATH = "tournaments/currentTournaments/public";
/// Anyone signed in may write a number here, to see whether writes get through.
constexpr const char* PROBE_PATH = "tournaments/test";
std::string RecordPath(std::string_view tournamentId);
std::string FixturesPath(std::string_view tournamentId);
/// Holds each bot's `onlineData` and `publicData`, under its id.
std::string BotsPath(std::string_view tournamentId);

/// Callables. A refused registration is an ordinary answer, {registration: reason}.
constexpr const char* REGISTER = "tournaments-registerPlayerForTournament2";
constexpr const char* SET_READY = "tournaments-setReadyForMatch";
constexpr const char* MATCH_OVER_CALL = "tournaments-tournamentMatchOver2";
constexpr const char* SUCCESS = "success";
/// Forms. The prizes' are in PLACINGS.
constexpr const char* MATCH_OVER = "tournaments-tournamentMatchOver";
constexpr const char* CLAIM_TICKET = "tournaments-claimTicketForTournamentClaimed";

namespace status {
constexpr const char* OPEN = "Registration.Open";
constexpr const char* FULL = "Registration.Full";
constexpr const char* CLOSED = "Registration.Closed";
constexpr const char* RUNNING = "Running";
constexpr const char* CANCELLED = "Cancelled";
constexpr const char* COMPLETED = "Completed";
}  // namespace status

/// The three ticket colours are in the order of the leagues.
enum class EntryFeeType { Cash, Coins, Bronze, Silver, Gold, EntryCode };
enum class PrizeType { Cash, Coins, KitBag };

struct Prize {
    PrizeType type = PrizeType::Cash;
    /// An amount, or a kit bag's id.
    std::string value;
};

enum class Rank { Winner, RunnerUp, SemiFinalist };

struct Window {
    int start = 0;
    int end = 0;
};

struct Tournament {
    std::string tournamentId;
    std::string name;
    int leagueIndex = -1;
    std::string status;
    int startTime = 0;
    int registrationEndTime = 0;
    EntryFeeType entryFeeType = EntryFeeType::Cash;
    /// Empty for an entry code.
    std::string entryFee;
    int minStrength = 0, maxStrength = 0;
    std::string cardGradeAllowed;
    std::optional<std::string> prize, prize2, prize3;
    std::optional<PrizeType> prizeType, prize2Type, prize3Type;
    int currentPlayers = 0, maxPlayers = PLAYERS;
    std::vector<std::string> registeredPlayerIds;
    int roundOneStartTime = 0, roundOneEndTime = 0;
    int SemisStartTime = 0, SemisEndTime = 0;
    int FinalStartTime = 0, FinalEndTime = 0;
    /// The room of each stage.
    std::array<int, STAGES> stadiumInfo{};
    std::optional<int> aiWinPercentage, aiWinPercentage2, aiWinPercentage3;
    RECORD(Tournament, tournamentId, name, leagueIndex, status, startTime, registrationEndTime, entryFeeType,
           entryFee, minStrength, maxStrength, cardGradeAllowed, prize, prizeType, prize2, prize2Type, prize3,
           prize3Type, currentPlayers, maxPlayers, registeredPlayerIds, roundOneStartTime, roundOneEndTime,
           SemisStartTime, SemisEndTime, FinalStartTime, FinalEndTime, stadiumInfo, aiWinPercentage,
           aiWinPercentage2, aiWinPercentage3)

    /// `cardGradeAllowed` as a card's grade, from 0 for Common.
    int AllowedGrade() const;
    std::optional<Prize> PrizeFor(Rank rank) const;
    /// When that stage's players may enter their matches.
    Window WindowOf(int stage) const;
    void SetWindow(int stage, Window window);
    bool Lists(std::string_view userId) const;
};

/// The state of a match. TBD is also a player who is not known yet.
constexpr const char* TBD = "TBD";
constexpr const char* ANNOUNCED = "Announced";
constexpr const char* READY = "Ready";
constexpr const char* PLAYING = "Playing";
constexpr const char* COMPLETED = "Completed";
/// A side whose player has entered.
constexpr const char* ENTERED = "ready";

constexpr const char* NO_SCORE = "-";
constexpr const char* DISCONNECTED = "DC";
/// What a game reports for both sides of a match that was not played out.
constexpr const char* WALK_OVER = "99/9";

enum class Side { A, B };
constexpr std::array SIDES{Side::A, Side::B};
constexpr Side Other(Side side) {
    return side == Side::A ? Side::B : Side::A;
}
constexpr const char* NameOf(Side side) {
    return side == Side::A ? "A" : "B";
}
/// The score of a side that did not enter in time.
constexpr const char* AbsentMark(Side side) {
    return side == Side::A ? "DNS" : "DNB";
}

constexpr std::string_view BOT_PREFIX = "bot";
inline bool IsBot(std::string_view playerId) {
    return playerId.starts_with(BOT_PREFIX);
}

struct MatchData {
    std::string playerA = TBD, playerB = TBD;
    /// The tournament's id, "-" and the match's key.
    std::string roomId;
    std::string status = TBD;
    std::string playerAscore = NO_SCORE, playerBscore = NO_SCORE;
    std::string winner;
    std::string playerAstatus, playerBstatus;
    RECORD(MatchData, playerA, playerB, roomId, status, playerAscore, playerBscore, winner, playerAstatus,
           playerBstatus)

    const std::string& Player(Side side) const { return side == Side::A ? playerA : playerB; }
    const std::string& Score(Side side) const { return side == Side::A ? playerAscore : playerBscore; }
    bool HasEntered(Side side) const { return (side == Side::A ? playerAstatus : playerBstatus) == ENTERED; }
    std::optional<Side> SideOf(std::string_view playerId) const;
    /// None until it is completed.
    std::optional<Side> Winner() const;
};

/// Matches go by their place in this list.
constexpr std::array MATCH_KEYS{"R0", "R1", "R2", "R3", "S0", "S1", "Finals"};
constexpr int MATCHES = MATCH_KEYS.size();
constexpr int FIRST_SEMI_FINAL = 4, FINAL = 6;
constexpr std::array ROUND_NAMES{"Round1", "Semis", "Finals"};
constexpr int StageOf(int match) {
    return (match >= FIRST_SEMI_FINAL) + (match >= FINAL);
}
std::optional<int> MatchWithKey(std::string_view key);

struct Fixtures {
    struct FirstRound {
        MatchData R0, R1, R2, R3;
        RECORD(FirstRound, R0, R1, R2, R3)
    };
    struct SemiFinals {
        MatchData S0, S1;
        RECORD(SemiFinals, S0, S1)
    };

    FirstRound Round1;
    SemiFinals Semis;
    MatchData Finals;
    std::string CurrentRound = ROUND_NAMES[0];
    std::vector<std::string> usersRegistered, aiRegistered;
    /// Absent until claimed.
    std::optional<bool> prizeClaimed, prize2Claimed, prize3aClaimed, prize3bClaimed;
    std::vector<std::string> ticketCancelClaimed;
    RECORD(Fixtures, Round1, Semis, Finals, CurrentRound, usersRegistered, aiRegistered, prizeClaimed,
           prize2Claimed, prize3aClaimed, prize3bClaimed, ticketCancelClaimed)

    MatchData& Match(int match);
    const MatchData& Match(int match) const { return const_cast<Fixtures*>(this)->Match(match); }
};

/// A place that can carry a prize. All but the winner's go to the loser of their match.
struct Placing {
    Rank rank;
    int match;
    const char* claimForm;
    std::optional<bool> Fixtures::* claimed;
};

inline constexpr Placing PLACINGS[] = {
    {Rank::Winner, FINAL, "tournaments-claimTournamentPrize", &Fixtures::prizeClaimed},
    {Rank::RunnerUp, FINAL, "tournaments-claimTournamentPrize2", &Fixtures::prize2Claimed},
    {Rank::SemiFinalist, FIRST_SEMI_FINAL, "tournaments-claimTournamentPrize3a", &Fixtures::prize3aClaimed},
    {Rank::SemiFinalist, FIRST_SEMI_FINAL + 1, "tournaments-claimTournamentPrize3b",
     &Fixtures::prize3bClaimed},
};

/// Whether the prize or the ticket is this player's, claimed or not. A claim whose answer was lost is asked
/// again, and is answered as the first was.
bool EarnedPrize(const Tournament& tournament, const Fixtures& fixtures, const Placing& placing,
                 std::string_view userId);
bool EarnedTicket(const Tournament& tournament, std::string_view userId);
/// Earned and not yet claimed.
bool IsOwedPrize(const Tournament& tournament, const Fixtures& fixtures, const Placing& placing,
                 std::string_view userId);
bool IsOwedTicket(const Tournament& tournament, const Fixtures& fixtures, std::string_view userId);

}  // namespace wire::tournament
