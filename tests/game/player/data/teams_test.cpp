/*
 * Checks how teams and squads are put together from four sources: the documents of each format,
 * the user's own deck, a squad that a peer has sent through the preferences, and the built-in
 * computer teams. Most tests change shared state first (Preferences, Deck(), Bank(), iAITeamID or
 * _AIPurchasedCards), then load through the database node or a free function such as
 * LoadAITeams(), and compare the result with the cards behind it. That state has to be set before
 * the load that reads it. The tests that move iAITeamID or fill _AIPurchasedCards put them back
 * themselves, because both are globals that outlive the fixture.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/strings.h"

#include "engine/render/texture.h"
#include "game/player/data/card_squads.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/built_in_data.h"
#include "game/records/data/save_file.h"
#include "support/economy_test.h"

namespace game {
namespace {

using namespace GameData;

// Member initialisers run before the constructor's body, so the database node is added before
// GrantSquad() hands out the cards. Tests that look at the user's eleven therefore call
// LoadAllPlayers() themselves once the deck is as they want it.
class Teams : public support::EconomyTest {
protected:
    Teams() { GrantSquad(); }

    // Keeps the order of the players, so a comparison of two results checks places as well as
    // membership.
    static std::vector<int> Ids(const std::vector<Player>& players) {
        std::vector<int> ids;
        for (const Player& player : players) ids.push_back(player.id);
        return ids;
    }

    static std::string Opener(const Lineup& lineup) { return lineup.at(0).PlayerName; }
    /// The opener of the computer team that stands in, as it takes the field.
    static std::string ComputerOpener() { return Opener(LoadAITeams()); }
    /// A computer team as the built-in list deals it, before it gives up the user's cards.
    static Lineup AsDealt(int team) {
        Lineup lineup;
        // Each entry is text that FromText() turns into a name and a level. Nothing here looks at
        // the deck, so the result can serve as the "before" against which LoadAITeams() is
        // compared.
        for (const std::string& entry : BuiltIn::ComputerTeams().oppoteamdata.at(size_t(team)).Players())
            lineup.push_back(OppoFinalTeam_KVRLive::FromText(entry));
        return lineup;
    }

    Ref<XMLGamePlayers> database = Node::Create("Teams")->Add<XMLGamePlayers>();
};

TEST_F(Teams, EachFormatReadsItsOwnDocument) {
    // The counts are compared one format at a time, so a format that read another's document would
    // show up by its name.
    for (const auto& [type, count] : TeamsInTeamType)
        EXPECT_EQ(std::ssize(database->GetTeamsFromTeamType(type)), count) << type;
    EXPECT_EQ(database->GetTeam("ODI", "IND").flag, "sprites/teamtypes/odi/IND");
    // An id that the format does not know gives an empty name, not a failure.
    EXPECT_EQ(database->GetTeamNameFromId("ODI", "MARS"), "");

    // Only the first pair spells out its type; the braced ones after it are converted to match.
    // The database is not reloaded between rounds, so the list of types has to follow the
    // preference at the moment of the call.
    for (const auto& [format, first] :
         {std::pair(AUCTION_PLC, "PLC"), {CHALLENGES, "ODI"}, {MY_CAREER_MATCH, "STREET"}}) {
        Preferences::SetInt(PREFS_MATCH_FORMAT, format);
        EXPECT_EQ(database->GetTeamTypesList().at(0), first);
    }
    EXPECT_TRUE(FileExists(profile / "PLC_AFTER_AUCTION_TEAMS.xml"));
}

TEST_F(Teams, ANationalSidePlaysUnderItsCountrysFlagAndAFranchiseUnderItsBadge) {
    // Compares decoded pixels and not paths, since the same picture is reached under two different
    // names, such as "sprites/teamtypes/odi/IND" and "UI/Flags/New/IN".
    const auto pixels = [](const std::string& picture) { return Texture::Load(picture)->Pixels().pixels; };
    for (const auto& [team, country] :
         {std::pair{"IND", "IN"}, std::pair{"AUS", "AU"}, std::pair{"PAK", "PK"}})
        EXPECT_EQ(pixels(database->GetTeam("ODI", team).flag), pixels(std::string("UI/Flags/New/") + country))
            << team;
    // Neither has a country's flag; each has one of its own.
    EXPECT_NE(pixels(database->GetTeam("ODI", "ENG").flag), pixels("UI/Flags/New/GB"));
    // Also proves that the two sides do not share one fallback picture, which the line above could
    // not tell.
    EXPECT_NE(pixels(database->GetTeam("ODI", "WI").flag), pixels(database->GetTeam("ODI", "ENG").flag));
    EXPECT_FALSE(database->GetTeam("PLC", "BEB").flag.empty());
}

TEST_F(Teams, ASquadOfTheDocumentHasTheLooksAndSkillsOfTheCardsItWasDealtFrom) {
    // Keyed by the name in capitals, because that is how the squads of the document spell their
    // players. If two cards shared a name, emplace() would keep the first.
    std::map<std::string, const PlayerCard*> cards;
    for (const PlayerCard& card : BuiltIn::Catalogue().myPlayerCardPack.playerCards)
        cards.emplace(ToUpper(card.name), &card);
    for (const auto& [type, team] : {std::pair{"ODI", "IND"}, {"TEST", "AUS"}, {"PLC", "CHL"}}) {
        const std::vector<Player> squad = database->LoadTeamSquadFromTeamType(type, team);
        // Without this an empty squad would pass, as the loop below would have nothing to check.
        ASSERT_FALSE(squad.empty()) << type << " " << team;
        for (const Player& player : squad) {
            ASSERT_TRUE(cards.contains(player.name)) << player.name;
            const PlayerCard& card = *cards.at(player.name);
            EXPECT_EQ(player.skinToneCountry, card.faceid) << player.name;
            EXPECT_EQ(player.hairStyle_ID, card.hairstyle_id) << player.name;
            EXPECT_EQ(player.hairColor_ID, card.haircolor) << player.name;
            EXPECT_EQ(player.faceHair_ID, card.facehair_id) << player.name;
            // What the match-ups draw as bars, and the computer's bowling weighs.
            const Player dealt = PlayerFromCard(card, 1, 0, "");
            EXPECT_EQ(std::tuple(player.bat_Fast, player.bat_Spin, player.bow_Fast, player.bow_Spin,
                                 player.levelNo),
                      std::tuple(dealt.bat_Fast, dealt.bat_Spin, dealt.bow_Fast, dealt.bow_Spin, 1))
                << player.name;
            // The tuples above would also be equal if both sides were all zeros, and they leave
            // out bat_Medium and bat_Slow. A player therefore needs some batting skill to pass.
            EXPECT_GT(player.bat_Fast + player.bat_Medium + player.bat_Slow, 0) << player.name;
        }
    }
}

TEST_F(Teams, NoTwoOfADealtSquadWearOneNumber) {
    for (const auto& [type, count] : TeamsInTeamType) {
        for (const Team& team : database->GetTeamsFromTeamType(type)) {
            // A new set for each squad: two teams may use the same number, two men of one squad
            // may not. A repeated number is dropped by the set and leaves it smaller than the
            // squad.
            std::set<int> shirts;
            const std::vector<Player> squad = database->LoadTeamSquadFromTeamType(type, team.id);
            for (const Player& player : squad) shirts.insert(player.jerseyNum);
            EXPECT_EQ(shirts.size(), squad.size()) << type << " " << team.id;
        }
    }
}

TEST_F(Teams, TheUsersSideIsTheSavedElevenEvenWithoutItsFile) {
    // The second round deletes the save file before loading, so the eleven can then come only from
    // the live deck.
    for (const bool hasFile : {true, false}) {
        if (!hasFile) RemoveFile(SaveFilePath());
        database->LoadAllPlayers();
        const std::vector<Player>& eleven = database->GetMyCurrentTeamPlayers();
        ASSERT_EQ(eleven.size(), ELEVEN);
        for (int place = 0; place < ELEVEN; ++place) {
            const UserPlayerCard& card = *Deck().MyStartingXi[place];
            EXPECT_EQ(std::to_string(eleven[place].id), card.playerCard->id);
            EXPECT_EQ(eleven[place].battingOrder, place + 1);
            // The captain is recognised by the address of the held card, not by its id, so
            // userCaptainCard has to point into the same storage as MyStartingXi.
            EXPECT_EQ(eleven[place].isCaptain, &card == Deck().userCaptainCard);
            // The skill is read from the card the user holds, with its own skillProps, and not
            // from the catalogue entry behind it.
            EXPECT_EQ(eleven[place].bat_Medium, card.skillProps.bt_perf_med);
        }
        EXPECT_TRUE(database->GetPlayerTeamWicketKeeper().isWicketKeeper);
        // The opposing captain is the man who bats first.
        EXPECT_EQ(database->GetOpponentTeamCaptain().battingOrder, 1);
    }
}

TEST_F(Teams, APeersSquadIsFieldedOnlyWhenItIsSound) {
    using Eleven = std::vector<SaveCardData>;
    // Each entry breaks one rule and leaves the rest of the squad sound: ten men, twelve men, one
    // man twice, an unknown card, and a level just above and just below the accepted range. A
    // check that went missing would let exactly one of them through.
    const std::function<void(Eleven&)> faults[] = {
        [](Eleven& xi) { xi.pop_back(); },
        [](Eleven& xi) { xi.push_back(xi[0]); },
        [](Eleven& xi) { xi[3] = xi[4]; },
        [](Eleven& xi) { xi[3].cardId = "9999"; },
        [](Eleven& xi) { xi[3].cardProperties.currentLevel = 16; },
        [](Eleven& xi) { xi[3].cardProperties.currentLevel = 0; },
    };
    // Picks the computer team that stands in for a refused squad. It must be set before the table
    // below is built, because ComputerOpener() is called there and loads that team.
    iAITeamID = 20;
    const UserPlayerCardSaveDataV2 sound = *ReadSaveFile();
    Preferences::SetString(MP_OPPO_SQUAD, ToJsonText(sound));
    // The squad is sound in all three rounds and only the jersey changes, so an unknown or empty
    // jersey alone is enough to bring in the computer team.
    for (const auto& [jersey, opener] :
         {std::pair(Bank().myJerseyCardPack.jerseyCards.at(3).jersey_texture_id,
                    Deck().MyStartingXi[0]->playerCard->name),
          {"NOBODY", ComputerOpener()},
          {"", ComputerOpener()}}) {
        Preferences::SetString(MP_OPPO_JERSEY, jersey);
        EXPECT_EQ(Opener(LoadRealOppoTeam()), opener) << jersey;
    }
    // Puts the good jersey back, so that in the loop below only the squad can be the reason for a
    // refusal.
    Preferences::SetString(MP_OPPO_JERSEY, Bank().myJerseyCardPack.jerseyCards.at(3).jersey_texture_id);

    for (const auto& spoil : faults) {
        // A fresh copy for each round, or the faults would pile up and hide one another.
        UserPlayerCardSaveDataV2 sent = sound;
        spoil(sent.publicData.startingXiData);
        Preferences::SetString(MP_OPPO_SQUAD, ToJsonText(sent));
        EXPECT_EQ(Opener(LoadRealOppoTeam()), ComputerOpener());
    }

    // The text is not valid JSON, so no peer's squad can be read from here on. With the league
    // mode switched on the jersey alone decides: "DC" fields the franchise at index 2 of
    // allIplTeams, while "NOBODY" still falls back to the computer team.
    Preferences::SetString(MP_OPPO_SQUAD, "{");
    Preferences::SetInt(PREFS_KVR_NEW_MODE_IPL, 1);
    Preferences::SetString(MP_OPPO_JERSEY, "NOBODY");
    EXPECT_EQ(Opener(LoadRealOppoTeam()), ComputerOpener());
    Preferences::SetString(MP_OPPO_JERSEY, "DC");
    EXPECT_EQ(Opener(LoadRealOppoTeam()), Bank().allIplTeams[2].players[0].Name);
    // The league's squad is now sound, but a shirt that no franchise wears is not a franchise's.
    Preferences::SetString(MP_OPPO_JERSEY, "MS");
    EXPECT_EQ(Opener(LoadRealOppoTeam()), ComputerOpener());
    iAITeamID = 0;
}

TEST_F(Teams, AComputerTeamDealsNoneOfTheUsersCardsAndNeverOneHeFields) {
    // Takes the way to read an id as a parameter, so the same helper serves loaded players, whose
    // id is a number, and held cards, whose id is text.
    const auto idsOf = [](const auto& cards, auto idOf) {
        std::set<std::string> ids;
        for (const auto& card : cards) ids.insert(idOf(card));
        return ids;
    };
    const std::set<std::string> eleven =
        idsOf(LoadPlayerTeamData(), [](const Player& player) { return std::to_string(player.id); });
    // The set drops repeats, so a size of eleven also proves that the user's eleven are eleven
    // different cards.
    ASSERT_EQ(eleven.size(), size_t(ELEVEN));
    const std::vector<OppoTeam_KVRLive>& teams = BuiltIn::ComputerTeams().oppoteamdata;
    // The first team, which meets a newcomer, in reserve; then every card there is.
    std::vector<PlayerCard*> reserves;
    for (const auto& [name, level] : AsDealt(0)) reserves.push_back(Bank().OppoCardWithName(name));
    for (const bool holdsEveryCard : {false, true}) {
        if (holdsEveryCard) {
            reserves.clear();
            for (PlayerCard& card : Bank().myPlayerCardPack.playerCards) reserves.push_back(&card);
        }
        for (PlayerCard* card : reserves) {
            // The held ids are collected anew for each card because the deck grows inside this
            // loop. A card that is already held is passed over.
            if (!idsOf(Deck().MyPlayerCards, [](const auto& held) {
                     return held.playerCard->id;
                 }).contains(card->id))
                Deck().AddPlayerCardToDeck(card, 1);
        }
        // Must be read after the reserves were added, or the cards added just now would not count
        // as the user's.
        const std::set<std::string> held =
            idsOf(Deck().MyPlayerCards, [](const UserPlayerCard& card) { return card.playerCard->id; });
        // With every card held, a reserve is all that can stand in for a man of the eleven.
        const std::set<std::string>& barred = holdsEveryCard ? eleven : held;
        // Counts the dealt places that held a barred card; contains() adds one or zero. If the
        // total stayed low, the checks below would have passed without a single swap to judge.
        int dealtTheUsersCards = 0;
        for (int team = 0; team < std::ssize(teams); ++team) {
            iAITeamID = team;
            const Lineup lineup = LoadAITeams();
            const Lineup dealt = AsDealt(team);
            ASSERT_EQ(lineup.size(), dealt.size());
            std::set<std::string> theirs;
            for (size_t place = 0; place < lineup.size(); ++place) {
                const PlayerCard* standIn = Bank().OppoCardWithName(lineup[place].PlayerName);
                const PlayerCard* was = Bank().OppoCardWithName(dealt[place].PlayerName);
                // Both names must lead to a card, as the checks below read through the two
                // pointers.
                ASSERT_TRUE(standIn && was) << lineup[place].PlayerName;
                dealtTheUsersCards += barred.contains(was->id);
                theirs.insert(standIn->id);
                EXPECT_FALSE(barred.contains(standIn->id))
                    << standIn->name << " is the user's and plays for computer team " << team;
                EXPECT_EQ(RoleOf(*standIn), RoleOf(*was)) << standIn->name << " in place of " << was->name;
                EXPECT_EQ(lineup[place].PlayerLevel, dealt[place].PlayerLevel) << standIn->name;
                // The first team serves a newcomer's first match, whose deliveries are scripted for pace.
                if (team == 0 && !holdsEveryCard) EXPECT_EQ(standIn->bowlingtype, was->bowlingtype);
            }
            EXPECT_EQ(theirs.size(), lineup.size()) << "a man twice in computer team " << team;
        }
        EXPECT_GT(dealtTheUsersCards, ELEVEN)
            << "hardly any of the user's cards were dealt: little was tried";
    }
    iAITeamID = 0;
}

TEST_F(Teams, ARematchCardTakesThePlaceOfTheWeakestOfItsKind) {
    // Only the id, one skill and the level are set. The role has to be told from which skill is
    // there, so the two helpers differ in that alone.
    const auto batsman = [](int id, int level) {
        return Player{.id = id, .battingSkill = 70, .levelNo = level};
    };
    const auto bowler = [](int id, int level) {
        return Player{.id = id, .bowlingSkill = 70, .levelNo = level};
    };
    // The keeper bats at level 1, lower than the batsmen, so he would be the one to go if he were
    // counted as one of them.
    Player keeper = batsman(4, 1);
    keeper.isWicketKeeper = true;
    const std::vector<Player> side{batsman(1, 6), batsman(2, 4), batsman(3, 4),
                                   keeper,        bowler(5, 2),  bowler(6, 3)};

    // Batsmen 2 and 3 tie at level 4 and the later one goes: 9 takes the place of 3, then changes
    // places with the first man, which gives 9, 2, 1. Among the bowlers 5 is weakest at level 2: 9
    // takes his place, then changes with the last man, which gives 6, 9. Nothing changes when the
    // card is already in the side, as with id 2, or when it has no skill to show its kind.
    const std::pair<Player, std::vector<int>> cases[] = {
        {batsman(9, 8), {9, 2, 1, 4, 5, 6}},
        {bowler(9, 8), {1, 2, 3, 4, 6, 9}},
        {batsman(2, 8), {1, 2, 3, 4, 5, 6}},
        {Player{.id = 9}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& [purchased, order] : cases) {
        std::vector<Player> changed = side;
        SwapInPurchasedPlayer(changed, purchased);
        EXPECT_EQ(Ids(changed), order);
    }

    PlayerCard& star = *Bank().GetCardByGrade(CardLevel::Legendary).front();
    star.jerseyname = "THE STAR";
    // An entry is a jersey name and a level with a slash between them. "NOBODY/3" matches no card
    // and must be passed over without stopping the entry after it.
    _AIPurchasedCards = {"NOBODY/3", "THE STAR/12"};
    database->LoadAllPlayers();
    // The list is a global and is needed only during the load, so it is emptied before anything
    // can fail.
    _AIPurchasedCards.clear();
    // The entry was matched by jerseyname, but the player carries the card's own name.
    EXPECT_EQ(database->GetOpponentTeamCaptain().name, star.name);
    EXPECT_EQ(database->GetOpponentTeamCaptain().levelNo, 12);
}

// A match on a profile with cards sets them against a computer team that could deal one of them.
TEST_F(Teams, AgainstTheComputerAManPlaysForOneSideOnlyInEveryFormat) {
    const auto cardOf = [](const Player& player) {
        return Bank().PlayerCardWithId(std::to_string(player.id));
    };
    int sharing = 0;
    for (const int format : {TEST, QUICK_MATCH, MULTIPLAYER_SCORE}) {
        Preferences::SetInt(PREFS_MATCH_FORMAT, format);
        // The global itself is the loop counter, because LoadAllPlayers() reads it to choose the
        // opponents.
        for (iAITeamID = 0; iAITeamID < std::ssize(BuiltIn::ComputerTeams().oppoteamdata); ++iAITeamID) {
            // The team as listed, turned into players without regard to the user's cards, to be
            // compared place by place with what takes the field.
            const std::vector<Player> listed = LoadOppoTeamData(AsDealt(iAITeamID));
            database->LoadAllPlayers();
            std::vector<int> mine = Ids(database->GetMyCurrentTeamPlayers());
            // Every held card counts as the user's, not just the eleven. Ids may occur twice in
            // the list, which does no harm as it is only asked whether an id is there.
            for (const UserPlayerCard& held : Deck().MyPlayerCards)
                mine.push_back(ParseInt(held.playerCard->id).value_or(0));
            const std::vector<Player>& his = database->GetMyOpponentTeamPlayers();
            ASSERT_EQ(his.size(), listed.size());
            for (size_t place = 0; place < his.size(); ++place) {
                const bool shared = std::ranges::count(mine, listed[place].id) > 0;
                if (!shared) {
                    // A man the user does not hold keeps his place; swapping more than necessary
                    // would fail here.
                    EXPECT_EQ(his[place].id, listed[place].id) << "team " << iAITeamID << " place " << place;
                    continue;
                }
                ++sharing;
                EXPECT_EQ(std::ranges::count(mine, his[place].id), 0) << his[place].name;
                EXPECT_EQ(std::ranges::count(his, his[place].id, &Player::id), 1) << his[place].name;
                EXPECT_EQ(RoleOf(*cardOf(his[place])), RoleOf(*cardOf(listed[place]))) << his[place].name;
                EXPECT_EQ(
                    std::tuple(his[place].levelNo, his[place].battingOrder, his[place].isCaptain),
                    std::tuple(listed[place].levelNo, listed[place].battingOrder, listed[place].isCaptain));
            }
            std::set<int> shirts;
            for (const Player& player : his) shirts.insert(player.jerseyNum);
            EXPECT_EQ(shirts.size(), his.size()) << "two of team " << iAITeamID << " wear one number";
        }
    }
    // The loop leaves the index one past the last team, which would be out of range for the next
    // load.
    iAITeamID = 0;
    EXPECT_GT(sharing, 0) << "no computer team holds one of the user's cards";
}

TEST_F(Teams, ASavedElevenIsPickedAgainById) {
    database->LoadAllPlayers();
    const std::vector<int> ids = Ids(database->GetMyCurrentTeamFullSquad());
    // One id is passed as both captain and keeper, so one man has to be able to hold both posts.
    const std::string both = std::to_string(ids[0]);
    // The empty entry and the unknown 9999 are passed over, and the order of the text is kept: the
    // third man of the squad comes first, then the first.
    database->SetSavedMyTeamPlayers(fmt::format("{};;9999;{}", ids[2], ids[0]), both, both);

    const std::vector<Player>& restored = database->GetMyCurrentTeamPlayers();
    EXPECT_EQ(Ids(restored), std::vector({ids[2], ids[0]}));
    EXPECT_TRUE(restored[1].isCaptain && restored[1].isWicketKeeper && !restored[0].isCaptain);
}

TEST_F(Teams, EditsReachTheSavedCopyAndLeaveOneCaptain) {
    const std::vector<Player> squad = database->LoadTeamSquadFromTeamType("ODI", "ENG");
    // The name holds angle brackets, which are markup in XML and come back intact only if they are
    // escaped on writing.
    Player edited = squad[6];
    edited.name = "NEW <NAME>";
    edited.isCaptain = edited.isWicketKeeper = true;
    database->SaveEditedPlayerInfo(true, "ENG", squad[6], edited, true);
    // Two moves that together exchange the second and the fifth man: each is given the place the
    // other had.
    database->UpdatePlayerBattingOrder(true, "ENG", squad[1], 5);
    database->UpdatePlayerBattingOrder(true, "ENG", squad[4], 2);
    // The list passed here was read before the edits, and still the new name, the new captain and
    // the exchange must be there afterwards. The rank of 3 is what this call adds.
    database->SaveTeamToXML({.id = "ENG", .teamType = "ODI", .battingRank = 3, .players = squad});
    database->SaveTeamToXML({.id = "ENG", .teamType = "ODI", .battingRank = 4, .players = {squad[0]}});

    // A second node has none of the first one's memory, so what it returns must have been written
    // to disk.
    const Ref<XMLGamePlayers> later = Node::Create("Teams")->Add<XMLGamePlayers>();
    const std::vector<Player> saved = later->LoadTeamSquadFromTeamType("ODI", "ENG");
    EXPECT_EQ(std::pair(saved[1].id, saved[4].id), std::pair(squad[4].id, squad[1].id));
    // The edited man was made captain and keeper, so whoever held those posts before has to have
    // lost them.
    EXPECT_EQ(std::ranges::count(saved, true, &Player::isCaptain), 1);
    EXPECT_EQ(std::ranges::count(saved, true, &Player::isWicketKeeper), 1);
    EXPECT_EQ(later->GetPlayerTeamCaptain().name, "NEW <NAME>");
    EXPECT_EQ(later->GetTeam("ODI", "ENG").battingRank, 3) << "a team that lacks players is not saved";
}

}  // namespace
}  // namespace game
