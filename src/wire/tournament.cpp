/*
 * Works out where a tournament's records live, reads its fields by stage, rank and match number,
 * and decides who may claim what. The Earned checks ask whether a user has a right to a prize or
 * ticket; the Owed checks add that it has not been claimed yet. They only read, so recording a
 * claim is the caller's part.
 */
#include "wire/tournament.h"

#include <fmt/format.h>

#include <algorithm>

namespace wire::tournament {
namespace {

// Indexed by stage, so the rows must stay in playing order. Stage 1, for one, reads and writes the
// two Semis fields. WindowOf and SetWindow do not check the stage: it must be from 0 to STAGES -
// 1.
constexpr std::pair<int Tournament::*, int Tournament::*> WINDOWS[STAGES] = {
    {&Tournament::roundOneStartTime, &Tournament::roundOneEndTime},
    {&Tournament::SemisStartTime, &Tournament::SemisEndTime},
    {&Tournament::FinalStartTime, &Tournament::FinalEndTime},
};

std::optional<int> PlaceIn(const auto& list, std::string_view item) {
    const auto found = std::ranges::find(list, item);
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(found - list.begin());
}

}  // namespace

std::string RecordPath(std::string_view tournamentId) {
    return fmt::format("{}/{}", LIST_PATH, tournamentId);
}

std::string FixturesPath(std::string_view tournamentId) {
    return fmt::format("tournaments/tournamentMatches/public/{}", tournamentId);
}

std::string BotsPath(std::string_view tournamentId) {
    return fmt::format("tournaments/playerDetails/public/{}", tournamentId);
}

int Tournament::AllowedGrade() const {
    // The place in the list is the grade, so "Epic" gives 2. An unknown text gives 0, the same as
    // "Common".
    return PlaceIn(std::array{"Common", "Rare", "Epic", "Legend"}, cardGradeAllowed).value_or(0);
}

std::optional<Prize> Tournament::PrizeFor(Rank rank) const {
    // The pairs stand in the order of Rank's values, which index them. A missing amount means no
    // prize, while an amount of 0 still is one; a missing type means Cash.
    const auto [value, type] = std::array{std::pair(&prize, &prizeType), std::pair(&prize2, &prize2Type),
                                          std::pair(&prize3, &prize3Type)}[static_cast<size_t>(rank)];
    if (!*value) return std::nullopt;
    return Prize{type->value_or(PrizeType::Cash), **value};
}

Window Tournament::WindowOf(int stage) const {
    return {this->*WINDOWS[stage].first, this->*WINDOWS[stage].second};
}

void Tournament::SetWindow(int stage, Window window) {
    this->*WINDOWS[stage].first = window.start;
    this->*WINDOWS[stage].second = window.end;
}

bool Tournament::Lists(std::string_view userId) const {
    return PlaceIn(registeredPlayerIds, userId).has_value();
}

std::optional<Side> MatchData::SideOf(std::string_view playerId) const {
    for (const Side side : SIDES) {
        if (Player(side) == playerId) return side;
    }
    return std::nullopt;
}

std::optional<Side> MatchData::Winner() const {
    if (status != COMPLETED) return std::nullopt;
    // Once the match is completed, any text but side A's name counts as a win for B.
    return winner == NameOf(Side::A) ? Side::A : Side::B;
}

std::optional<int> MatchWithKey(std::string_view key) {
    return PlaceIn(MATCH_KEYS, key);
}

MatchData& Fixtures::Match(int match) {
    // Numbers 0 to 3 are round one, 4 and 5 the semis and 6 the final, so 5 gives Semis.S1. Any
    // other number makes at() throw std::out_of_range.
    return *std::array{&Round1.R0, &Round1.R1, &Round1.R2, &Round1.R3, &Semis.S0, &Semis.S1, &Finals}.at(
        match);
}

bool EarnedPrize(const Tournament& tournament, const Fixtures& fixtures, const Placing& placing,
                 std::string_view userId) {
    const MatchData& match = fixtures.Match(placing.match);
    const std::optional<Side> winner = match.Winner();
    if (!winner || !tournament.PrizeFor(placing.rank)) return false;
    // Ranks other than Winner go to the loser of the placing's match: if A won it, they belong to
    // B's player.
    return match.Player(placing.rank == Rank::Winner ? *winner : Other(*winner)) == userId;
}

bool EarnedTicket(const Tournament& tournament, std::string_view userId) {
    return tournament.status == status::CANCELLED && tournament.Lists(userId);
}

bool IsOwedPrize(const Tournament& tournament, const Fixtures& fixtures, const Placing& placing,
                 std::string_view userId) {
    // Only the presence of a claim is tested, not what it says.
    return EarnedPrize(tournament, fixtures, placing, userId) && !(fixtures.*placing.claimed).has_value();
}

bool IsOwedTicket(const Tournament& tournament, const Fixtures& fixtures, std::string_view userId) {
    return EarnedTicket(tournament, userId) && !PlaceIn(fixtures.ticketCancelClaimed, userId);
}

}  // namespace wire::tournament
