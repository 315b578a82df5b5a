/*
 * The rules behind the offline setup screens are called here as plain functions, with no match or
 * screen loaded. Arrows, fees, rents and pitches are checked at their edges, and squads are
 * checked by starting from a sound eleven and spoiling one thing at a time. A squad check answers
 * with the message for the first broken rule, or with nothing when the squad may play. Laying out
 * the opponent works in rounds: the layout may ask for one player to be renumbered, and the ids
 * already tried are passed back in so that it moves on.
 */
#include <gmock/gmock.h>

#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"
#include "game/records/data/offline_setup_rules.h"

namespace game::offline {
namespace {

using testing::Optional;

// A step gives the new index and whether either arrow still works from there. From 6, next lands
// on 7, the last entry, and switches next off; pressing next again stays at 7. Going back needs no
// table size, because the lower end is 0.
TEST(OfflineSetup, ArrowsStopAtBothEndsOfATable) {
    const int overs = static_cast<int>(GameData::QUICKMATCH_OVERS.size());
    struct Case {
        int from;
        bool next;
        ArrowStep expected;
    };
    const Case cases[] = {
        {1, true, {2, true, true}},   {6, true, {7, true, false}},  {7, true, {7, true, false}},
        {1, false, {0, false, true}}, {0, false, {0, false, true}}, {5, false, {4, true, true}},
    };
    for (const Case& c : cases) {
        const ArrowStep step = c.next ? StepNext(c.from, overs) : StepPrevious(c.from);
        EXPECT_EQ(step.index, c.expected.index) << c.from << (c.next ? " next" : " previous");
        EXPECT_EQ(step.previousEnabled, c.expected.previousEnabled) << c.from;
        EXPECT_EQ(step.nextEnabled, c.expected.nextEnabled) << c.from;
    }
    // A table of one entry, as the multiplayer overs, never moves.
    EXPECT_EQ(StepNext(0, 1).index, 0);
    EXPECT_EQ(StepPrevious(0).index, 0);
}

TEST(OfflineSetup, TeamTypesWrapAndRanksRoundHalfToEven) {
    // Unlike the arrows, this goes round: 5 + 1 in a table of six gives 0, and 0 - 1 gives 5. With
    // a single entry it stays where it is.
    EXPECT_EQ(WrapPointer(5, 1, 6), 0);
    EXPECT_EQ(WrapPointer(0, -1, 6), 5);
    EXPECT_EQ(WrapPointer(0, 1, 1), 0);
    // A half goes to the even neighbour, so 89.5 rises to 90 while 4.5 falls to 4. Rounding halves
    // upwards would give 5 there.
    EXPECT_EQ(AverageRank(91, 88), 90);  // 89.5
    EXPECT_EQ(AverageRank(89, 87), 88);
    EXPECT_EQ(AverageRank(4, 3), 4);  // 3.5
    EXPECT_EQ(AverageRank(5, 4), 4);  // 4.5
    // The second argument is taken off the first: 21 - 20 = 1.
    EXPECT_EQ(DataIndexOf(21, 20), 1);
    EXPECT_EQ(DataIndexOf(3, 0), 3);
}

TEST(OfflineSetup, LeagueTeamsAskTheFeeOnceAndTokensFollowTheType) {
    // One league side is enough for the fee, whichever of the two it is. A first argument of 1
    // means that it is no longer due, even with two league sides.
    EXPECT_TRUE(IsLeagueFeeDue(0, "PLC", "ODI"));
    EXPECT_TRUE(IsLeagueFeeDue(0, "ODI", "COF"));
    EXPECT_FALSE(IsLeagueFeeDue(1, "PLC", "PPL"));
    for (const char* free : {"ODI", "DXI", "APL"}) EXPECT_FALSE(IsLeagueFeeDue(0, free, free)) << free;

    // A single token is written without the plural S.
    EXPECT_EQ(TokenFeeFor("ODI").text, "MATCH FEE = 1 TOKEN");
    EXPECT_EQ(TokenFeeFor("DXI").text, "MATCH FEE = 3 TOKENS");
    EXPECT_EQ(TokenFeeFor("BSL").tokens, 2);
    EXPECT_EQ(TokenFeeFor("BSL").text, "MATCH FEE = 2 TOKENS");
}

TEST(OfflineSetup, StadiumsRentByPlaceAndFixedGroundsKeepTheirPitch) {
    EXPECT_EQ(RentFor(0), 5000);
    EXPECT_EQ(RentFor(4), 5000);
    EXPECT_EQ(RentFor(7), 7500);
    // These grounds have a pitch of their own, 4, which takes the place of the one passed in. On
    // ground 4, PITCH_COMMON turns into PITCH_DEAD, while PITCH_DUSTY is kept.
    for (const char* id : {"3", "12", "13"}) EXPECT_EQ(PitchOnLeaving(id, GameData::PITCH_GREEN), 4) << id;
    EXPECT_EQ(PitchOnLeaving("4", GameData::PITCH_COMMON), GameData::PITCH_DEAD);
    EXPECT_EQ(PitchOnLeaving("4", GameData::PITCH_DUSTY), GameData::PITCH_DUSTY);
}

TEST(OfflineSetup, AnUnlockTakesTheFirstEmptySlot) {
    std::vector<std::string> slots{"1", "", "", ""};
    // The call changes the list it is given and returns the filled slots, with a semicolon after
    // each. Empty slots add nothing to the text, and the next call carries on from the changed
    // list.
    EXPECT_EQ(RecordUnlock(slots, "20"), "1;20;");
    EXPECT_EQ(RecordUnlock(slots, "7"), "1;20;7;");
    EXPECT_EQ(slots, (std::vector<std::string>{"1", "20", "7", ""}));
    // A list that never had its slots still records the unlock.
    std::vector<std::string> none;
    EXPECT_EQ(RecordUnlock(none, "4"), "4;");
}

TEST(OfflineSetup, EveryStadiumIsNamedAsItIsSpelt) {
    // Besides the capitals, the title mends the spelling of this one name; the loop makes sure
    // that the old spelling reaches no stadium's title.
    EXPECT_EQ(GameData::StadiumNameTitle("columbo"), "COLOMBO");
    EXPECT_EQ(GameData::StadiumNameTitle("cape town"), "CAPE TOWN");
    for (const auto& [id, name] : GameData::intl_stadiumsdata)
        EXPECT_EQ(GameData::StadiumNameTitle(name).find("COLUMBO"), std::string::npos) << id;
}

TEST(OfflineSetup, EveryStadiumPlaysOnAGroundAndTheSquadsBackKeyFollowsTheFormat) {
    for (const auto& [id, name] : GameData::intl_stadiumsdata) EXPECT_GE(GroundOf(id), 0) << name;
    // An unknown id gives -1, so the result has to be checked before it is used as an index.
    EXPECT_EQ(GroundOf("99"), -1);
    EXPECT_EQ(GroundOf("22"), 5);  // Dubai
    EXPECT_EQ(GroundOf("15"), 3);  // Lords

    EXPECT_EQ(SquadBackScene(GameData::LIVE_EVENTS), "SceneEvents");
    EXPECT_EQ(SquadBackScene(GameData::QUICK_MATCH), "SceneStadiumSelection");
}

/// Eleven that pass every rule: a captain at 1, a keeper at 2, six bowlers, batsmen above them.
std::vector<Player> SoundEleven(const std::string& teamId, int size = ELEVEN) {
    std::vector<Player> squad;
    for (int number = 1; number <= size; ++number) {
        // Player 6 has both skills, so six count as batsmen (1 to 6) and six as bowlers (6 to 11).
        // Faces are AUS whatever the team, which makes the whole side overseas for the tests of
        // that rule.
        squad.push_back({.id = number,
                         .battingOrder = number,
                         .isCaptain = number == 1,
                         .isWicketKeeper = number == 2,
                         .battingSkill = number <= 6 ? 80.f : 30.f,
                         .bowlingSkill = number >= 6 ? 70.f : 20.f,
                         .faceId = "AUS_" + std::to_string(number),
                         .teamId = teamId});
    }
    return squad;
}

TEST(OfflineSetup, TheFirstBrokenSquadRuleSpeaks) {
    const std::vector<Player> sound = SoundEleven("AUS");
    EXPECT_EQ(BrokenSquadRule(sound, SoundEleven("ENG"), GameData::QUICK_MATCH), std::nullopt);

    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*spoil)(std::vector<Player>&);
        const char* message;
    };
    // Indexes are one less than the player's number. For "four bowlers", s[6] and s[7] are players
    // 7 and 8; without them the six bowlers drop to four, one short of the minimum.
    const Case cases[] = {
        {"no captain", [](auto& s) { s[0].isCaptain = false; },
         "No Captain in AUS Playing XI! Click & Customize any player as Captain."},
        {"two captains", [](auto& s) { s[3].isCaptain = true; },
         "More than 1 Captain in AUS Playing XI is not allowed! Click & Customize Player to remove "
         "Captaincy."},
        {"no keeper", [](auto& s) { s[1].isWicketKeeper = false; },
         "No Wicket Keeper in AUS Playing XI!. Click & Swap Players to Change the squad."},
        {"two keepers", [](auto& s) { s[4].isWicketKeeper = true; },
         "More than 1 Wicket Keeper in AUS Playing XI!. Click & Swap Players to Change the squad."},
        {"four bowlers", [](auto& s) { s[6].bowlingSkill = s[7].bowlingSkill = 10; },
         "Minimum 5 Bowlers are required in AUS Playing XI!. Click & Swap Players to Change the squad."},
        {"ten bowlers, two batsmen",
         [](auto& s) {
             // All eleven become bowlers first, then the captain is taken out, which leaves ten.
             // Players 1 and 2 are the two batsmen, one fewer than the next test lets through.
             for (Player& p : s) p.bowlingSkill = 60, p.battingSkill = 10;
             s[0].bowlingSkill = 10;
             s[0].battingSkill = s[1].battingSkill = 90;
         },
         "Less Batsman in AUS Playing XI!. Click & Swap Players to Change the squad."},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the spoiling of one from adding to the next.
        std::vector<Player> spoilt = sound;
        c.spoil(spoilt);
        // The user's side speaks first, even when the opponent's breaks a rule too.
        std::vector<Player> theirs = SoundEleven("ENG");
        theirs[0].isCaptain = false;
        EXPECT_THAT(BrokenSquadRule(spoilt, theirs, GameData::QUICK_MATCH), Optional(std::string(c.message)))
            << c.what;
    }

    // With the user's side sound, the opponent's is checked by the same rules, and the message
    // names that team instead.
    std::vector<Player> twoKeepers = SoundEleven("ENG");
    twoKeepers[5].isWicketKeeper = true;
    EXPECT_THAT(
        BrokenSquadRule(sound, twoKeepers, GameData::QUICK_MATCH),
        Optional(std::string(
            "More than 1 Wicket Keeper in ENG Playing XI!. Click & Swap Players to Change the squad.")));
}

TEST(OfflineSetup, SquadRulesCountTheElevenOnlyAndOverseasLast) {
    // Ten bowlers with three batsmen, one of them counted twice, may play.
    std::vector<Player> heavy = SoundEleven("AUS");
    for (Player& p : heavy) p.bowlingSkill = 60, p.battingSkill = 10;
    heavy[0].bowlingSkill = 10;
    heavy[0].battingSkill = heavy[1].battingSkill = heavy[2].battingSkill = 90;
    EXPECT_EQ(BrokenSquadRule(heavy, SoundEleven("ENG"), 1), std::nullopt);

    // A second captain among the reserves counts nowhere.
    std::vector<Player> withReserves = SoundEleven("AUS", 13);
    // Index 12 is the thirteenth player, beyond the eleven that are counted.
    withReserves[12].isCaptain = true;
    EXPECT_EQ(BrokenSquadRule(withReserves, SoundEleven("ENG"), 1), std::nullopt);

    // Every face is overseas: format 3 stops it, but only once both sides' shapes hold.
    std::vector<Player> brokenShape = SoundEleven("ENG");
    brokenShape[1].isWicketKeeper = false;
    EXPECT_THAT(BrokenSquadRule(SoundEleven("AUS"), brokenShape, GameData::PLC),
                Optional(testing::StartsWith("No Wicket Keeper in ENG")));
    EXPECT_THAT(BrokenSquadRule(SoundEleven("AUS"), SoundEleven("ENG"), GameData::PLC),
                Optional(std::string("More than 4 Foreign Players in AUS Playing XI. Click & Swap Players to "
                                     "Change the squad.")));
    // The same two sides pass in a quick match, so the limit on foreign players depends on the
    // format.
    EXPECT_EQ(BrokenSquadRule(SoundEleven("AUS"), SoundEleven("ENG"), GameData::QUICK_MATCH), std::nullopt);

    // An empty squad is answered like one without a captain. There is no player to take the team's
    // name from, hence the two spaces in the message.
    EXPECT_THAT(BrokenSquadRule({}, SoundEleven("ENG"), 1),
                Optional(std::string("No Captain in  Playing XI! Click & Customize any player as Captain.")));
}

TEST(OfflineSetup, TheOpponentIsLaidOutOneToElevenAndRenumberedOnce) {
    std::vector<Player> squad = SoundEleven("PLC1", 13);
    // Here the format sets no limit on overseas players, so the first eleven are laid out, the
    // other two are reserves and nobody has to move.
    OpponentLayout layout = LayOutOpponent(squad, GameData::QUICK_MATCH, {});
    EXPECT_EQ(layout.eleven.size(), 11u);
    EXPECT_EQ(layout.reserves.size(), 2u);
    EXPECT_FALSE(layout.renumber);

    // Five overseas players at the top in format 3: the fifth is asked to bat at 12.
    for (int i = 5; i < 13; ++i) squad[size_t(i)].faceId = "IND_" + std::to_string(i);
    layout = LayOutOpponent(squad, GameData::PLC, {});
    ASSERT_TRUE(layout.renumber);
    EXPECT_EQ(layout.renumber->id, 5);
    // Four overseas players may play, so player 5 gives up his place; 12 is the first one after
    // the eleven.
    EXPECT_EQ(layout.newBattingOrder, 12);

    // A write that did not take leaves him where he was, rather than asking again for ever.
    layout = LayOutOpponent(squad, GameData::PLC, {5});
    ASSERT_TRUE(layout.renumber);
    // Player 5 has been tried, so the next request goes to player 6, who is to fill the fifth
    // place left open among the eleven.
    EXPECT_EQ(layout.renumber->id, 6);
    EXPECT_EQ(layout.newBattingOrder, 5);

    // Exactly eleven, one of them a fifth overseas player: he shows in neither list.
    std::vector<Player> eleven = SoundEleven("PLC1");
    for (int i = 0; i < 11; ++i) eleven[size_t(i)].faceId = i < 5 ? "AUS" : "IND_";
    // Moves the five overseas players to the end, so the fifth of them bats at 11 and there is no
    // twelfth player to step in. That leaves ten shown and no renumbering to ask for.
    std::ranges::rotate(eleven, eleven.begin() + 5);
    // The rotation carried the old batting orders along with the players, so they are written
    // again to match the new places.
    for (int i = 0; i < 11; ++i) eleven[size_t(i)].battingOrder = i + 1;
    layout = LayOutOpponent(eleven, GameData::AUCTION_PLC, {});
    EXPECT_EQ(layout.eleven.size(), 10u);
    EXPECT_TRUE(layout.reserves.empty());
    EXPECT_FALSE(layout.renumber);
}

TEST(OfflineSetup, ACustomisationNeedsANameAShirtNameAndDigits) {
    // The name is checked first, then the shirt name, then the number. Four letters fall one short
    // of the first minimum.
    EXPECT_EQ(BrokenCustomisation("ABCD", "ABC", "7"), "Player Name should be minimum 5 Characters!");
    EXPECT_EQ(BrokenCustomisation("ABCDE", "AB", "7"), "Player Shirt Name should be minimum 3 Characters!");
    // One message covers an empty number, a sign, a letter among the digits and a fourth digit.
    // Three digits pass, leading zeros included, as 007 shows below.
    for (const char* number : {"", "-", "12a", "1234"})
        EXPECT_EQ(BrokenCustomisation("ABCDE", "ABC", number), "Player Shirt Number is empty!") << number;
    EXPECT_EQ(BrokenCustomisation("ABCDE", "ABC", "007"), std::nullopt);
    // Five letters of two bytes each are still five.
    EXPECT_EQ(BrokenCustomisation("ÉÉÉÉÉ", "ABC", "1"), std::nullopt);
    EXPECT_EQ(ShirtNumberOf("42"), 42);
}

TEST(OfflineSetup, ACareerSlotWearsItsTeamsCostumeAndItsStagesFace) {
    // The team is read from the sixth field, between semicolons, where it may stand after another
    // part, as in x:PLC-4:y. Its code picks the folder, with U19 sharing odi, and its number the
    // one below that. An unknown code or too few fields gives no path.
    EXPECT_EQ(CareerCostumePath("a;b;c;d;e;x:PLC-4:y;f"), "costumes/plc/4/gencostume_rh");
    EXPECT_EQ(CareerCostumePath("a;b;c;d;e;U19-3:y"), "costumes/odi/3/gencostume_rh");
    EXPECT_EQ(CareerCostumePath("a;b;c;d;e;MARS-3:y"), std::nullopt);
    EXPECT_EQ(CareerCostumePath("a;b"), std::nullopt);
    // The pairs sit on the edges of the bands: A up to 5, B from 6 to 10, C from 11 to 13, D from
    // 14.
    const std::pair<int, char> stages[] = {{5, 'A'}, {6, 'B'}, {10, 'B'}, {11, 'C'}, {13, 'C'}, {14, 'D'}};
    for (const auto& [stage, letter] : stages) EXPECT_EQ(CareerStageLetter(stage), letter) << stage;
    // Stage 8 lies between 6 and 10, so face 2 gets the letter B.
    EXPECT_EQ(CareerStageFace("2", 8), "faces/MyFace2_B");
}

}  // namespace
}  // namespace game::offline
