/*
 * Plays the first run from an empty profile to the home page and checks what it grants, what it
 * stores and what it must leave alone. The tests share one path: launch, tap through the kit bag,
 * then read the deck, the preferences, the save file or the backend. Some put a preferences file
 * in place before launching, to stand for an installation with a past. Later launches and menu
 * entries within a test show whether a result lasts and whether a step is wrongly repeated.
 */
#include <gmock/gmock.h>

#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/user_save_load_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/save_file.h"
#include "services/backend.h"
#include "services/phone/phone.h"
#include "support/menu_test.h"

namespace game {
namespace {

using FirstRunTest = support::MenuTest;

TEST_F(FirstRunTest, GrantsANamedSquadAndStartsOneOverInTheFirstRoom) {
    Launch();
    // Shows that the profile really is new, so that what follows is granted by this run.
    EXPECT_FALSE(Preferences::HasKey(GameData::PLAYER_PRESENT));
    TapThroughKitBag();

    EXPECT_THAT(Deck().NickName, testing::MatchesRegex("GUEST_[0-9]{6}"));
    EXPECT_EQ(Deck().Coins, Deck().storeCardData.ftueKitBagReward.coins);
    EXPECT_EQ(Deck().MyPlayerCards.size(), 15u);
    EXPECT_TRUE(Deck().HasSquad());
    EXPECT_EQ(Deck().initialBatCardId, Deck().startingBatCard->batCard.id);

    const auto online = services::TheBackend().Read("users3/" + BackendManager2::GetUserID());
    // The read finishes only as frames run, and its result is looked at once it has succeeded.
    ASSERT_TRUE(RunUntil([&] { return online.Succeeded(); }));
    // The online list is longer than the 15 player cards counted above, so the two numbers are not
    // meant to agree.
    EXPECT_EQ(online.Result()["privateData"]["allCardData"].size(), 18u);
    EXPECT_EQ(online.Result()["onlineData"]["nickName"], Deck().NickName);

    // A Rare starter, and a reserve.
    for (const Ref<Node>& tile : {Menu().node->Find("firstSquad/tiles")->Child(0),
                                  Menu().node->Find("firstSquad/tiles")->Child(14)}) {
        RunFor(1);
        // The tiles are reached by their place in the list, so the tap goes to the middle of the
        // tile's rectangle on screen and the wait for the pop-up is spelled out.
        TapAt(tile->Require<Widget>()->ScreenRect().Center());
        RunFor(SETTLING_TIME);
        Tap("playerPopUp/close");
    }

    PressBack();
    // The squad page has to be left by its own button; the back key must not offer to quit from
    // here.
    EXPECT_FALSE(Shows("quit"));
    Tap("firstSquad/continue");
    EXPECT_EQ(Scenes::CurrentName(), scenes::MATCHMAKING);
    EXPECT_EQ(Preferences::GetInt(GameData::PREFS_MATCH_OVERS), 1);
    EXPECT_EQ(Preferences::GetString(GameData::S_CUR_USERNAME), Deck().NickName);
}

// Its clock may start at the first run's look at the home page, before that run grants the squad, which
// starts the player's record afresh; the pack has not run out for that.
TEST_F(FirstRunTest, TheStarterPackIsOfferedOnTheHomePageAfterTheFirstRun) {
    ReachHome();
    ASSERT_TRUE(CanTap("offerButtons/starter"));
    // The clock has barely started, so a little under seven days is left, which reads as 6 days
    // and 23 hours.
    EXPECT_TRUE(TextOf("offerButtons/starter/time").starts_with("6d : 23h : "))
        << TextOf("offerButtons/starter/time");
    Tap("offerButtons/starter");
    EXPECT_TRUE(CanTap("starterPack/buy"));
}

TEST_F(FirstRunTest, ThePlayersSinglePlayerProgressOutlivesIt) {
    // As the single-player road leaves the store after a won match and a league begun, beside what it hands a
    // match and the live game's own keys.
    const Json earned = {
        {GameData::S_PREFS_TOTAL_XPS, 90},   {GameData::PREFS_XP_LEVEL, 0},
        {GameData::S_MATCHES_PLAYED, 1},     {GameData::S_MATCHES_WON, 1},
        {GameData::S_TOTAL_RUNS, 31},        {GameData::PREFS_NEW_IPL_STARTED, 1},
        {GameData::PREFS_IPL_WINNER, "MI"},  {GameData::PREFS_CLEAR_STATES, 1},
        {GameData::S_PREFS_PLC_UNLOCKED, 1},
    };
    Json stored = earned;
    // These two keys are the counterpart: they lie in the same file but must be gone after the
    // first run.
    stored.update({{GameData::MP_OPPO_NAME, "Someone"}, {"PREFS_SPL_OFFER_SHOWN", 1}});
    WriteFile(profile / "preferences.json", stored.dump());

    Launch();
    TapThroughKitBag();
    for (const auto& [key, value] : earned.items()) {
        // One of the earned values is 0, so the fallback is -1: with a fallback of 0, a lost key
        // would look like a kept one.
        EXPECT_EQ(value.is_string() ? Json(Preferences::GetString(key)) : Json(Preferences::GetInt(key, -1)),
                  value)
            << key;
    }
    EXPECT_FALSE(Preferences::HasKey(GameData::MP_OPPO_NAME));
    EXPECT_FALSE(Preferences::HasKey("PREFS_SPL_OFFER_SHOWN"));
}

// The attribution network hears of an installation's first guest and Apple sign-ins once, whatever comes
// after.
TEST_F(FirstRunTest, TheFirstSignInsOfTheInstallationAreToldOnce) {
    // The installation has already told of its Apple sign-in, and the first run must not wipe that
    // mark.
    WriteFile(profile / "preferences.json", Json{{GameData::TRIGGRED_APPLE_LOGIN, 1}}.dump());
    Launch();
    TapThroughKitBag();
    EXPECT_TRUE(Preferences::HasKey(GameData::TRIGGRED_GUEST_LOGIN));
    EXPECT_TRUE(Preferences::HasKey(GameData::TRIGGRED_APPLE_LOGIN));

    // On this run.
    const auto toldOfGuests = [] {
        // Counts reports, not parameters: the inner count serves as a yes or no for each report.
        return std::ranges::count_if(
            services::ThePhone().analytics.Latest(), [](const services::Report& report) {
                return std::ranges::count(report.parameters,
                                          std::pair<std::string, std::string>("Login Type", "Guest"));
            });
    };
    ASSERT_EQ(toldOfGuests(), 1);
    // Signing out makes the next launch sign in as a guest once more, which is the repeat that
    // must stay untold.
    services::TheBackend().SignOut();
    Launch();
    // Without proof that the sign-in took place, a count of zero below could simply mean that
    // nothing happened.
    ASSERT_TRUE(
        std::ranges::any_of(services::ThePhone().analytics.Latest(),
                            [](const services::Report& report) { return report.name == "Loading_33"; }))
        << "signed in as a guest again";
    EXPECT_EQ(toldOfGuests(), 0);
}

TEST_F(FirstRunTest, WhatTheLiveGameGaveOutlivesTheSinglePlayerRoad) {
    ReachHome();
    Deck().AddCoins(250);
    // The tuple holds copies, so the first one stays a snapshot while the deck goes on changing.
    const auto live = [] {
        return std::tuple(Deck().Coins, Deck().MyPlayerCards.size(), Deck().TotalMatches);
    };
    const auto before = live();
    Scenes::Load(scenes::TITLE);
    RunFor(3);
    ReenterMenu();
    // Checked twice, after coming back from the title scene and after a new launch, since either
    // could start the record afresh.
    EXPECT_EQ(live(), before);
    EXPECT_FALSE(Deck().startWithFtue);
    Launch();
    EXPECT_EQ(live(), before);
}

TEST_F(FirstRunTest, ANameTooShortFromThePlatformAccountMustBeReplaced) {
    Launch();
    Deck().isAppleUser = true;
    // A single character fails the nickname rule, so the platform's name cannot be taken as it is.
    Preferences::SetString(MyPluginManager::AppleIdName, "Q");
    TapThroughKitBag();
    EXPECT_EQ(TextOf("naming/warning"), "Please enter a longer nickname!");
    // The squad waits for a valid name; no card may be granted while the naming page is still
    // open.
    EXPECT_TRUE(Deck().MyPlayerCards.empty());

    Tap("flag");
    Tap("AU");
    Tap("name");
    Type("Quinn");
    Tap("confirm");

    EXPECT_EQ(Deck().NickName, "Quinn");
    for (const UserPlayerCard& card : Deck().MyPlayerCards) {
        // The flag chosen above decides where the Rare cards come from. The flag's id is AU, while
        // cards spell the country AUS.
        if (card.playerCard->card_grade == CardLevel::Rare) EXPECT_EQ(card.playerCard->country, "AUS");
    }
    EXPECT_TRUE(CanTap("continue"));
}

TEST_F(FirstRunTest, TheFirstWinLeadsThroughTheTutorialBag) {
    Launch();
    TapThroughKitBag();
    // Sets by hand the state that follows the first win; the menu is then entered again so that it
    // acts on these flags.
    Deck().startWithFtue = false;
    Deck().startWithFtue2 = Deck().isFtue1_Complete = true;
    ReenterMenu();
    const int coins = Deck().Coins;
    EXPECT_FALSE(CanTap("home/play"));

    Tap("highlight/bag");
    Tap("startTimer/start");
    for (const char* left : {"3s", "2s", "1s"}) {
        EXPECT_EQ(TextOf("bag/timer"), left);
        Tap("highlight/bag");
        EXPECT_FALSE(Menu().isInKitBagResults);
        // Each round is kept just short of a second, with the tap's own settling time taken off,
        // so that the three readings fall within 3, 2 and 1 before the timer runs out.
        RunFor(1 - SETTLING_TIME - 0.05f);
    }
    // The same tap that was refused during the countdown now opens the bag.
    Tap("highlight/bag");
    TapThroughKitBag();

    // The last drop adds cards without saving, so the end of the opening must save.
    const auto cardsOf = [](const UserPlayerCardSaveDataV2& document) {
        std::vector<std::tuple<CardType, std::string, int>> cards;
        for (const SaveCardData& card : document.privateData.allCardData)
            cards.emplace_back(card.cardType, card.cardId, card.cardProperties.currentCardsForNextLevel);
        return cards;
    };
    const std::optional<UserPlayerCardSaveDataV2> saved = ReadSaveFile();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->privateData.isFtueComplete);
    // Compares the file with what a save made now would contain, so cards added after the last
    // save would show up as a difference.
    EXPECT_EQ(cardsOf(*saved), cardsOf(UserSaveLoadManager::Instance->ConvertSaveDataToObject()));

    EXPECT_THAT(Deck().Coins - coins, testing::AllOf(testing::Ge(40), testing::Le(59)));
    const int total = Deck().Coins;
    Launch();
    // The bag's coins are neither lost nor paid a second time by a new launch.
    EXPECT_EQ(Deck().Coins, total);
    CloseGreetings();
    PressBack();
    EXPECT_TRUE(Shows("quit"));
}

TEST_F(FirstRunTest, EveryTourEndsAtTheRoomsUnlessItIsSkipped) {
    ReachHome();
    const auto begin = [this](const std::string& tour) {
        Tap("topPanel/settings");
        Tap("tours");
        Tap("tourChoice/" + tour);
    };
    UserPlayerCard& opener = *Deck().MyStartingXi[0];
    const int level = opener.properties.currentLevel;
    // Gives the opener exactly the cards and coins for one level, so that the upgrade tour can
    // carry out a real upgrade.
    opener.properties.currentCardsForNextLevel = Bank().playerUpgradeConfig.CardsNeededAt(level);
    Deck().AddCoins(Bank().playerUpgradeConfig.CoinsNeededAt(level));

    for (const char* tour : {"cards", "upgrade", "equipment"}) {
        begin(tour);
        // The bound of 20 steps makes a tour that never ends fail at the check below instead of
        // looping forever.
        for (int step = 0; step < 20 && Shows("tour"); ++step) Tap("spotlight");
        EXPECT_TRUE(Shows("rooms")) << tour;
    }
    // One level over all three tours: only one upgrade may have been carried out.
    EXPECT_EQ(opener.properties.currentLevel, level + 1);

    begin("cards");
    // Skipping ends at the home page, not at the rooms where a finished tour leads.
    PressBack();
    EXPECT_TRUE(CanTap("home/play"));
}

}  // namespace
}  // namespace game
