/*
 * Drives the home screen the way a player does, with taps on named widget paths and the back key,
 * and then checks the texts on show, the stored preferences and the scene reached. The fixture
 * walks from the title to the home scene before each test, which leaves the welcome pop-up open,
 * so a test that needs the page beneath closes it with one back press. Preferences are the state
 * that screens and tests share: a test writes keys to set up a condition and reads keys to see
 * what a tap stored. Where an effect takes time, the test runs the clock on before it looks.
 */
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/render/renderer.h"
#include "engine/ui/recycled_list.h"
#include "game/match/play/scoring/match_state_saver.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/records/scene_names.h"
#include "game/screens/home/home_ui_manager.h"
#include "game/screens/home/modes.h"
#include "game/screens/home/spin_wheel.h"
#include "game/screens/home/topbar_manager.h"
#include "game/screens/home/tournaments.h"
#include "services/phone/phone.h"
#include "support/menu_test.h"

namespace game {
namespace {

/// A guest who comes through the usual start-up to the offline title, and starts.
class HomeTest : public support::MenuTest {
protected:
    void SetUp() override {
        Launch();
        // The count is in place before the title loads, so the whole walk to the home screen sees
        // it. The tests read graphics level 3 with 8 processors and level 1 with 4.
        services::ThePhone().device.processors = processors;
        Scenes::Load(scenes::TITLE);
        RunFor(1);
        Tap("title/start");
        RunFor(1);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on from a
        // wrong scene.
        ASSERT_EQ(Scenes::CurrentName(), scenes::HOME);
    }

    // The device record is not held by the fixture, so a count left in it would be carried into
    // the next test of the process.
    void TearDown() override { services::ThePhone().device.processors = 0; }

    // Looks the manager up on each call, so the helper stays right after a test has loaded the
    // home scene again.
    static Ref<Node> Home() { return HomeUIManager::Find()->node; }
    // The id has to exist under the home node, because the result of Find is used at once.
    static bool Shows(std::string_view id) { return Home()->Find(id)->IsActive(); }
    void PressBack() { Press(engine::BACK_KEY); }

    // SetUp reads this, so a subclass sets it in its constructor, which runs earlier. A change in
    // a test body comes too late.
    int processors = 8;
};

TEST_F(HomeTest, StartsAGuestWithAFreshWalletAndWelcomesOnce) {
    EXPECT_EQ(TextOf("topBar/coins/amount"), "100000");
    EXPECT_EQ(TextOf("topBar/tokens/amount"), "100");
    EXPECT_EQ(TextOf("topBar/level"), "Level 0");
    EXPECT_EQ(TextOf("topBar/xpBar/label"), "0/350 XP");
    // Full energy is five bars, each of them active. The count is checked first, since the loop
    // below would also pass over a bar with no children.
    EXPECT_EQ(Home()->Find("topBar/energy")->ChildCount(), 5);
    for (const Ref<Node>& bar : Home()->Find("topBar/energy")->Children()) EXPECT_TRUE(bar->IsActive());
    EXPECT_EQ(TextOf("PanelHome/userName"), "GUEST");
    EXPECT_EQ(TextOf("PanelHome/version"), "V_" + Application::version);
    EXPECT_TRUE(Shows("PanelPopup")) << "the welcome";
    EXPECT_EQ(Preferences::GetInt("PREFS_GRAPHICS_LEVEL"), 3) << "eight processors";
    EXPECT_EQ(Renderer::quality, Quality::High);

    PressBack();
    EXPECT_FALSE(Shows("PanelPopup"));
    // With the welcome gone the key reaches the home page itself, which asks before it lets the
    // player leave.
    PressBack();
    EXPECT_TRUE(Shows("PanelExitPopup"));
    Tap("PanelExitPopup/no");
    EXPECT_FALSE(Shows("PanelExitPopup"));

    // A second start spends nothing of what the first left, and greets no more.
    MyXMLPrefs().SavePrefsCoins(5);
    Scenes::Load(scenes::TITLE);
    RunFor(1);
    Tap("title/start");
    RunFor(1);
    // The 5 saved before the title was loaded again does not show: after the second walk the bar
    // reads 100000 as it did after the first.
    EXPECT_EQ(TextOf("topBar/coins/amount"), "100000");
    EXPECT_FALSE(Shows("PanelPopup"));
}

TEST_F(HomeTest, TheBackKeyLeavesEveryPageForHome) {
    PressBack();
    // These pages take the place of PanelHome, so it is enough to watch that panel go and come
    // back.
    for (const char* page : {"modes", "tournaments", "statistics", "help", "credits", "store", "account"}) {
        Tap(std::string("PanelHome/") + page);
        EXPECT_FALSE(Shows("PanelHome")) << page;
        PressBack();
        EXPECT_TRUE(Shows("PanelHome")) << page << " stays open";
    }
    // These lie over the home page, so the check is whether a button beneath can be tapped again,
    // which fails as long as something covers it.
    for (const char* popUp : {"settings", "clearSaved", "career"}) {
        Tap(std::string("PanelHome/") + popUp);
        PressBack();
        EXPECT_TRUE(CanTap("PanelHome/store")) << popUp << " stays open";
    }
    // The commentary chooser is left by a choice or its own button only.
    Tap("PanelHome/commentary");
    PressBack();
    EXPECT_TRUE(Shows("PanelCommentary"));
    // The chooser has to swallow the key as well as stay open. If the key fell through to the home
    // page, the exit question would come up.
    EXPECT_FALSE(Shows("PanelExitPopup"));
    Tap("PanelCommentary/hindi");
    EXPECT_FALSE(Shows("PanelCommentary"));
    EXPECT_EQ(Preferences::GetInt("PREFS_COMMENTARY_LANG"), 2);
}

TEST_F(HomeTest, StatisticsShowTheStoredCountersAndTheStrikeRate) {
    Preferences::SetInt("S_TOTAL_RUNS", 37);
    Preferences::SetInt("S_TOTAL_BALLS", 29);
    Preferences::SetInt("S_SIXERS", 4);
    PressBack();
    Tap("PanelHome/statistics");
    EXPECT_EQ(TextOf("statistics/runs/value"), "37");
    EXPECT_EQ(TextOf("statistics/sixes/value"), "4");
    // The rate is runs per hundred balls to two decimals: 37 / 29 * 100 = 127.586..., shown as
    // 127.59.
    EXPECT_EQ(TextOf("statistics/strikeRate/value"), "127.59");
}

TEST_F(HomeTest, GuestsAreToldWhatNeedsASignIn) {
    PressBack();
    struct Case {
        const char* button;
        const char* message;
    };
    // The texts are compared exactly, down to the line break in the career message, so a change of
    // wording on the screen has to be made here too.
    for (const Case& row :
         {Case{"leaderboard", "PLEASE LOGIN TO USE THIS FEATURE..."},
          Case{"liveEvents", "YOU NEED TO BE SINGED IN TO PLAY LIVE EVENTS!"},
          Case{"auction", "YOU NEED TO BE SINGED IN TO ENTER AUCTION!"},
          Case{"career", "YOU NEED TO BE IN LEVEL 0 OR MORE \nTO UNLOCK MY CAREER MODE!"}}) {
        Tap(std::string("PanelHome/") + row.button);
        // A refusal comes up in one of two panels, so the text is read from PanelPopup if that is
        // showing and from PanelMYCUnlockPopup otherwise.
        const std::string shown =
            Shows("PanelPopup") ? TextOf("PanelPopup/message") : TextOf("PanelMYCUnlockPopup/message");
        EXPECT_EQ(shown, row.message) << row.button;
        // Closes the refusal, so that the next round finds its button uncovered.
        PressBack();
    }
}

TEST_F(HomeTest, TheModesListOffersOneModeAndAnnouncesTheOthers) {
    PressBack();
    Tap("PanelHome/modes");
    std::vector<std::string> names;
    // The report is not limited to one panel, so a text is kept only if its path ends in "/name"
    // and runs through PanelModes. The order of the report is then the order compared.
    for (const engine::WidgetReport& widget : engine::UiSystem::Report())
        if (widget.path.ends_with("/name") && widget.path.find("PanelModes") != std::string::npos)
            names.push_back(widget.text);
    EXPECT_EQ(names, (std::vector<std::string>{"ODI Series", "Test Series", "Gully Cricket"}));

    // A known format is stored beforehand, so that a mode which is only announced but still stored
    // its own format would be caught below.
    Preferences::SetInt("PREFS_MATCH_FORMAT", 1);
    TapAt(OnScreen("PanelModes/content/cell[2]")->rect.Center());
    // A tap at a point gets a wait of its own before its effect is read, where a Tap by name is
    // often read back at once.
    RunFor(SETTLING_TIME);
    EXPECT_EQ(TextOf("PanelPopup/message"), "THIS MODE WILL BE AVAILABLE IN THE UPCOMING UPDATES!");
    EXPECT_EQ(Preferences::GetInt("PREFS_MATCH_FORMAT"), 1);
}

TEST_F(HomeTest, AnUnlockedCupIsKeptAndNotSoldAgain) {
    PressBack();
    Tap("PanelHome/tournaments");
    TapAt(OnScreen("formats/content/cell")->rect.Center());
    RunFor(SETTLING_TIME);
    EXPECT_EQ(TextOf("PanelUnlockPopup/message"), "WOULD YOU LIKE TO UNLOCK ASIAN CUP FOR 0 COINS?");
    Tap("PanelUnlockPopup/yes");
    // Each id in the stored list is closed by a semicolon, so a single unlocked cup reads "11;".
    // The same unlock is also kept as a flag under the cup's own key.
    EXPECT_EQ(Preferences::GetString("S_UNLOCKED_FORMAT_IDS"), "11;");
    EXPECT_EQ(Preferences::GetInt("S_PREFS_ASIA_CUP_UNLOCKED"), 1);
    // The cell is fetched after the purchase, because a recycled list may refill or replace its
    // cells when it refreshes.
    const Ref<ListCell> asianCup = Home()->Find<RecycledList>("formats")->VisibleCells().front();
    EXPECT_FALSE(asianCup->node->Find("lock")->IsActiveSelf()) << "the refreshed cell";

    TapAt(OnScreen("formats/content/cell")->rect.Center());
    RunFor(SETTLING_TIME);
    EXPECT_FALSE(Shows("PanelUnlockPopup")) << "sold again";

    // The guest still holds 100000 coins, as the first cup cost 0. The price of 350000 is out of
    // reach, so the not-enough panel comes up in place of the offer.
    TapAt(OnScreen("formats/content/cell[2]")->rect.Center());
    RunFor(SETTLING_TIME);
    EXPECT_EQ(TextOf("PanelNotEnoughPopup/message"),
              "TO UNLOCK PREMIER LEAGUE CUP YOU NEED 350000 COINS...\nPLEASE GO TO STORE FOR MORE OPTIONS!");
    // One press closes only the panel on top, and the tournaments page under it has to remain.
    PressBack();
    EXPECT_FALSE(Shows("PanelNotEnoughPopup"));
    EXPECT_TRUE(Shows("PanelTournament"));
}

TEST_F(HomeTest, TheFreeSpinPaysTokensAndUsesThePeriod) {
    PressBack();
    Tap("PanelHome/spin");
    EXPECT_EQ(TextOf("PanelSpin/spinsLeft/value"), "3");
    const float started = Time::RealNow();
    Tap("PanelSpin/freeSpin");
    // The limit of 20 seconds leaves room above the longest turn accepted below, 11.3 seconds plus
    // the settling time.
    ASSERT_TRUE(RunUntil([] { return Shows("PanelSpin/reward"); }, 20));
    const float turned = Time::RealNow() - started;
    // The length of a turn is held to a range and not to one value: from 9.2 seconds, less a small
    // tolerance, to 11.3 seconds plus the settling time.
    EXPECT_GT(turned, 9.2f - 0.05f);
    EXPECT_LT(turned, 11.3f + SETTLING_TIME);
    // The guest began with 100 tokens, so the wheel paid either 1 or 5. Both are accepted because
    // the test does not steer where it stops.
    EXPECT_TRUE(MyXMLPrefs().GetPrefsTokens() == 101 || MyXMLPrefs().GetPrefsTokens() == 105);
    // The win counts into the wallet while it is on show.
    EXPECT_LT(std::stoi(TextOf("topBar/tokens/amount")), MyXMLPrefs().GetPrefsTokens());
    // A tenth of a second more than the count takes, so that the text is read after its last step.
    RunFor(TopbarManager::COUNT_UP_TIME + 0.1f);
    EXPECT_EQ(TextOf("topBar/tokens/amount"), std::to_string(MyXMLPrefs().GetPrefsTokens()));
    PressBack();
    EXPECT_TRUE(Shows("PanelSpin")) << "the reward is on show for three seconds";
    RunFor(3);
    EXPECT_FALSE(Shows("PanelSpin/reward"));
    EXPECT_EQ(TextOf("PanelSpin/spinsLeft/value"), "2");
    // Two spins are left and the button is dead all the same, because the spin just taken has
    // started a waiting period whose end is stored under the timer key.
    EXPECT_FALSE(CanTap("PanelSpin/freeSpin"));
    EXPECT_FALSE(Preferences::GetString("KVR2_FreeSpinEndTimer").empty());
    // The same press now closes the wheel, which shows that it was the reward on show that held
    // the panel open before.
    PressBack();
    EXPECT_FALSE(Shows("PanelSpin"));
}

TEST_F(HomeTest, CreditsComeRoundAgain) {
    PressBack();
    Tap("PanelHome/credits");
    const Ref<Node> roll = Home()->Find("roll");
    // The height of the roll grows while it climbs, so a value lower than at the last look marks
    // the jump back to the start. The -1 stands for no wrap seen yet and is also what comes back
    // after a timeout.
    const auto nextWrap = [&] {
        float last = roll->LocalPosition().y, wrappedAt = -1;
        // An ASSERT cannot stand here, since it returns nothing and this lambda returns a float.
        EXPECT_TRUE(RunUntil(
            [&] {
                if (roll->LocalPosition().y < last) wrappedAt = Time::Now();
                last = roll->LocalPosition().y;
                return wrappedAt > 0;
            },
            15));
        return wrappedAt;
    };
    // The roll was already under way when watching began, so the first wrap serves only as a mark.
    const float first = nextWrap();
    // From wrap to wrap is one whole round, 1300 / 120 = 10.83 seconds. The f keeps the fraction:
    // whole-number division would give 10 and miss the tolerance of 0.05.
    EXPECT_NEAR(nextWrap() - first, 1300 / 120.f, 0.05f);
}

TEST_F(HomeTest, SettingsStoreWhatIsChosen) {
    PressBack();
    Tap("PanelHome/settings");
    Tap("cameraTab");
    EXPECT_EQ(TextOf("batsmanCam/name"), "PRO");
    Tap("batsmanCam/previous");
    EXPECT_EQ(TextOf("batsmanCam/name"), "BROADCAST");
    // The choice is stored by the step itself; no save button is pressed in this test.
    EXPECT_EQ(Preferences::GetInt("PREFS_BATSMAN_CAM_ID"), 2);
    Tap("miscTab");
    Tap("copyUserId");
    EXPECT_EQ(TextOf("PanelSettingsPopup/toast"), "USER ID COPIED...");
    RunFor(2);
    EXPECT_EQ(Home()->Find<Text>("PanelSettingsPopup/toast")->Value(), "");
    Tap("graphicsTab");
    Tap("graphicsButtons/low");
    EXPECT_EQ(Preferences::GetInt("PREFS_GRAPHICS_LEVEL"), 1);
    EXPECT_EQ(Renderer::quality, Quality::Low);
    PressBack();
    EXPECT_FALSE(Shows("PanelSettingsPopup"));
    // The pop-up uses the press up. It may not also raise the exit question of the page below.
    EXPECT_FALSE(Shows("PanelExitPopup"));
}

TEST_F(HomeTest, TheStoreShowsOneTabAndNoPrices) {
    PressBack();
    Tap("PanelHome/store");
    // Each active panel adds 1 to the sum, so a result of 1 means that exactly one tab is open on
    // arrival.
    int shown = 0;
    for (const Ref<Node>& panel : Home()->Find("PanelStore/panels")->Children())
        shown += panel->IsActiveSelf();
    EXPECT_EQ(shown, 1);
    Tap("tokens");
    EXPECT_TRUE(Shows("tokenPanel"));
    EXPECT_FALSE(Shows("subscriptionPanel"));
    for (const Ref<Text>& price : Home()->Find("PanelStore")->GetAllInChildren<Text>())
        if (price->node->name == "price") EXPECT_EQ(price->Value(), "BUY");
}

TEST_F(HomeTest, TheGiftOpensToTokensFirstAndLetsGoAfterThreeSeconds) {
    PressBack();
    const Ref<GiftHandler> gift = LoadLayout("home/gift")->GetInChildren<GiftHandler>();
    // The gift comes from a layout of its own, so it is handed the home screen's top bar to show
    // the new token count in.
    gift->EnableGiftPanel(Home()->Find<TopbarManager>("topBar"));
    RunFor(SETTLING_TIME);
    EXPECT_FALSE(CanTap("PanelGift/close"));
    Tap("PanelGift/closedGift");
    EXPECT_EQ(TextOf("openedGift/amount"), "+ 1") << "more than five tokens";
    EXPECT_EQ(TextOf("topBar/tokens/amount"), "101");
    EXPECT_EQ(Preferences::GetInt("KVR2_Gift_version1"), 1);
    EXPECT_FALSE(CanTap("PanelGift/close")) << "opened before its time, the close stays hidden";

    gift->EnableGiftPanel(Home()->Find<TopbarManager>("topBar"));
    // This time the gift is left unopened, and after three seconds the close button can be tapped.
    // The settling time is added on top so that the button is not looked for at the very moment it
    // is due.
    RunFor(3 + SETTLING_TIME);
    Tap("PanelGift/close");
    EXPECT_FALSE(gift->IsActive());
}

TEST_F(HomeTest, ASavedMatchOfTheFormatIsOfferedAndOnlyItsOwnVersionGoesOn) {
    PressBack();
    const Ref<SavedGameChecker> checker = LoadLayout("home/saved_game")->GetInChildren<SavedGameChecker>();
    int yes = 0, no = 0;
    // The counters tell which callback ran, and how often. Each call is judged by the format
    // stored at that moment, which is why the test changes the preference between calls.
    const auto check = [&] { checker->CheckSavedGames([&] { ++yes; }, [&] { ++no; }); };
    Preferences::SetInt("PREFS_MATCH_FORMAT", GameData::QUICK_MATCH);
    check();
    EXPECT_EQ(no, 1) << "no file";

    // Three entries are saved: one of another format, then two quick matches. The checker has to
    // pass over the TEST entry and take the ODI one, not the PLC one behind it.
    MatchState state;
    state.version = GameData::SAVED_XML_TAG;
    state.match.push_back({.id = GameData::TEST, .player_team_type = "TEST"});
    state.match.push_back(
        {.id = GameData::QUICK_MATCH, .player_team_type = "ODI", .opponent_team_type = "DXI"});
    state.match.push_back({.id = GameData::QUICK_MATCH, .player_team_type = "PLC"});
    MatchStateSaver().SaveMatchState(state);
    check();
    RunFor(SETTLING_TIME);
    // Still 1 from the check without a file: while the question is open, neither callback may have
    // run.
    EXPECT_EQ(no, 1);
    ASSERT_TRUE(CanTap("PanelSavedGamePopup/continue"));
    Tap("PanelSavedGamePopup/continue");
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(Preferences::GetString("PREFS_LAST_SEL_PLAYER_TEAM_TYPE"), "ODI") << "the first of the format";
    EXPECT_EQ(Preferences::GetString("PREFS_LAST_SEL_OPPONENT_TEAM_TYPE"), "DXI");
    // A newly made saver gives the answer, so the permission set by the continue button does not
    // live in a single object.
    EXPECT_TRUE(MatchStateSaver().IsLoadMatchEnabled());

    state.version = "v215";
    MatchStateSaver().SaveMatchState(state);
    check();
    RunFor(SETTLING_TIME);
    EXPECT_FALSE(CanTap("PanelSavedGamePopup/continue")) << "another version";
    Tap("PanelSavedGamePopup/discard");
    EXPECT_EQ(no, 2);
    const std::optional<MatchState> left = MatchStateSaver().LoadMatchState();
    ASSERT_TRUE(left);
    // Three entries less the one discarded leaves the TEST entry and one quick match, so the later
    // check for the Asia Cup finds nothing and answers no without a question.
    EXPECT_EQ(left->match.size(), 2u) << "one entry of the format goes";

    Preferences::SetInt("PREFS_MATCH_FORMAT", GameData::ASIA_CUP);
    check();
    EXPECT_EQ(no, 3) << "nothing saved of this format";
}

TEST_F(HomeTest, ThePictureListShowsEveryFormatAndDoesNothing) {
    const Ref<Node> root =
        BuildLayout(R"(<Layout><Scroll id="pictures" controller="TournamentTeamScrollController"
        recycle="true" axis="x" size="1280 256" bar="false"><Row><Group id="cell" controller="TournamentTeamCellView"
        tap="true" size="256" active="false"><Image id="picture"/><Text id="name"/></Group></Row></Scroll></Layout>)");
    RunFrame();
    const Ref<RecycledList> list = root->Find<RecycledList>("pictures");
    EXPECT_EQ(list->Source()->CellCount(), 10);
    const std::vector<Ref<ListCell>> shown = list->VisibleCells();
    // The list is 1280 wide and a cell 256, so 1280 / 256 = 5 of the 10 entries are on show at
    // once.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[1]->node->Get<TournamentTeamCellView>()->_data.spritePath, "UI/icons/tournament_3");
    TapAt(OnScreen("pictures/cell")->rect.Center());
    RunFor(SETTLING_TIME);
    EXPECT_EQ(Scenes::CurrentName(), scenes::HOME);
}

TEST_F(HomeTest, TheDuelIsEnteredAsTheLiveMenuEntersARoom) {
    PressBack();
    Tap("PanelHome/duel");
    EXPECT_EQ(TextOf("PanelPopup/message"), "PLAY YOUR FIRST MATCH IN THE MAIN MENU TO GET YOUR ELEVEN!");

    // The walk through the main menu supplies the eleven that the refusal above asks for; the
    // title then leads back to the home screen.
    ReachHome();
    Scenes::Load(scenes::TITLE);
    RunFor(1);
    Tap("title/start");
    RunFor(1);
    // The welcome is closed only if it is there, because this start is not the first.
    if (Shows("PanelPopup")) PressBack();
    const int fee = Bank().allRoomsData.roomInfos.at(0).entryFee;
    ASSERT_GT(fee, 0);
    Deck().CurrentPlayRoomIndex = 0;
    // One coin below the fee is refused here, and exactly the fee is let in further down, which
    // pins the limit from both sides.
    Deck().Coins = fee - 1;
    Tap("PanelHome/duel");
    EXPECT_EQ(TextOf("PanelPopup/message"), "NOT ENOUGH COINS TO ENTER THE ROOM!");
    PressBack();

    Deck().Coins = fee;
    // Set to true beforehand, so that the false read after the tap can only come from entering the
    // room.
    Deck().isWin = true;
    Tap("PanelHome/duel");
    EXPECT_EQ(Scenes::CurrentName(), scenes::MATCHMAKING);
    EXPECT_EQ(Preferences::GetInt("S_PREFS_TOTAL_COINS_ENTRYFEE"), fee);
    EXPECT_FALSE(Deck().isWin) << "counted as lost until it is won";
}

TEST_F(HomeTest, TheUpdatePromptWaitsForANewerVersionAndAForcedOneStays) {
    Preferences::SetString("PREFS_SERVER_VERSION_CODE", "99.0.0");
    Preferences::SetString("PREFS_NEW_VERSION_DESC", "Faster bowlers.");
    // The scene is loaded again because the one already open started before the two keys were
    // stored.
    Scenes::Load(scenes::HOME);
    RunFor(1);
    EXPECT_EQ(TextOf("PanelUpdateAvailble/title"), "UPDATE AVAILABLE");
    PressBack();
    EXPECT_FALSE(Shows("PanelUpdateAvailble"));
    EXPECT_EQ(Preferences::GetInt("PREFS_UPDATE_LATER"), 1);
    Scenes::Load(scenes::HOME);
    RunFor(1);
    EXPECT_FALSE(Shows("PanelUpdateAvailble")) << "put off for good";

    // The direct call goes past the put-off stored above. With this text the panel takes its
    // forced form: another title, no close button, and neither the update button nor the back key
    // removes it.
    HomeUIManager::Find()->ShowUpdatePanel("NOTE: this version stops working soon.");
    RunFor(SETTLING_TIME);
    EXPECT_EQ(TextOf("PanelUpdateAvailble/title"), "IMPORTANT UPDATE AVAILABLE!");
    EXPECT_FALSE(CanTap("PanelUpdateAvailble/close"));
    Tap("PanelUpdateAvailble/update");
    PressBack();
    EXPECT_TRUE(Shows("PanelUpdateAvailble"));
}

TEST_F(HomeTest, TheTopBarCountsEarningsUpAndShowsWhatIsStored) {
    PressBack();
    const Ref<TopbarManager> bar = Home()->Find<TopbarManager>("topBar");
    // A result screen stores what it shows as earned, then has it counted in.
    MyXMLPrefs().AddCoins(200);
    Preferences::SetInt("S_PREFS_TOTAL_XPS", Preferences::GetInt("S_PREFS_TOTAL_XPS") + 10);
    bar->UpdateTopBarUIWithAnim(200, 10);
    // Read before any frame has run, so the call alone changes nothing on show.
    EXPECT_EQ(Home()->Find<Text>("topBar/coins/amount")->Value(), "100000");
    RunFrame();
    EXPECT_EQ(Home()->Find<Text>("topBar/coins/amount")->Value(), "100001") << "a step a frame";
    // With the frame above this makes 61, and by single steps the text would only have reached
    // 100061. The full 100200 shows that the rest is added in one go.
    for (int frame = 0; frame < 60; ++frame) RunFrame();
    EXPECT_EQ(TextOf("topBar/coins/amount"), "100200") << "after 51 steps, the whole at once";
    EXPECT_EQ(TextOf("topBar/xpBar/label"), "10/350 XP");
    EXPECT_EQ(MyXMLPrefs().GetPrefsCoins(), 100200) << "it only counts";

    Preferences::SetInt("PREFS_TOTAL_ENERGY", 2);
    // 350 is the full width of the bar at level 0, so reaching it exactly is enough for level 1.
    Preferences::SetInt("S_PREFS_TOTAL_XPS", 350);
    bar->UpdateTopBar();
    int bars = 0;
    for (const Ref<Node>& energy : Home()->Find("topBar/energy")->Children()) bars += energy->IsActiveSelf();
    EXPECT_EQ(bars, 2);
    EXPECT_EQ(TextOf("topBar/level"), "Level 1");
    bar->UpdateCountdownTimer(119.6f);
    // 119.6 seconds show as two full minutes; cutting the fraction off would give 01:59.
    EXPECT_EQ(Home()->Find<Text>("topBar/remainingTime")->Value(), "02:00");
}

TEST_F(HomeTest, TheNetworkProbeAsksOurOwnServer) {
    // Empty until the callback runs, which keeps "no answer yet" apart from an answer of false.
    std::optional<bool> answered;
    HomeUIManager::Find()->IsInternetConnected([&](bool reached) { answered = reached; });
    ASSERT_TRUE(RunUntil([&] { return answered.has_value(); }, 10));
    EXPECT_TRUE(*answered);
}

TEST_F(HomeTest, TheTeamLoaderOpensTheBuiltSetUpSceneOfAFormatElseTheQuickMatch) {
    struct Case {
        int format;
        std::string_view scene;
    };
    // Only 24 and 16 lead to scenes of their own. The other numbers, 0 and 99 among them, fall
    // back to the quick match.
    for (const Case& row : {Case{24, scenes::MULTIPLAYER_SCORE_SETUP},
                            {16, scenes::NET_PRACTICE},
                            {1, scenes::TEAM_SEL_QUICK_MATCH},
                            {2, scenes::TEAM_SEL_QUICK_MATCH},
                            {3, scenes::TEAM_SEL_QUICK_MATCH},
                            {15, scenes::TEAM_SEL_QUICK_MATCH},
                            {25, scenes::TEAM_SEL_QUICK_MATCH},
                            {0, scenes::TEAM_SEL_QUICK_MATCH},
                            {99, scenes::TEAM_SEL_QUICK_MATCH}})
        EXPECT_EQ(TeamSceneFor(row.format), row.scene) << row.format;

    Preferences::DeleteKey("PREFS_MATCH_FORMAT");
    Scenes::Load(scenes::LOADING_TEAMS);
    RunFor(1);
    EXPECT_EQ(Scenes::CurrentName(), scenes::TEAM_SEL_QUICK_MATCH) << "a format never stored";
}

// Repeats the start-up with four processors. The constructor sets the count because SetUp has
// already used it by the time a test body runs.
class SlowHomeTest : public HomeTest {
protected:
    SlowHomeTest() { processors = 4; }
};

TEST_F(SlowHomeTest, AFourCoreMachineStartsLowWithANote) {
    EXPECT_EQ(Preferences::GetInt("PREFS_GRAPHICS_LEVEL"), 1);
    EXPECT_EQ(Renderer::quality, Quality::Low);
    PressBack();
    Tap("PanelHome/settings");
    EXPECT_EQ(TextOf("graphicsInfo"), "NOTE: YOUR DEVICE IS NOT COMPATIBLE FOR HIGH GRAPHICS SETTINGS");
}

}  // namespace
}  // namespace game
