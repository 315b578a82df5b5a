/*
 * Checks the rules around entering a tournament: what a refused squad is advised to do, how fees
 * and times are worded, and which server records are accepted. Squads and tournaments are built in
 * place and go straight to the rules. Records from the server pass through ParseTournament or
 * FixturesFrom, which give no value for a record they refuse and shorten lists that are too long.
 * The tests then look at what those two kept.
 */
#include "game/live/social/tournaments/tournament_rules.h"

#include <gtest/gtest.h>

#include "base/date_time.h"
#include "base/json.h"

namespace game {
namespace {

using enum SquadAdvice::Kind;
using enum EntryFeeType;

TEST(TournamentRules, ASquadThatIsTurnedAwayIsToldWhatWouldHelp) {
    // The Coins rows show the order of the checks. Strength comes first and both limits are
    // inclusive: 121 is wrong, while 120 passes and fails on grade 3 instead. At 40 with grade 1
    // only the card is left, to be picked if it is owned and offered if not.
    const struct {
        EntryFeeType fee;
        int least;
        SquadStanding squad;
        bool ownsGrade;
        // The kit bag does not simply grow with the gap in strength. For Silver at 90, a strength
        // of 75 is offered bag 1, 56 is offered bag 0 and 55 is offered bag 1 again.
        SquadAdvice advice;
    } cases[] = {
        {Bronze, 40, {20, 2}, true, {OfferKitBag, 0, true}},
        {Bronze, 40, {25, 2}, true, {WrongStrength}},
        {Bronze, 40, {25, 1}, false, {OfferKitBag, 0, true}},
        {Bronze, 40, {26, 1}, false, {OfferKitBag, 0, false}},
        {Silver, 90, {75, 1}, false, {OfferKitBag, 1}},
        {Silver, 90, {56, 1}, false, {OfferKitBag, 0}},
        {Silver, 90, {55, 1}, false, {OfferKitBag, 1}},
        {Silver, 90, {55, 1}, true, {WrongStrength}},
        {Gold, 100, {80, 1}, false, {OfferKitBag, 2}},
        {Gold, 100, {81, 1}, false, {OfferKitBag, 1}},
        {Coins, 40, {20, 1}, false, {WrongStrength}},
        {Coins, 40, {121, 2}, true, {WrongStrength}},
        {Coins, 40, {120, 3}, true, {GradeTooHigh}},
        {Coins, 40, {40, 1}, true, {PickTheCard}},
        {Coins, 40, {40, 1}, false, {OfferTheCard}},
    };
    for (const auto& each : cases) {
        const Tournament record{.entryFeeType = each.fee,
                                .minStrength = each.least,
                                .maxStrength = 120,
                                .cardGradeAllowed = "Epic"};
        SCOPED_TRACE(&each - cases);
        EXPECT_FALSE(MayRegister(record, each.squad));
        EXPECT_EQ(AdviseSquad(record, each.squad, each.ownsGrade), each.advice);
        // Registering and playing are separate questions: a squad that lacks nothing but the card
        // is refused registration, yet MayPlay accepts it.
        EXPECT_EQ(MayPlay(record, each.squad),
                  each.advice.kind == PickTheCard || each.advice.kind == OfferTheCard);
    }
}

TEST(TournamentRules, FeesAndTimesReadNaturally) {
    const std::tuple<EntryFeeType, const char*, const char*> fees[] = {
        {Coins, "1", "1 COIN"},        {Coins, "2", "2 COINS"},       {Cash, "20", "20 CASH"},
        {Gold, "2", "2 GOLD TICKETS"}, {EntryCode, "", "ENTRY CODE"},
    };
    for (const auto& [type, fee, text] : fees)
        EXPECT_EQ(FeeText({.entryFeeType = type, .entryFee = fee}), text);

    // Built from local time and then converted, so the headings read 9:05 in whatever time zone
    // the test runs. The hour heading has no leading zero; the window text has one.
    const int fivePastNine = DateTime({2030, 3, 4, 9, 5}).ToUniversalTime().UnixSeconds();
    EXPECT_EQ(HourHeading(fivePastNine), "9:05 - 10:05");
    EXPECT_EQ(WindowText({fivePastNine, fivePastNine + 300}), "09:05 - 09:10");
    EXPECT_EQ(StartingText(TimeSpan::FromMinutes(65)), "starting in 5m 0s");
    EXPECT_EQ(StartingText(TimeSpan()), "starting now...");
}

TEST(TournamentRules, ARecordIsTakenOnlyIfItCanBeShownAndPlayed) {
    // Numbers are accepted both as numbers and as text, as in the fee of 30 and the prize of "5".
    // The 6 passed in is the count of stadiums, so index 5 is the last valid one.
    const Json sound{{"tournamentId", "T1"}, {"leagueIndex", 2},  {"prize", "5"},
                     {"entryFee", 30},       {"maxPlayers", "8"}, {"stadiumInfo", {0, 1, 5}}};
    EXPECT_EQ(FeeOf(ParseTournament(sound, 6).value()), 30);

    const Json flaws[] = {{{"leagueIndex", nullptr}},   {{"leagueIndex", 3}},
                          {{"tournamentId", "../x"}},   {{"entryFeeType", 6}},
                          {{"stadiumInfo", {0, 1, 6}}}, {{"stadiumInfo", {-1, 1, 2}}},
                          {{"prize", nullptr}}};
    for (const Json& flaw : flaws) {
        Json record = sound;
        // Replaces one key of a sound record, so that key alone can be the reason for the refusal.
        // Update stores a null as it is, where merge_patch would remove the key.
        record.update(flaw);
        EXPECT_FALSE(ParseTournament(record, 6)) << flaw;
    }
    EXPECT_FALSE(ParseTournament("text", 6));

    // What a broken server could make of the rest is kept to what a card can show.
    Json swollen = sound;
    swollen.update({{"name", std::string(1'000'000, 'W')},
                    {"registeredPlayerIds", std::vector<std::string>(100'000, "p1")}});
    const Tournament kept = ParseTournament(swollen, 6).value();
    // The exact limits are left open: a name keeps 40 to 999 characters, and the list has room for
    // at least the eight players of this tournament.
    EXPECT_GE(kept.name.size(), 40u);
    EXPECT_LT(kept.name.size(), 1000u);
    EXPECT_GE(kept.registeredPlayerIds.size(), 8u);
    EXPECT_LT(kept.registeredPlayerIds.size(), 1000u);

    // Each player of a bracket is a read of his record.
    const std::vector<std::string> crowd(100'000, "p1");
    const tournament::Fixtures bracket =
        FixturesFrom({{"usersRegistered", crowd}, {"aiRegistered", crowd}, {"CurrentRound", "Semis"}})
            .value();
    EXPECT_EQ(bracket.CurrentRound, "Semis");
    for (const auto* players : {&bracket.usersRegistered, &bracket.aiRegistered}) {
        EXPECT_GE(players->size(), 8u);
        EXPECT_LT(players->size(), 1000u);
    }
}

}  // namespace
}  // namespace game
