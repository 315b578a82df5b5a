// The hub and the phone's stand-ins, as the rest of the game meets them.
#include "game/player/economy/economy_reports.h"
#include "game/player/platform/gpgs_manager.h"
#include "game/player/platform/offer_agent_manager.h"
#include "game/player/social/tournament_ticket_sync_manager.h"
#include "game/screens/platform/game_rating_manager.h"
#include "services/backend.h"
#include "support/store_test.h"

namespace game {
namespace {

using services::ThePhone;

class Phone : public support::StoreTest {
protected:
    /// The coins that a video for them earns under that script.
    int CoinsFromVideo(const char* script) {
        const int before = Deck().Coins;
        Settings::Set("ads_stand_in", script);
        Hub().ShowAdNetworkRewardedVideo(PlacementKeys::ADS_KEY_EARN_COINS);
        RunFor(8);
        // Checked for each script, paid or not: a video that fails or is cancelled must leave
        // neither the playing flag nor the loading cover behind, or the next call would start from
        // a blocked game.
        EXPECT_FALSE(GameData::isAdsPlaying) << script;
        EXPECT_FALSE(At("adLoading")->IsActive()) << script;
        return Deck().Coins - before;
    }
};

// All the videos up to the relaunch run in one session, so each payment that follows a failure
// shows that the failure did not stick.
TEST_F(Phone, OnlyAWholeVideoPaysAndNoFailureIsForEver) {
    const int reward = Deck().storeCardData.watchVideoRewardCoins;
    EXPECT_EQ(CoinsFromVideo("cancel"), 0);
    EXPECT_EQ(CoinsFromVideo("fail"), 0);
    EXPECT_EQ(CoinsFromVideo("succeed"), reward);
    // The first of these uses up the ad that was loaded ahead.
    EXPECT_EQ(CoinsFromVideo("no_fill") + CoinsFromVideo("no_fill"), 0);
    // Without a connection even the "succeed" script pays 0. The same script pays again once the
    // setting is back, with no relaunch between.
    Settings::Set("network", "offline");
    EXPECT_EQ(CoinsFromVideo("succeed"), 0);
    Settings::Set("network", "online");
    EXPECT_EQ(CoinsFromVideo("succeed"), reward);
    // Two of the seven videos so far were paid: the first "succeed" and the one after
    // reconnecting. The others must not move the count.
    EXPECT_EQ(Deck().watchVideoCount, 2);

    // Written to the file before Launch so that the script is already in place while the game
    // starts up.
    WriteFile(profile / "settings.ini", "ads_stand_in = fail_to_initialise\n");
    Launch();
    EXPECT_EQ(CoinsFromVideo("fail_to_initialise"), 0);
}

TEST_F(Phone, TheAdNetworkAnswersWhileTheGameStandsStill) {
    // As an offer that stops the match does: a video asked meanwhile still loads and pays.
    Time::SetScale(0);
    EXPECT_EQ(CoinsFromVideo("succeed"), Deck().storeCardData.watchVideoRewardCoins);
    // Set back so that nothing after this test runs at a standstill.
    Time::SetScale(1);
}

TEST_F(Phone, TheAdOnScreenMustRunItsCourse) {
    const int before = Deck().Coins;
    // The balance is checked at the top of each round, so the second round's check proves that the
    // first, left after 3, paid nothing. Only the round of 5.5 may raise the coins.
    for (const float watched : {3.f, 5.5f}) {
        EXPECT_EQ(Deck().Coins, before);
        Hub().ShowAdNetworkRewardedVideo(PlacementKeys::ADS_KEY_EARN_COINS);
        RunFor(watched);
        PressBack();
        // The back key must not reach the menu under the ad, where it would bring up the quit
        // question.
        EXPECT_FALSE(Shows("quit"));
        Touch(Hub().node->Find("ad/leave"));
        RunFor(1);
    }
    EXPECT_GT(Deck().Coins, before);
}

TEST_F(Phone, InterstitialsSpareNewcomersAndOutliveASceneChange) {
    // With the matches of a new deck the call is simply ignored, and the flag stays down.
    Hub().ShowAdNetworkInterstitialAd();
    EXPECT_FALSE(GameData::isAdsPlaying);

    // One match more than the trigger count is enough for the ad to show.
    Deck().TotalMatches = Deck().storeCardData.intersitialAdTriggerCount + 1;
    Hub().ShowAdNetworkInterstitialAd();
    // The menu is built anew while the ad is open. The ad hangs under the hub's node, so its leave
    // button can still be touched, and closing it clears the flag and leaves one ad counted.
    ReenterMenu();
    Touch(Hub().node->Find("ad/leave"));
    EXPECT_FALSE(GameData::isAdsPlaying);
    EXPECT_EQ(Deck().interstitialVideoCount, 1);
}

TEST_F(Phone, LoadingEventsCarryTheUserId) {
    // The first value is a placeholder that the hub replaces with the user's id. The second must
    // arrive as given.
    Hub().SendEventData(E_EVENT_NAME::Loading_AppleLoginError, {"overwritten", "kept"});
    const auto& reports = ThePhone().analytics.Latest();
    const auto sent = std::ranges::find(reports, "Loading_AppleLoginError", &services::Report::name);
    // An assertion and not an expectation, because the lines below dereference the iterator.
    ASSERT_NE(sent, reports.end());
    EXPECT_EQ(sent->parameters[0].second, services::TheBackend().CurrentUser()->uid);
    EXPECT_EQ(sent->parameters[1].second, "kept");
    EXPECT_EQ(game::NameOf(E_EVENT_NAME::IAP_Offer_EpicPack), "IAP_Offer_EpicPack");
}

TEST_F(Phone, AReminderReplacesItsNamesakeAndShowsWhenDue) {
    // Both use one id, so the second takes the first one's place. Had the first survived, it would
    // be showing by 3.5, when the toast must still be hidden.
    Hub().ScheduleNotification("first", "", 2, NotificationIds::FREE_KIT_NOTIFICATION_ID);
    Hub().ScheduleNotification("second", "", 4, NotificationIds::FREE_KIT_NOTIFICATION_ID);
    RunFor(3.5f);
    EXPECT_FALSE(Hub().node->Find("toast")->IsActive());
    RunFor(2);
    EXPECT_EQ(Says("notifications/title"), "second");
    // A reminder that has been shown leaves the pending list, so its id is free again.
    EXPECT_FALSE(ThePhone().notifications.Pending().contains(NotificationIds::FREE_KIT_NOTIFICATION_ID));
}

// The economy stands below the hub and the offers service, and reaches them through what it declares.
TEST_F(Phone, TheEconomysReportsReachTheHubAndTheOffersService) {
    using services::Destination;
    // Counts by destination and name together, as one unlock can be reported to more than one
    // destination.
    const auto sent = [](Destination destination, const std::string& name) {
        return std::ranges::count_if(ThePhone().analytics.Latest(), [&](const services::Report& report) {
            return report.destination == destination && report.name == name;
        });
    };
    struct Unlock {
        int room;
        const char* event;
        const char* attribution;
    };
    // Room 1 has only an attribution name, while room 3 has a backend event as well. The null
    // event skips the second check.
    for (const Unlock& unlock : {Unlock{1, nullptr, "unlmum"}, Unlock{3, "StadiumUnlock_Lords", "unllor"}}) {
        const auto before = sent(Destination::Attribution, unlock.attribution);
        reports::RoomUnlocked(unlock.room);
        EXPECT_EQ(sent(Destination::Attribution, unlock.attribution), before + 1) << unlock.room;
        if (unlock.event) EXPECT_EQ(sent(Destination::Backend, unlock.event), 1) << unlock.room;
    }
    const size_t reported = ThePhone().analytics.Latest().size();
    reports::RoomUnlocked(0);
    EXPECT_EQ(ThePhone().analytics.Latest().size(), reported) << "the first ground is never locked";

    const auto gained = sent(Destination::Offers, "coins_sourced");
    reports::CoinsGained(50, "KitBag", "KitBagOpen");
    reports::CoinsSpent(20, "CardUpgrade", "CardsPage");
    // The last report is taken, so no other reporting call may come between CoinsSpent and this
    // line.
    const services::Report& spent = ThePhone().analytics.Latest().back();
    EXPECT_EQ(sent(Destination::Offers, "coins_sourced"), gained + 1);
    EXPECT_EQ(spent.name, "coins_sunk");
    // The whole list is compared: the order of the parameters counts, and the amount travels as
    // text.
    EXPECT_EQ(spent.parameters,
              (decltype(spent.parameters){{"coins", "20"}, {"sink", "CardUpgrade"}, {"page", "CardsPage"}}));

    // Five minutes ahead, so the reminder is still pending when it is looked for. Cancelling finds
    // it by the same id.
    reports::Remind(NotificationIds::ROOM_NOTIFICATION_ID, TimeSpan::FromMinutes(5), "ground", "");
    EXPECT_TRUE(ThePhone().notifications.Pending().contains(NotificationIds::ROOM_NOTIFICATION_ID));
    reports::CancelReminder(NotificationIds::ROOM_NOTIFICATION_ID);
    EXPECT_FALSE(ThePhone().notifications.Pending().contains(NotificationIds::ROOM_NOTIFICATION_ID));
}

TEST_F(Phone, LinksAreEscapedAndOnlyWebAndMailOnesOpen) {
    // A reference to the device's own list, so links opened later show up through it.
    const auto& opened = ThePhone().device.openedUrls;
    services::TheDevice().OpenUrl("file:///etc/passwd");
    services::TheDevice().OpenUrl("--help");
    EXPECT_TRUE(opened.empty());

    Deck().NickName = "A&b c";
    Hub().ShareText();
    // The "&" in the name must become %26, or it would end the parameter: "A&b c" turns into
    // "A%26b%20c".
    EXPECT_NE(opened.back().find("Username,%20A%26b%20c%20Version"), std::string::npos);
    Hub().SendEmail("DXN FEEDBACK FROM SETTINGS ");
    EXPECT_TRUE(opened.back().starts_with("mailto:support@cricket.example?subject=DXN%20FEEDBACK%20FROM"));
    // No raw space, plus sign or line break may be left anywhere in the link, subject and body
    // alike.
    EXPECT_EQ(opened.back().find_first_of(" +\n"), std::string::npos);
    Hub().OnEULACLick();
    EXPECT_EQ(opened.back(), "https://cricket.example/privacy");
    Hub().OnDisclaimerClick();
    EXPECT_EQ(opened.back(), "https://cricket.example/disclaimer");
}

TEST_F(Phone, OnlyFiveStarsCountAsARating) {
    const Ref<Node> rating = LoadLayout("platform/rating", Menu().node);
    for (const auto& [star, button] : {std::pair{"star3", "feedback"}, {"star5", "rate"}}) {
        // In the second round this proves that three stars with feedback left the key unset. Only
        // the round with five stars may write it.
        EXPECT_FALSE(Preferences::HasKey("PREFS_RATED"));
        rating->SetActive(true);
        RunFor(SETTLING_TIME);
        Touch(rating->Find(star));
        Touch(rating->Find(button));
        Touch(Hub().node->Find("link/close"));
    }
    EXPECT_EQ(Reported("RatingStars_3") + Reported("RatingStars_5"), 2);
    EXPECT_EQ(Preferences::GetInt("PREFS_RATED"), 1);
}

TEST(Rating, IsReportedOnlyForOneToFiveStars) {
    using enum E_EVENT_NAME;
    // 0 and 6 lie just outside the range and give no event, while 1 and 5 are its two ends.
    const std::pair<int, std::optional<E_EVENT_NAME>> cases[] = {
        {-1, std::nullopt}, {0, std::nullopt},  {1, RatingStars_1},
        {3, RatingStars_3}, {5, RatingStars_5}, {6, std::nullopt},
    };
    for (const auto& [stars, event] : cases) EXPECT_EQ(RatingEventOf(stars), event) << stars;
}

TEST_F(Phone, AchievementsNeedTheirCountAndASignedInPlayer) {
    // Makes the check and reads the result in one go, so each call below is a fresh attempt. A
    // best value of 100 counts as earned.
    const auto isEarned = [] {
        GpgsManager::Instance->CheckForAchievement(GpgsManager::E_ACHIEVEMENT_ID::Play10Matches);
        return services::GameServicesStandIn::Best(
                   services::TheServiceConsole().achievements.at("achievement_10_matches").id) == 100;
    };
    Deck().TotalMatches = 9;
    EXPECT_FALSE(isEarned());
    Deck().TotalMatches = 10;
    // The count is now reached, so the only thing that holds the achievement back is the sign-out.
    GpgsManager::Instance->SignOut();
    EXPECT_FALSE(isEarned());

    // Asking for the achievements while signed out ends with the records open, and the check that
    // failed a moment ago then passes.
    GpgsManager::Instance->ShowAchievement();
    RunFor(1);
    EXPECT_TRUE(Hub().node->Find("records")->IsActive());
    EXPECT_TRUE(isEarned());
}

TEST_F(Phone, OverlappingTicketChangesAllCount) {
    TournamentTicketSyncManager& tickets = *TournamentTicketSyncManager::Instance;
    // No time runs between the three calls, so none has been answered when the next is made.
    // Bronze ends at 2 - 1 = 1 and silver at 3. Taking 5 gold from 0 leaves 0, not -5.
    tickets.AddTournamentTickets(2, 0, 0);
    tickets.AddTournamentTickets(0, 3, 0);
    tickets.ReduceTournamentTickets(1, 0, 5);
    RunFor(1);
    Launch();
    EXPECT_EQ(ToJsonText(Deck().ticketData), ToJsonText(TournamentTicketData(1, 3, 0)));
}

TEST_F(Phone, TicketsThatWerePaidForOutlastARestart) {
    // The write is held back, as it would be lost with the connection.
    Deck().isLoadComplete = false;
    TournamentTicketSyncManager::Instance->GrantTickets(0, 0, 4);
    Deck().isLoadComplete = true;
    Launch();
    // Time for the restarted game to deliver the grant. Exactly 4 means that it was neither lost
    // nor made twice.
    RunFor(25);
    EXPECT_EQ(Deck().ticketData.goldTickets, 4);
}

TEST_F(Phone, TheLogReporterNeedsItsTapsWithinTheWindow) {
    const auto tap = [](int times) {
        while (times-- > 0) Hub().OnReporterEnableClicked();
    };
    // Nineteen is one tap short. After 11 the first nineteen no longer count, so 38 taps in all
    // still do not enable the reporter, and the twentieth within one window does.
    tap(19);
    RunFor(11);
    tap(19);
    EXPECT_FALSE(Hub().isReporterEnabled);
    tap(1);
    EXPECT_TRUE(Hub().isReporterEnabled);
}

TEST_F(Phone, TheOffersServiceSeesTheUsersRecordAsItStood) {
    OfferAgentManager& agent = *OfferAgentManager::Instance;
    // Returns a copy, so each call reads the record as it stands at that moment.
    const auto record = [] { return OfferAgentManager::gameDataDic; };
    // No matches played must give "0" and not a division by zero.
    Deck().TotalMatches = 0;
    Deck().TotalWins = 0;
    agent.ChangeInGameData();
    EXPECT_EQ(record().at("winPercentage"), "0");

    Deck().TotalMatches = 40;
    Deck().TotalWins = 12;
    agent.ChangeInGameData();
    // 12 wins in 40 matches make 30 percent, written without a fraction.
    EXPECT_EQ(record().at("winPercentage"), "30");
    EXPECT_EQ(record().at("totalMatchedWon/Played"), "12/40");

    // Switched off, the agent ignores both calls: the record keeps 12 wins although the deck has
    // 13, and the agent does not become initialised.
    agent.isOfferAgentEnabled = false;
    Deck().TotalWins = 13;
    agent.ChangeInGameData();
    agent.OnInitialized();
    EXPECT_EQ(record().at("totalMatchedWon/Played"), "12/40");
    EXPECT_FALSE(agent.isInitialised);
    // The agent is a shared instance, so the switch is put back.
    agent.isOfferAgentEnabled = true;
}

TEST(SpecialOffer, HoldsUntilItsLastInstantHasPassed) {
    SpecialOffersManager offer;
    offer.finishedAt = DateTime::FromUnixSeconds(1'772'366'400);
    // The end itself still belongs to the offer. One second earlier holds too, and the smallest
    // step past it, TimeSpan{1}, expires it.
    EXPECT_FALSE(offer.isOfferExpired(offer.finishedAt));
    EXPECT_FALSE(offer.isOfferExpired(offer.finishedAt - TimeSpan::FromSeconds(1)));
    EXPECT_TRUE(offer.isOfferExpired(offer.finishedAt + TimeSpan{1}));
}

}  // namespace
}  // namespace game
