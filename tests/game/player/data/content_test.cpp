// Holds assets/data to what the game takes for granted. A breach would hang the first run or a match.
#include <gmock/gmock.h>

#include <set>

#include "base/strings.h"
#include "engine/host/resources.h"
#include "game/player/data/card_squads.h"
#include "game/player/economy/card_art.h"
#include "game/player/economy/kit_bag_bank.h"
#include "game/records/data/built_in_data.h"
#include "game/records/data/look_tables.h"
#include "game/records/data/save_file.h"
#include "game/records/data/store_packs.h"
#include "game/records/data/utility.h"
#include "support/economy_test.h"

namespace game {
namespace {

using testing::AnyOf;
using testing::MatchesRegex;

class Content : public support::EconomyTest {
protected:
    // Takes a path without its ending and accepts a .png alone.
    static bool HasPicture(const std::string& path) { return Resources::Locate(path, {".png"}).has_value(); }

    // The fatal check for null comes first because the later ones read through the pointers. It
    // leaves just this helper, so the calling test carries on.
    static void ExpectPlayable(const std::vector<const PlayerCard*>& eleven) {
        ASSERT_THAT(eleven, testing::Not(testing::Contains(nullptr)));
        // A set of pointers folds a repeated card into one, so an eleven that names the same card
        // twice comes out at ten.
        EXPECT_EQ(std::set(eleven.begin(), eleven.end()).size(), ELEVEN);
        std::set<std::string> shirts;
        for (const PlayerCard* card : eleven) shirts.insert(card->jerseynum);
        EXPECT_EQ(shirts.size(), ELEVEN) << "two of an eleven wear one number";
        EXPECT_EQ(std::ranges::count(eleven, "Yes", &PlayerCard::wicketkeeper), 1);
        // At least four must bowl at specialist level; weaker bowlers do not count towards them.
        EXPECT_GE(
            std::ranges::count_if(eleven, [](auto* card) { return card->bowlingskill >= SPECIALIST_SKILL; }),
            4);
    }

    /// Any first squad's batsman times the first match's bowlers in the widest band.
    void ExpectEasyTimingForNewcomers(const OppoTeam_KVRLive& team) {
        for (const std::string& entry : team.Players()) {
            // An entry is one text that holds both the card's name and the level it plays at.
            const auto [name, level] = OppoFinalTeam_KVRLive::FromText(entry);
            const PlayerCard& bowler = *Bank().OppoCardWithName(name);
            if (bowler.bowlingskill < SPECIALIST_SKILL) continue;
            for (const PlayerCard& batsman : players) {
                if (batsman.card_grade != CardLevel::Common || RoleOf(batsman) != PlayerCardType::Batsman)
                    continue;
                // The comparison value is taken from 1 to get the batsman's side of it: a value of
                // 0.3 leaves 0.7, which must lie above mediumTiming. The bowler plays at the level
                // in the team's entry, the batsman at the level the card starts with.
                const float share = 1 - Utility::getComparisionValueBetweenBatsmenAndBowler(
                                            PlayerFromCard(bowler, *ParseInt(level), 1, OPPONENT_TEAM_ID),
                                            PlayerFromCard(batsman, batsman.cur_level, 1, USER_TEAM_ID));
                EXPECT_GT(share, store.matchTimingFactor.mediumTiming) << batsman.name << " against " << name;
            }
        }
    }

    // Members are initialised in the order they are declared, so the catalogue must stay above the
    // players and the store above the rooms. All four refer to the built-in data and copy nothing.
    const AllDataPack& catalogue = BuiltIn::Catalogue();
    const std::vector<PlayerCard>& players = catalogue.myPlayerCardPack.playerCards;
    const StoreCardData& store = BuiltIn::StoreConfiguration();
    const std::vector<RoomInfo>& rooms = store.allRoomsData.roomInfos;
};

TEST_F(Content, EveryPlayerCardIsSound) {
    std::set<std::string> names;
    // The ids must run from 1 without a gap in the order of the catalogue: the third card must
    // have the id "3". Inserting or moving a card means renumbering those behind it.
    for (int id = 1; const PlayerCard& card : players) {
        SCOPED_TRACE(card.name);
        EXPECT_EQ(card.id, std::to_string(id++));
        // insert() reports false for a name that is already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(names.insert(card.name).second);
        EXPECT_THAT(card.name, MatchesRegex("[A-Z. ]{1,28}"));
        EXPECT_EQ(card.jerseyname, card.name) << "a rematch deal names the card by its shirt";
        EXPECT_THAT(card.jerseynum, MatchesRegex("[0-9]+"));
        EXPECT_EQ(card.cur_level, BaseLevelOf(card.card_grade));
        EXPECT_THAT(std::vector({card.captain, card.wicketkeeper}), testing::Each(AnyOf("Yes", "No")));
        EXPECT_THAT(card.bowlingtype, AnyOf("na", "fast", "medfast", "offspin", "legspin"));
        EXPECT_TRUE(HasPicture(PlayerFromCard(card, card.cur_level, 1, USER_TEAM_ID).skillSprite));
        EXPECT_GT(card.drop_weight, 0);
        EXPECT_TRUE(GameData::JerseyTextColors_kvrLive.contains(card.country));
        EXPECT_TRUE(HasPicture(ArtOf(card).picture));
        EXPECT_THAT(std::vector({card.battingstyle, card.bowlingstyle}),
                    testing::Each(AnyOf("Right", "Left")));
        // Both sides must agree: a card without a bowling type has no bowling skill, and a card
        // with a type has some.
        EXPECT_EQ(card.bowlingtype == "na", card.bowlingskill == 0);
        // A card that bowls at all must bowl at specialist level, however well it bats; one that
        // does not bowl must be a specialist batsman. A card with a little bowling skill therefore
        // fails.
        EXPECT_TRUE(card.bowlingskill == 0 ? card.battingskill >= SPECIALIST_SKILL
                                           : card.bowlingskill >= SPECIALIST_SKILL);
        EXPECT_EQ(card.bow_tech_spin != "0/0", card.bowlingtype.ends_with("spin"));

        for (const std::string* range :
             {&card.bt_perf_spin, &card.bt_perf_slow, &card.bt_perf_med, &card.bt_perf_fast,
              &card.bt_perf_swing, &card.bow_tech_spin, &card.bow_tech_slow, &card.bow_tech_med,
              &card.bow_tech_fast, &card.bow_tech_swing}) {
            // A range such as "40/65" splits into a low and a high end. An end that is not a
            // number becomes -1 and fails the check below, either as a negative low or as a high
            // below the low.
            const std::vector<std::string> ends = Split(*range, "/");
            ASSERT_EQ(ends.size(), 2u) << *range;
            const float low = ParseFloat(ends[0]).value_or(-1), high = ParseFloat(ends[1]).value_or(-1);
            EXPECT_TRUE(low >= 0 && low <= high && high <= 100) << *range;
        }
        const PlayerCurrentSkill first = SkillsAtLevel(card, card.cur_level);
        // A bowling range may be "0/0", but at the starting level none of the five batting values
        // may be zero.
        EXPECT_GT(std::min({first.bt_perf_spin, first.bt_perf_slow, first.bt_perf_med, first.bt_perf_fast,
                            first.bt_perf_swing}),
                  0);
        EXPECT_LE(std::max(card.battingskill, card.bowlingskill), 100);

        // Goes from the face to its index and back again, so an index that belongs to another face
        // is noticed, which a check for a valid index alone would miss.
        EXPECT_EQ(GameData::SKIN_TONES[GameData::getSkinToneID(card.faceid)], card.faceid);
        EXPECT_GE(GameData::getHairStyleID(card.hairstyle_id), 0);
        EXPECT_GE(GameData::getHairColorID(card.haircolor), 0);
        // "none" stands for a clean-shaven card and needs no entry in the table of face styles.
        EXPECT_TRUE(card.facehair_id == "none" || GameData::getFaceStyleID(card.facehair_id) >= 0);
    }
    EXPECT_GE(players.size(), 49u) << "a computer captain is drawn from the first 49";

    for (int grade = 0; grade < GRADE_COUNT; ++grade) {
        // A draw may ask for any grade, with or without a batsman, so each of these pairs needs at
        // least one card to give.
        for (const bool isBatsman : {true, false}) {
            EXPECT_TRUE(
                Bank().CardWithCardLevelResultPage(CardType::PlayerCard, CardLevel(grade), isBatsman));
        }
    }
}

TEST_F(Content, EquipmentAndUpgradesServeTheFirstRun) {
    // Generic because the three kinds of card are different types. The first cards of a pack, as
    // many as starters says, must be Common, and the level check leaves each card room for an
    // upgrade.
    const auto check = [](const auto& cards, size_t count, size_t starters) {
        ASSERT_EQ(cards.size(), count);
        for (size_t i = 0; const auto& card : cards) {
            EXPECT_TRUE(HasPicture(ArtOf(card).picture)) << card.name;
            EXPECT_TRUE(card.cur_level >= 1 && card.cur_level < MAX_CARD_LEVEL) << card.name;
            // The count goes up on the left of the ||, so it moves on for every card. With 3
            // starters the grade matters for the cards at 0, 1 and 2.
            EXPECT_TRUE(i++ >= starters || card.card_grade == CardLevel::Common) << card.name;
        }
    };
    check(catalogue.myBatCardPack.batCards, 15, 3);
    check(catalogue.myJerseyCardPack.jerseyCards, 12, 5);
    check(catalogue.myHelmetCardPack.helmetCards, 5, 1);
    for (const JerseyCard& card : catalogue.myJerseyCardPack.jerseyCards)
        EXPECT_TRUE(GameData::KVRLIVE_HELMETCOLORCODE.contains(card.jersey_texture_id));

    // The names are bound by the order of the members, and the four tables share one type.
    // Reordering the members would swap the tables without a compile error.
    const auto& [player, bat, helmet, jersey] = BuiltIn::Upgrades();
    for (const UnlockCardConfig& table : {player, bat, helmet, jersey}) {
        // Stops below MAX_CARD_LEVEL because each entry is the price of leaving that level. Taking
        // the smaller of the two demands that both cards and coins cost something.
        for (int level = 1; level < MAX_CARD_LEVEL; ++level)
            EXPECT_GT(std::min(table.CardsNeededAt(level), table.CoinsNeededAt(level)), 0);
    }
    EXPECT_LE(player.CardsNeededAt(1), 7) << "the tutorial bag must allow an upgrade";
    // The tutorial's coins must pay for one upgrade and still cover three entries to the first
    // room: at a price of 100 and a fee of 50 the reward would have to be at least 250.
    EXPECT_LE(player.CoinsNeededAt(1) + 3 * rooms[0].entryFee, store.ftueKitBagReward.coins);
    for (const BatCard& card : catalogue.myBatCardPack.batCards) {
        EXPECT_TRUE(card.card_grade != CardLevel::Common || bat.CardsNeededAt(card.cur_level) <= 5)
            << card.name;
    }
}

TEST_F(Content, ComputerTeamsCanPlayAndFitTheLadder) {
    // Lowest and highest sum of an eleven's levels for each step of the ladder. The lowest of all,
    // 11, is eleven players at level 1.
    constexpr std::pair<int, int> BANDS[] = {{11, 24}, {25, 39},   {40, 49},  {50, 74},
                                             {75, 99}, {100, 129}, {130, 165}};
    const auto& teams = BuiltIn::ComputerTeams().oppoteamdata;
    ASSERT_GE(teams.size(), 43u);
    for (int index = 0, previous = 0; const OppoTeam_KVRLive& team : teams) {
        SCOPED_TRACE(index);
        std::vector<const PlayerCard*> eleven;
        int strength = 0;
        for (const std::string& entry : team.Players()) {
            const auto [name, level] = OppoFinalTeam_KVRLive::FromText(entry);
            const PlayerCard* card = eleven.emplace_back(Bank().OppoCardWithName(name));
            ASSERT_TRUE(card) << name;
            // ParseInt gives an empty result for text that is not a number, and an empty optional
            // compares as less than any number, so such a level fails here too.
            EXPECT_TRUE(ParseInt(level) >= card->cur_level && ParseInt(level) <= MAX_CARD_LEVEL) << entry;
            EXPECT_FALSE(index == 0 && card->bowlingtype.ends_with("spin"))
                << "only pace bowls the first match's script";
            strength += *ParseInt(level);
        }
        ExpectPlayable(eleven);
        if (index == 0) ExpectEasyTimingForNewcomers(team);
        // Team 0 shares the first band, since -1 / 6 rounds towards zero. Teams 1 to 6 follow in
        // it, 7 to 12 take the second, and from 37 on the last one holds, with min() keeping later
        // teams there. The index goes up here, so the checks for team 0 must stand above this
        // line.
        const auto [weakest, strongest] = BANDS[std::min((index++ - 1) / 6, 6)];
        EXPECT_TRUE(strength >= weakest && strength <= strongest) << strength;
        // Compares with the team before and stores the new strength in one step. The ladder must
        // rise strictly, so two teams of equal strength fail.
        EXPECT_GT(strength, std::exchange(previous, strength));
    }
}

TEST_F(Content, FranchisesCanPlayAndAgreeWithTheCatalogue) {
    const auto& teams = BuiltIn::FranchiseTeams().iplteams;
    // Fatal, as the loop uses the position of a team as an index into the jersey ids.
    ASSERT_EQ(teams.size(), GameData::FRANCHISE_JERSEY_IDS.size());
    ASSERT_EQ(Bank().IPL_TeamBasedPlayerDatas.size(), teams.size());
    std::set<std::string> names;
    for (size_t i = 0; const Iplteam& team : teams) {
        SCOPED_TRACE(team.teamname);
        // The bank finds a franchise's players by the team's name, so two teams under one name
        // could not be told apart there.
        EXPECT_TRUE(names.insert(team.teamname).second);
        EXPECT_EQ(team.jerseyid, GameData::FRANCHISE_JERSEY_IDS[i++]);
        EXPECT_EQ(std::ranges::count(team.players, "Yes", &IplPlayer::Captain), 1);
        // The league's flags overwrite the catalogue's, so a keeper must be one in both.
        for (const IplPlayer& player : team.players) {
            const PlayerCard* card = Bank().PlayerCardWithId(std::to_string(player.id));
            ASSERT_TRUE(card) << player.id;
            EXPECT_EQ(player.wicketkeeper, card->wicketkeeper) << player.id;
        }
        const auto& cards = Bank().IPL_TeamBasedPlayerDatas.at(team.teamname);
        ExpectPlayable({cards.begin(), cards.end()});
    }
}

TEST_F(Content, EveryRoomCanBeReachedAndPaysWhatItShows) {
    constexpr const char* ROOM_BAGS[] = {"P01", "P02", "MK01", "MK02", "PK01", "PK02"};
    // ROOM_BAGS is read by the room's index, so the number of rooms must be known before the loop.
    ASSERT_EQ(rooms.size(), 6u);
    EXPECT_EQ(rooms[0].unlockTrophies, 0);
    EXPECT_LE(store.matchMakingController_v1[0].MinPlayerStrength, 19) << "the first squad's strength";
    // Adds up the most trophies that the rooms so far can give. A room is checked before its own
    // trophies are added, so it must be reachable from the earlier ones: if the first room offers
    // 100, the second may ask for 100 but not 101.
    for (int index = 0, trophiesOnOffer = 0; const RoomInfo& room : rooms) {
        SCOPED_TRACE(room.roomName);
        EXPECT_LE(room.unlockTrophies, trophiesOnOffer);
        // The test for index 0 comes first so that the first room does not look for one before it.
        EXPECT_TRUE(index == 0 || (room.entryFee > rooms[index - 1].entryFee &&
                                   room.unlockTrophies > rooms[index - 1].unlockTrophies));
        EXPECT_GT(room.winTrophyAmt, room.loseTrophyAmt) << "winning half must climb";
        EXPECT_TRUE(room.overs >= 1 && room.overs <= 5);
        EXPECT_EQ(room.kitBagId, ROOM_BAGS[index]);
        EXPECT_EQ(room.winAmount, 2 * room.entryFee) << "matchmaking shows the pot";
        EXPECT_GE(ParseInt(room.onlinePlayerRandomValue), 600);
        EXPECT_TRUE(HasPicture("UI/Rooms/Unlocked/" + room.roomImgSpriteName) &&
                    HasPicture("UI/Rooms/Locked/" + room.roomImgSpriteName));
        // The matchmaking table goes by the same index as the rooms, and at() throws if it is
        // shorter than they are.
        EXPECT_THAT(store.matchMakingController_v1.at(index).MaxContinousWins, MatchesRegex("[0-9]+/[0-9]+"));

        // The tiles promise Rare cards from the third room and Epic ones from the fifth.
        const KitBag* bag = KitBagBank::KitBagWithId(room.kitBagId);
        ASSERT_TRUE(bag);
        EXPECT_EQ(bag->cardLevelSplit[1].totalCards > 0, index >= 2);
        EXPECT_EQ(bag->cardLevelSplit[2].totalCards > 0, index >= 4);
        trophiesOnOffer += room.maxTrophyAmt;
        ++index;
    }
    EXPECT_GT(KitBagBank::KitBagWithId(KitBagBank::VIP_KIT)->cardLevelSplit[3].totalCards, 0);
}

TEST_F(Content, TheStoreHasWhatItsScreensIndex) {
    const StoreDataCreator& packs = BuiltIn::StorePacks();
    EXPECT_GT(DateTime::Parse(store.expiryTime), WallClock().UtcNow());
    // Compared as one list so that a failure prints all eight counts together. The expected
    // numbers follow the order of the sizes above them, so a new entry needs its number at the
    // same place.
    EXPECT_EQ(std::vector({store.allCards.size(), store.newComboOffer.size(), store.cashStorePack.size(),
                           store.notEnoughCoinsStore.size(), store.miniStoreCash.size(),
                           store.AIForTournaments.size(), packs.kitPacks.size(), packs.ticketPacks.size()}),
              std::vector<size_t>({2, 6, 6, 6, 3, 3, 3, 12}));
    EXPECT_GE(store.dailyRewardValues.size(), 28u);
    EXPECT_FALSE(store.matchMakingController.empty());
    EXPECT_THAT(store.resultCardDealsTeamStrengthRange, MatchesRegex("[0-9]+/[0-9]+/[0-9]+/[0-9]+"));
    // The dots are taken out and the digits read as one number: "2.4" becomes 24 and passes, "2.3"
    // becomes 23 and does not.
    EXPECT_GT(ParseInt(ReplaceAll(GameData::APP_VERSION, ".", "")), 23)
        << "combo offers need a later version";
    EXPECT_GE(packs.cashPacks.size(), 5u);
    EXPECT_FALSE(packs.coinPacks.empty());
    EXPECT_EQ(store.coinsStorePack.size(), packs.coinPacks.size());

    for (const SingleStoreCardData& deal : store.allCards) EXPECT_TRUE(Bank().PlayerCardWithId(deal.id));
    for (const StoreNewComboOffer& offer : store.newComboOffer) {
        EXPECT_GT(ParseInt(offer.expiryTime).value_or(0), 0) << "seconds, " << offer.packName;
        // A combo can hold several cards in one text, so "3/17" is looked up as card 3 and card
        // 17.
        for (const std::string& id : Split(offer.cardId, "/"))
            EXPECT_TRUE(Bank().PlayerCardWithId(id)) << offer.packName;
    }
    // Every price step needs one price for each grade of card.
    for (const SingleStepCashCardData& step : BuiltIn::CardPrices().allCashCardData)
        EXPECT_EQ(step.cashForCardGrade.size(), GRADE_COUNT);
    for (const auto* offer :
         {&Deck().supremeKitBagOfferData, &Deck().ultimateKitBagofferData, &Deck().vipKitBagOfferData})
        EXPECT_GT(offer->basePrice, 0);

    const auto check = [](const auto& shelf) {
        for (const auto& pack : shelf) EXPECT_TRUE(HasPicture(pack.mainImg)) << pack.title;
    };
    check(packs.cashPacks);
    check(packs.coinPacks);
    check(packs.ticketPacks);
}

TEST_F(Content, KitBagsFitTheirScreens) {
    EXPECT_EQ(BuiltIn::KitBags().kitBags.size(), 11u);
    for (const KitBag& bag : BuiltIn::KitBags().kitBags) {
        SCOPED_TRACE(bag.kitId);
        EXPECT_LE(bag.totalSlots, 8) << "the opening screen's tray";
        EXPECT_EQ(bag.cardLevelSplit.size(), GRADE_COUNT);
        EXPECT_THAT(bag.kitId, MatchesRegex("[A-Z0-9]+"));
        // More than nothing and less than a day. Together with the whole minutes asked for below,
        // the longest wait that passes is 86340 seconds, or 23 hours and 59 minutes.
        EXPECT_TRUE(bag.unlockTimeInSecs > 0 && TimeSpan::FromSeconds(bag.unlockTimeInSecs).Days() == 0);
        EXPECT_EQ(bag.unlockTimeInSecs % 60, 0) << "the countdown shows whole minutes";
        ASSERT_FALSE(bag.kitBagSlots.empty());
        // Coins must lead the first slot. The fatal check above makes sure that there is a first
        // slot to read.
        EXPECT_EQ(bag.kitBagSlots[0].slotItem.at(0).itemType, KitBagSlotItemType::Coins);
        for (size_t slot = 0; slot < bag.kitBagSlots.size(); ++slot) {
            for (const KitBagSlotSingleItem& item : bag.kitBagSlots[slot].slotItem) {
                EXPECT_NE(item.itemType, KitBagSlotItemType::BunchOfCards);
                // A CoinReward may stand in the first slot but in no later one.
                EXPECT_TRUE(slot > 0 || item.itemType != KitBagSlotItemType::CoinReward);
            }
        }
        EXPECT_TRUE(HasPicture("UI/KitBags/Closed/" + bag.kitId) &&
                    HasPicture("UI/KitBags/Opened/" + bag.kitId));
    }
}

TEST_F(Content, TheThreeCopiesOfTheCatalogueAreOne) {
    // The copies are compared as text, so the order of the entries counts as well as their values.
    // A change to the catalogue has to reach all three.
    const std::string plain = ToJsonText(catalogue);
    EXPECT_EQ(ToJsonText(OpenCatalogue(BuiltIn::EnvelopedCatalogue()).value()), plain);
    // The seed file may hold more around the catalogue, but the catalogue's text must appear in it
    // character for character, so reformatting the file would fail here.
    EXPECT_TRUE(base::Contains(ReadFile(AssetsFolder() / "seed/InitCardData.json").value(), plain));
}

}  // namespace
}  // namespace game
