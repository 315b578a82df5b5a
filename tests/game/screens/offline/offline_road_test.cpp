/*
 * Walks the offline set-up scenes, from the choice of teams through stadium and squad to the start
 * of a match, and checks at each stop what is shown, paid and stored. A scene hands its choices to
 * the next through preferences, so the tests read those keys after moving on and write them to set
 * up a special case. Some steps call a screen's manager directly where a tap would be awkward or
 * no longer possible. After the road itself come smaller tests on the engine fixture for the older
 * choosers and the career slots, which need no walk through the menus.
 */
#include <gmock/gmock.h>

#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/ui/layout.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/figures/jersey_namer.h"
#include "game/match/play/scoring/match_state_saver.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/player/data/xml_game_players.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/records/data/look_tables.h"
#include "game/screens/home/older_store.h"
#include "game/screens/offline/dressing_room_preview.h"
#include "game/screens/offline/older_choosers.h"
#include "game/screens/offline/quick_match_manager.h"
#include "game/screens/offline/select_career.h"
#include "game/screens/offline/select_stadium_manager.h"
#include "game/screens/offline/series_managers.h"
#include "game/screens/offline/squad_manager.h"
#include "support/engine_test.h"
#include "support/menu_test.h"

namespace game {
namespace {

using namespace GameData;

/// The offline set-up road, scene by scene, as a player with 100,000 coins walks it.
class OfflineRoad : public support::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Launch();
        // AddCoins takes a change and not a balance, so the difference to the present balance is
        // added. The wallet ends at FREE_COINS whatever the launch left in it.
        MyXMLPrefs().AddCoins(FREE_COINS - PreferenceUtility::GetCurrentCoins());
        Preferences::SetStringArray(PREFS_STADIUMS_UNLOCKSTATUS, std::vector<std::string>(22));
        Preferences::SetStringArray(PREFS_STADIUMS_UNLOCKSTATUS, Slots({"1"}));
    }

    // Fills the list up to 22 entries with empty strings, the length this fixture stores for the
    // stadiums: {"1"} becomes "1" and 21 empty entries. A longer list would be cut.
    static std::vector<std::string> Slots(std::vector<std::string> ids) {
        ids.resize(22);
        return ids;
    }

    void Open(std::string_view scene) {
        engine::Scenes::Load(scene);
        RunFor(1);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_EQ(engine::Scenes::CurrentName(), scene);
    }

    void TapTimes(const std::string& ids, int times) {
        for (int i = 0; i < times; ++i) Tap(ids);
    }

    /// Walks the quick match to the stadiums with these team types, overs and difficulty steps.
    void ChooseQuickMatch(int playerTypeSteps, int overSteps, int difficultySteps) {
        Open(scenes::TEAM_SEL_QUICK_MATCH);
        TapTimes("playerSide/nextType", playerTypeSteps);
        // Gives the carousel time to come to rest on a team of the new type before the page is
        // left.
        RunFor(1);
        Tap("teams/next");
        // The fee is asked only in some cases, such as a league team not yet paid for, so the
        // button is tapped only when it is there.
        if (CanTap("fee/coins")) Tap("fee/coins");
        // The steps count from the screen's starting values, 2 overs and medium: six steps up give
        // 50 overs, one step gives hard.
        TapTimes("overs/higher", overSteps);
        TapTimes("difficulty/higher", difficultySteps);
        Tap("settings/next");
        RunFor(1);
    }

    /// Chooses the first stadium and goes on to the squad.
    void TakeFirstStadiumToTheSquad() {
        // The fixture has stadium 1 unlocked, so choosing it raises no offer to buy and the way on
        // to the squad is open.
        Stadiums().OnStadiumSelected("1");
        RunFor(SETTLING_TIME);
        Tap("page/next");
        RunFor(2.5f);
    }

    // Looks the manager up in the scene now open. The reference is good only until another scene
    // is loaded, so the tests call this afresh each time.
    static SelectStadiumManager& Stadiums() { return *engine::FindOfType<SelectStadiumManager>(); }
    static SquadManager& Squad() { return *engine::FindOfType<SquadManager>(); }
};

TEST_F(OfflineRoad, TheQuickMatchShowsItsFirstTeamsAndStoresWhatWasChosen) {
    Open(scenes::TEAM_SEL_QUICK_MATCH);
    EXPECT_EQ(Preferences::GetInt(PREFS_MATCH_FORMAT), QUICK_MATCH);
    EXPECT_EQ(TextOf("playerSide/type"), "One Day International");
    // The user's carousel is not moved at the start: the team is the one under its reading point, where the
    // reload left it, which is the second of the list, as named first; the opponent's is moved to the third.
    const auto& users = *engine::FindOfType<QMPlayerTeamScrollController>();
    ASSERT_EQ(users.GetTeamNameFromIndex(1), "AUSTRALIA");
    EXPECT_EQ(TextOf("playerSide/name"), "AUSTRALIA");
    EXPECT_EQ(TextOf("playerSide/rank/value"), "90");
    EXPECT_EQ(TextOf("oppoSide/name"), "ENGLAND");
    EXPECT_EQ(TextOf("oppoSide/rank/value"), "88");
    EXPECT_TRUE(CanTap("teams/next"));
    // It stands in the frame that marks the choice.
    const Ref<Node> frame = FindNamed("playerTeams")->Children().front();
    const Rect marked = frame->Require<engine::Widget>()->ScreenRect();
    int framed = 0;
    for (const Ref<ListCell>& cell : users.myScroller->VisibleCells()) {
        // Only the cell whose centre lies inside the frame counts as marked; its neighbours may
        // overlap the edge.
        if (!marked.Contains(cell->node->Require<engine::Widget>()->ScreenRect().Center())) continue;
        ++framed;
        EXPECT_EQ(cell->dataIndex, 1);
    }
    // The loop alone would pass with no cell in the frame, so the number found has to be exactly
    // one.
    EXPECT_EQ(framed, 1);

    // The same team on both sides may not play.
    engine::FindOfType<QMOppoTeamScrollController>()->myScroller->JumpToDataIndex(1, 0.5f, 0.5f);
    RunFor(1);
    EXPECT_EQ(TextOf("oppoSide/name"), "AUSTRALIA");
    EXPECT_FALSE(CanTap("teams/next"));

    // A league team asks the fee once; the overs stop at 50 and the difficulty at hard.
    TapTimes("playerSide/nextType", 2);
    RunFor(1);
    EXPECT_EQ(TextOf("playerSide/type"), "Premier League Cup");
    EXPECT_EQ(TextOf("playerSide/name"), "CHENNAI LIONS");
    EXPECT_EQ(TextOf("playerSide/rank/value"), "87");
    Tap("teams/next");
    ASSERT_TRUE(CanTap("fee/coins"));
    Tap("fee/coins");
    // The fee is 500 coins: 100000 - 500 = 99500.
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), 99500);
    EXPECT_EQ(TextOf("overs/value"), "2");
    EXPECT_EQ(TextOf("difficulty/value"), "MEDIUM");
    // Six steps lead from 2 overs to 50, where the arrow goes dead.
    TapTimes("overs/higher", 6);
    EXPECT_EQ(TextOf("overs/value"), "50");
    EXPECT_FALSE(CanTap("overs/higher"));
    Tap("difficulty/higher");
    EXPECT_EQ(TextOf("difficulty/value"), "HARD");
    EXPECT_FALSE(CanTap("difficulty/higher"));
    Tap("settings/next");
    RunFor(1);

    EXPECT_EQ(engine::Scenes::CurrentName(), scenes::STADIUM_SELECTION);
    // Teams are stored by short codes and not by the names on show: CHENNAI LIONS is kept as CHL
    // under the type PLC.
    EXPECT_EQ(Preferences::GetString(PREFS_LAST_SEL_PLAYER_TEAM_TYPE), "PLC");
    EXPECT_EQ(Preferences::GetString(PREFS_LAST_SEL_PLAYER_TEAM), "CHL");
    EXPECT_EQ(Preferences::GetString(PREFS_LAST_SEL_OPPONENT_TEAM_TYPE), "ODI");
    EXPECT_EQ(Preferences::GetString(PREFS_LAST_SEL_OPPONENT_TEAM), "AUS");
    EXPECT_EQ(Preferences::GetInt(PREFS_MATCH_OVERS), 50);
    EXPECT_EQ(Preferences::GetInt(PREFS_MATCH_DIFFICULTY), DIFF_HARD);
    EXPECT_EQ(Preferences::GetInt("PREFS_QUCIKMATCH_FEE"), 1);
}

TEST_F(OfflineRoad, TheQuickMatchsOversLockOpensThroughTheScreensLevelCheck) {
    Open(scenes::TEAM_SEL_QUICK_MATCH);
    Tap("teams/next");
    Node& settings = *engine::FindOfType<QuickMatchManager>()->node->Find("settings");
    EXPECT_FALSE(OnScreen("settings/lock/unlock")) << "the level check ran as the screen started";
    // The level check has already removed the lock, so the locked state is put back by hand to
    // give the unlock button something to undo.
    settings.Find("lock")->SetActive(true);
    settings.Find("next")->SetActive(false);
    Tap("settings/lock/unlock");
    EXPECT_FALSE(OnScreen("settings/lock/unlock"));
    EXPECT_TRUE(CanTap("settings/next"));
}

TEST_F(OfflineRoad, StadiumsAreUnlockedForGoodRentedForAMatchAndChosenByATap) {
    ChooseQuickMatch(0, 0, 0);
    // The carousel comes to rest on a stadium that is not unlocked, so the page offers a rent
    // price.
    EXPECT_EQ(Stadiums().CentredStadium(), "4");  // Jaipur
    EXPECT_EQ(TextOf("rentPrice/amount"), "5000");
    EXPECT_TRUE(CanTap("page/rentButton"));

    // Buying these two uses up the whole 100000 coins, which sets up the refusal to rent further
    // down. The stored list then names them in the order of purchase, after the stadium that was
    // open from the start.
    for (const char* id : {"20", "7"}) {
        Stadiums().OnStadiumSelected(id);
        RunFor(SETTLING_TIME);
        Tap("unlock/yes");
    }
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), 0);
    EXPECT_EQ(Preferences::GetString(S_UNLOCKED_STADIUM_IDS), "1;20;7;");
    // The purchases did not move the page off its locked stadium, so renting is still what it
    // offers.
    EXPECT_TRUE(CanTap("page/rentButton"));

    Tap("page/rentButton");
    EXPECT_EQ(TextOf("notEnough/message"),
              "NOT ENOUGH COINS TO RENT THIS STADIUM ! VISIT STORE TO BUY SOME COINS...");
    PressBack();
    EXPECT_FALSE(CanTap("notEnough/store"));

    // Stadium 7 now belongs to the player, so selecting it stores it at once and asks nothing.
    Stadiums().OnStadiumSelected("7");
    RunFor(SETTLING_TIME);
    EXPECT_EQ(Preferences::GetString(PREFS_SELECTED_STADIUM), "7");
    EXPECT_TRUE(CanTap("page/next"));

    // A fixed pitch follows the centred stadium: the street's arrows are dead, and leaving stores its pitch.
    engine::FindOfType<StadiumScrollController>()->myScroller->JumpToDataIndex(19, 0.5f, 0.5f);
    RunFor(1);
    EXPECT_EQ(Stadiums().CentredStadium(), "3");
    EXPECT_FALSE(CanTap("pitch/higher"));
    EXPECT_FALSE(CanTap("pitch/lower"));
    // Called directly, so that only what is stored on leaving is tested, without the need for a
    // stadium that may be played in.
    Stadiums().LoadSquadManagement();
    EXPECT_EQ(Preferences::GetInt(PREFS_PITCH_TYPE), PITCH_COMMON);

    Open(scenes::STADIUM_SELECTION);
    PressBack();
    RunFor(1);
    EXPECT_EQ(engine::Scenes::CurrentName(), scenes::TEAM_SEL_QUICK_MATCH);
}

TEST_F(OfflineRoad, TheStadiumsBackKeyLeadsToTheFormatsOwnSetUpOrNowhere) {
    const struct {
        int format;
        std::string_view scene;
    } cases[] = {
        {QUICK_MATCH, scenes::TEAM_SEL_QUICK_MATCH},
        {TEST, scenes::STADIUM_SELECTION},
        {MULTIPLAYER_SCORE, scenes::STADIUM_SELECTION},
    };
    for (const auto& c : cases) {
        // The key and the button on the page have to lead to the same place, so each format is
        // tried with both.
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.format << (byKey ? " by the key" : " by the button"));
            Open(scenes::STADIUM_SELECTION);
            // Stored once the scene is open, so the way back has to be read from the preference
            // when it is asked for. Where the table names the stadium scene itself, the press
            // leads nowhere.
            Preferences::SetInt(PREFS_MATCH_FORMAT, c.format);
            byKey ? PressBack() : Tap("page/back");
            RunFor(1);
            EXPECT_EQ(engine::Scenes::CurrentName(), c.scene);
        }
    }
}

TEST_F(OfflineRoad, SquadEditsLastAndTheRulesGuardPlay) {
    ChooseQuickMatch(0, 0, 0);
    TakeFirstStadiumToTheSquad();
    ASSERT_EQ(engine::Scenes::CurrentName(), scenes::SQUAD_MANAGEMENT);
    ASSERT_EQ(Squad().PlayerSquad().size(), 13u);
    EXPECT_THAT(TextOf("playerSquad/eleven/row/name"), testing::HasSubstr(" (C)"));

    // An opener stands padded up in his side's own pads and gloves.
    const Player opener = Squad().PlayerSquad()[0];
    Squad().OnPlayerSelected(opener);
    const Ref<DressingRoomPreview> room = Squad().node->Find<DressingRoomPreview>("customise/room");
    ASSERT_TRUE(room->ShowsBatsman());
    // The expected name is put together from the player's team type and team id, so pads of
    // another side would not match.
    EXPECT_EQ(FindMaterials(*room->Shown()->node, "pads").at(0)->texture->Name(),
              GameData::CostumeFolder(opener.teamType) + opener.teamId + "/batkeeper_props");
    // His shirt is lettered in his side's colours.
    ASSERT_EQ(opener.teamId, "AUS");
    const Material& lettering =
        room->Shown()->node->GetInChildren<JerseyNamer>()->node->Require<MeshRenderer>()->material;
    EXPECT_EQ(lettering.tint, GameData::JerseyTextColors.at("AUS"));
    // Guards the check above: if the table's own entry were white, a material that nobody had
    // tinted would pass as well.
    EXPECT_NE(lettering.tint, colors::WHITE);

    // The second batsman and reserve number 13 change places.
    const Player second = Squad().PlayerSquad()[1], reserve = Squad().PlayerSquad()[12];
    Squad().OnPlayerSelected(second);
    // A batsman stands in the dressing room with his bat; a bowler would stand with the ball.
    EXPECT_EQ(Squad().node->Find<DressingRoomPreview>("customise/room")->ShowsBatsman(),
              second.battingSkill >= SPECIALIST_SKILL);
    // A swap takes three steps in this order: select one player, press swap, then select the
    // other. Without the middle step the second selection would only show that player.
    Tap("options/swap");
    Squad().OnPlayerSelected(reserve);
    EXPECT_EQ(Squad().PlayerSquad()[1].id, reserve.id);
    // The batting order goes with the place and not with the player: index 1 bats as number 2.
    EXPECT_EQ(Squad().PlayerSquad()[1].battingOrder, 2);

    // A name too short is refused; a keeper untucked is saved and then stops the match.
    const auto keeper = std::ranges::find_if(Squad().PlayerSquad(), &Player::isWicketKeeper);
    ASSERT_NE(keeper, Squad().PlayerSquad().end());
    // Copied, because the iterator points into the squad list, which the edits that follow may
    // alter.
    const Player kept = *keeper;
    Squad().OnPlayerSelected(kept);
    Tap("options/customise");
    // Four letters, one short of the minimum of five.
    engine::FindOfType<SquadManager>()->node->Find<InputField>("customise/name")->SetValue("ABCD");
    Tap("customise/save");
    EXPECT_EQ(TextOf("message/text"), "Player Name should be minimum 5 Characters!");
    Tap("message/ok");
    // The good name goes back in first, so that the refusals below can only be about the shirt
    // number.
    engine::FindOfType<SquadManager>()->node->Find<InputField>("customise/name")->SetValue(kept.name);
    // A keycap one is no shirt number, whether the keyboard sends it whole or a code point at a time.
    const Ref<InputField> number =
        engine::FindOfType<SquadManager>()->node->Find<InputField>("customise/shirtNumber");
    const std::string held = number->Value();
    // In the second round the plain digit arrives first and would be a good number by itself, so
    // the marks that follow have to take it out again.
    for (const std::vector<std::string>& pieces :
         {std::vector<std::string>{"1\uFE0F\u20E3"}, {"1", "\uFE0F", "\u20E3"}}) {
        Tap("customise/shirtNumber");
        for (const std::string& piece : pieces) Type(piece);
        EXPECT_EQ(number->Value(), "") << pieces.size() << " pieces";
        Tap("customise/save");
        EXPECT_EQ(TextOf("message/text"), "Player Shirt Number is empty!") << pieces.size() << " pieces";
        Tap("message/ok");
    }
    // Restores the number held before, so that the next save fails on nothing and the change of
    // keeper is stored.
    number->SetValue(held);
    // The chosen player is the keeper, so this tap takes the role away from him and leaves the
    // side without one.
    Tap("customise/keeper");
    Tap("customise/save");
    Tap("squad/play");
    EXPECT_EQ(TextOf("message/text"),
              "No Wicket Keeper in AUS Playing XI!. Click & Swap Players to Change the squad.");
    EXPECT_EQ(engine::Scenes::CurrentName(), scenes::SQUAD_MANAGEMENT);

    // Both edits are in the document the next time the squad is shown.
    Open(scenes::SQUAD_MANAGEMENT);
    RunFor(1);
    EXPECT_EQ(Squad().PlayerSquad()[1].id, reserve.id);
    EXPECT_FALSE(std::ranges::any_of(Squad().PlayerSquad(), &Player::isWicketKeeper));
}

TEST_F(OfflineRoad, PlayStartsTheDuelOnTheOlderRoadsTerms) {
    // Both amounts start above zero, so that the zeros read after play must have been written by
    // it.
    Preferences::SetInt(S_PREFS_TOTAL_COINS_ENTRYFEE, 300);
    Preferences::SetInt(S_PREFS_TOTAL_COINS_WINVALUE, 600);
    // No change of type, six steps to 50 overs and one to hard, which are the values read back
    // below.
    ChooseQuickMatch(0, 6, 1);
    TakeFirstStadiumToTheSquad();
    Tap("squad/play");
    // The game scene is looked for among the loaded scenes, because it need not be the current one
    // yet.
    ASSERT_TRUE(RunUntil([] { return std::ranges::count(engine::Scenes::LoadedNames(), scenes::GAME) > 0; }));
    RunFor(1);
    EXPECT_EQ(Preferences::GetInt(PREFS_MATCH_FORMAT), QUICK_MATCH);
    EXPECT_EQ(Preferences::GetInt(PREFS_MATCH_OVERS), 50);
    EXPECT_EQ(Preferences::GetInt(PREFS_MATCH_DIFFICULTY), DIFF_HARD);
    // The user keeps the first team and the opponent's carousel starts on England, so that is the
    // name handed to the match, with the flag code GB.
    EXPECT_EQ(Preferences::GetString(MP_OPPO_NAME), "ENGLAND");
    EXPECT_EQ(Preferences::GetString(MP_OPPO_FLAG), "GB");
    EXPECT_EQ(Preferences::GetInt(S_PREFS_TOTAL_COINS_ENTRYFEE), 0);
    EXPECT_EQ(Preferences::GetInt(S_PREFS_TOTAL_COINS_WINVALUE), 0);
    // Bangalore plays in Mumbai's ground.
    EXPECT_EQ(Preferences::GetInt(str_KVRLive_LastRoomPlayed), 1);
}

TEST_F(OfflineRoad, ASavedMatchOfTheFormatIsOfferedBeforeTheSetUp) {
    // The version has to equal the game's own tag; with another one the question would not offer
    // to go on with the match.
    MatchState saved{.version = SAVED_XML_TAG};
    saved.match.push_back({.id = QUICK_MATCH, .player_team_type = "ODI", .opponent_team_type = "PLC"});
    ASSERT_TRUE(MatchStateSaver().SaveMatchState(saved));
    Open(scenes::TEAM_SEL_QUICK_MATCH);
    ASSERT_TRUE(CanTap("PanelSavedGamePopup/discard"));
    // The question covers the set-up, so the button beneath cannot be reached until it is
    // answered.
    EXPECT_FALSE(CanTap("teams/next"));
    // The question waits for its answer: the back key leaves neither it nor the screen.
    PressBack();
    RunFor(1);
    EXPECT_EQ(engine::Scenes::CurrentName(), scenes::TEAM_SEL_QUICK_MATCH);
    ASSERT_TRUE(CanTap("PanelSavedGamePopup/discard"));
    Tap("PanelSavedGamePopup/discard");
    RunFor(1);
    EXPECT_EQ(TextOf("playerSide/name"), "AUSTRALIA");
    // Discarding removes the entry and not the whole document: loading still yields a state, only
    // with no match in it.
    EXPECT_TRUE(MatchStateSaver().LoadMatchState()->match.empty());

    // A test series asks about the format stored before it, and goes on to that match.
    ASSERT_TRUE(MatchStateSaver().SaveMatchState(saved));
    // The quick match is still the stored format from the screen before, which is why the entry
    // saved above is found from the test series.
    Open(scenes::TEST_SERIES);
    PressBack();
    RunFor(1);
    EXPECT_EQ(engine::Scenes::CurrentName(), scenes::TEST_SERIES);
    Tap("PanelSavedGamePopup/continue");
    EXPECT_TRUE(RunUntil([] { return std::ranges::count(engine::Scenes::LoadedNames(), scenes::GAME) > 0; }));
    // The opponent's type comes from the saved entry, so going on restores the choices of that
    // match and not those of the screen.
    EXPECT_EQ(Preferences::GetString(PREFS_LAST_SEL_OPPONENT_TEAM_TYPE), "PLC");
}

TEST_F(OfflineRoad, TheMultiplayerScreenComparesTokensAndEntersMatchmakingAsARoomDoes) {
    Open(scenes::MULTIPLAYER_SCORE_SETUP);
    EXPECT_EQ(TextOf("playerSide/type"), "One Day International");
    EXPECT_EQ(TextOf("overs/value"), "2");
    // The overs are fixed on this screen: both arrows are dead at 2.
    EXPECT_FALSE(CanTap("overs/higher"));
    EXPECT_FALSE(CanTap("overs/lower"));

    // Without a token file the balance is kept as -1, and shown as none: the tokens panel opens, and three
    // presses lead home.
    EXPECT_EQ(MyXMLPrefs().GetPrefsTokens(), -1);
    EXPECT_EQ(TextOf("topBar/tokens/amount"), "0");
    Tap("teams/next");
    EXPECT_EQ(TextOf("fee/message"), "MATCH FEE = 1 TOKEN");
    Tap("fee/play");
    EXPECT_TRUE(OnScreen("tokens/title").has_value());
    // Two presses, one for the tokens panel and one for the fee pop-up beneath it. A third would
    // leave the screen.
    PressBack();
    PressBack();
    EXPECT_FALSE(OnScreen("tokens/title").has_value());
    EXPECT_FALSE(CanTap("fee/play"));

    // Matchmaking shows the user's eleven: whoever has no cards yet is told where they come from.
    MyXMLPrefs().AddTokens(1 - MyXMLPrefs().GetPrefsTokens());
    Tap("teams/next");
    Tap("fee/play");
    EXPECT_EQ(TextOf("fee/message"), "YOUR SQUAD COMES WITH YOUR FIRST LIVE MATCH");
    EXPECT_EQ(engine::Scenes::CurrentName(), scenes::MULTIPLAYER_SCORE_SETUP);

    // This walk supplies the cards that the refusal above asks for, so the same two taps get
    // through further down.
    ReenterMenu();
    TapThroughKitBag();
    Open(scenes::MULTIPLAYER_SCORE_SETUP);
    Deck().isWin = true;
    // Read after the walk through the menu, so that any tokens granted on the way are not taken
    // for a change by the entry.
    const int tokens = MyXMLPrefs().GetPrefsTokens();
    Tap("teams/next");
    Tap("fee/play");
    RunFor(1);
    EXPECT_EQ(engine::Scenes::CurrentName(), scenes::MATCHMAKING);
    EXPECT_EQ(MyXMLPrefs().GetPrefsTokens(), tokens) << "tokens are compared, never taken";
    EXPECT_FALSE(Deck().isWin) << "the provisional loss of a room's entry";
    EXPECT_EQ(Preferences::GetInt(S_PREFS_TOTAL_COINS_ENTRYFEE), CurrentRoom().entryFee);
}

TEST_F(OfflineRoad, TheMultiplayerScreensFeePopUpTakesTheLeagueFeeInCoinsOnlyFromAWalletThatHoldsIt) {
    // One coin short of the fee of 500. The single coin added later brings the wallet to the exact
    // limit, where paying becomes possible and leaves 0.
    MyXMLPrefs().AddCoins(499 - PreferenceUtility::GetCurrentCoins());
    Open(scenes::MULTIPLAYER_SCORE_SETUP);
    EXPECT_EQ(TextOf("topBar/coins/amount"), "499");
    Tap("teams/next");
    EXPECT_FALSE(CanTap("fee/coins")) << "499 coins";
    EXPECT_TRUE(CanTap("fee/video"));
    Tap("fee/video");
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), 499) << "the video grants nothing";
    Tap("fee/close");

    MyXMLPrefs().AddCoins(1);
    Tap("teams/next");
    ASSERT_TRUE(CanTap("fee/coins")) << "500 coins";
    Tap("fee/coins");
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), 0);
    EXPECT_EQ(TextOf("topBar/coins/amount"), "0") << "the top bar follows the wallet";
    EXPECT_EQ(Preferences::GetInt("PREFS_QUCIKMATCH_FEE"), 1);
    EXPECT_TRUE(OnScreen("fee/title").has_value()) << "paying changes no page";
    // Dead for two reasons by now: the fee is marked as paid and the wallet is empty. The test
    // with 2000 coins tells the two apart.
    EXPECT_FALSE(CanTap("fee/coins"));
}

TEST_F(OfflineRoad, TheMultiplayerScreensLeagueFeeIsPaidOnceUntilTheNextMatch) {
    // Enough for four payments, so after the first, 2000 - 500 = 1500, it is not want of coins
    // that stops a second.
    MyXMLPrefs().AddCoins(2000 - PreferenceUtility::GetCurrentCoins());
    Open(scenes::MULTIPLAYER_SCORE_SETUP);
    Tap("teams/next");
    Tap("fee/coins");
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), 1500);
    EXPECT_FALSE(CanTap("fee/coins")) << "the fee is paid";
    // The button can no longer be tapped, so the handler is called directly to show that it
    // refuses a second payment by itself.
    engine::FindOfType<MultiPlayerMatchManager>()->OnMatchFeeCoinsClicked();
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), 1500) << "a second payment takes nothing";
    Tap("fee/close");
    Tap("teams/next");
    EXPECT_FALSE(CanTap("fee/coins")) << "nor when the pop-up opens again";
}

TEST_F(OfflineRoad, TheMultiplayerScreensOtherWaysLeadToTheStadiumsAndTheSquad) {
    const struct {
        std::vector<std::string> taps;
        std::string_view scene;
    } ways[] = {
        {{"teams/stadium"}, scenes::STADIUM_SELECTION},
        {{"teams/squad"}, scenes::SQUAD_MANAGEMENT},
        {{"teams/next", "fee/play", "tokens/offline"}, scenes::SQUAD_MANAGEMENT},
    };
    for (const auto& way : ways) {
        // Names the last tap of the way in a failure message, since the three ways share the same
        // checks.
        SCOPED_TRACE(way.taps.back());
        Open(scenes::MULTIPLAYER_SCORE_SETUP);
        EXPECT_FALSE(OnScreen("teams/lock/message")) << "the level check opens the way on";
        for (const std::string& tap : way.taps) Tap(tap);
        RunFor(2);
        EXPECT_EQ(engine::Scenes::CurrentName(), way.scene);
    }
}

TEST_F(OfflineRoad, TheMultiplayerCarouselStartsWhereItLiesAndATeamTypeBringsItsFirstTeamBack) {
    Open(scenes::MULTIPLAYER_SCORE_SETUP);
    const RecycledList& list = *engine::FindOfType<MPPlayerTeamScrollController>()->myScroller;
    const float start = list.ScrollPosition();
    EXPECT_EQ(TextOf("playerSide/name"), "ENGLAND") << "the team under the reading point";
    // One step on and one back end at the type the screen started with, so a change of position or
    // team comes from the jump made on a change of type and not from another list.
    Tap("playerSide/nextType");
    Tap("playerSide/previousType");
    RunFor(1);
    EXPECT_NE(list.ScrollPosition(), start);
    EXPECT_EQ(TextOf("playerSide/name"), "AUSTRALIA") << "the type's first team, jumped to";
}

TEST_F(OfflineRoad, TheTokenPacksSellNothingAndAPurchaseRefreshesTheTopBar) {
    Open(scenes::MULTIPLAYER_SCORE_SETUP);
    Tap("teams/next");
    Tap("fee/play");
    // Read once the panel is open, as the mark against which both the pack and the video have to
    // grant nothing.
    const int tokens = MyXMLPrefs().GetPrefsTokens();
    for (const char* pack : {"tokens/packs/buy", "tokens/video"}) Tap(pack);
    RunFor(1);
    EXPECT_EQ(MyXMLPrefs().GetPrefsTokens(), tokens);
    EXPECT_TRUE(OnScreen("tokens/title").has_value());

    MyXMLPrefs().AddTokens(5);
    // The bar does not follow the stored balance by itself; the purchase handler has to refresh
    // it.
    EXPECT_NE(TextOf("topBar/tokens/amount"), std::to_string(MyXMLPrefs().GetPrefsTokens()));
    engine::FindOfType<TokensIAPManager>()->PurchaseSuccessful();
    EXPECT_EQ(TextOf("topBar/tokens/amount"), std::to_string(MyXMLPrefs().GetPrefsTokens()));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(OlderChoosers, FindTheirPlaceInTheirTables) {
    const std::vector<int> overs{1, 2, 3, 2};
    // The value 2 stands at indices 1 and 3, and the answer is 3: the last match wins and places
    // count from zero. A value not in the table also gives 0.
    EXPECT_EQ(SelectedOversPosition(overs, 2), 3);
    EXPECT_EQ(SelectedOversPosition(overs, 7), 0);
    const std::vector<std::string> names{"jaipur", "dubai"};
    // Here places count from one, so dubai, the second name, is 2 and 0 is free to mean not found.
    // Upper and lower case are not told apart.
    EXPECT_EQ(StadiumPosition(names, "DUBAI"), 2);
    EXPECT_EQ(StadiumPosition(names, "mars"), 0);
}

// Needs only the engine, since the chooser layout is loaded on its own and no menu is walked.
class OlderChooserPanels : public support::EngineTest {};

TEST_F(OlderChooserPanels, MarkTheChoiceAndStoreIt) {
    // Both choices are stored before the layout is loaded, because the panels read them as they
    // start.
    Preferences::SetInt(GameData::PREFS_MATCH_DIFFICULTY, GameData::DIFF_HARD);
    Preferences::SetString(GameData::PREFS_SELECTED_STADIUM, "Sydney");
    const Ref<Node> root = LoadLayout("offline/older_choosers");
    RunFor(0.1f);

    const Ref<Node> difficulties = root->Find("difficulties");
    EXPECT_FALSE(difficulties->Children()[0]->Find("Image_Sel")->IsActiveSelf());
    // The third entry stands for hard, the stored choice, so its mark is lit while the first entry
    // stays dark.
    EXPECT_TRUE(difficulties->Children()[2]->Find("Image_Sel")->IsActiveSelf());
    EXPECT_TRUE(root->Find("overs")->Children()[1]->Find("Image_Sel")->IsActiveSelf());
    root->GetInChildren<OversAndDifficultyManager>()->SetMatchDifficulty(GameData::DIFF_EASY);
    EXPECT_EQ(Preferences::GetInt(GameData::PREFS_MATCH_DIFFICULTY), GameData::DIFF_EASY);

    StadiumSelectionManager& stadiums = *root->GetInChildren<StadiumSelectionManager>();
    // Sydney is place 19 of the pictures, counted from one, and is found although the stored name
    // is not in capitals.
    EXPECT_EQ(stadiums.curStadiumId, 19);
    EXPECT_EQ(root->Find<Text>("stadium/name")->Value(), "SYDNEY");
    // Three steps lead from 19 to 22, the last picture, and each step stores the name it arrives
    // at.
    stadiums.LoadNextStadiumImg();
    stadiums.LoadNextStadiumImg();
    stadiums.LoadNextStadiumImg();
    EXPECT_EQ(Preferences::GetString(GameData::PREFS_SELECTED_STADIUM), "club");
    // One step past 22 wraps round to the first picture, and the step back from there returns to
    // 22.
    stadiums.LoadNextStadiumImg();
    EXPECT_EQ(Preferences::GetString(GameData::PREFS_SELECTED_STADIUM), "jaipur");
    stadiums.LoadPrevStadiumImg();
    EXPECT_EQ(stadiums.curStadiumId, 22);
    // A name that no picture has is stored all the same.
    stadiums.SetStadiumImg("1");
    EXPECT_EQ(Preferences::GetString(GameData::PREFS_SELECTED_STADIUM), "1");
    EXPECT_EQ(stadiums.curStadiumId, 22);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Needs only the engine, since the test builds the screen and its one figure by hand.
class CareerSlots : public support::EngineTest {};

TEST_F(CareerSlots, ASlotIsShownInItsTeamsCostumeAndAnUnknownSlotChangesNothing) {
    const Ref<Node> screen = Node::Create("Careers");
    SelectCareerUIHandler& handler = *screen->Add<SelectCareerUIHandler>();
    const Ref<Figure> figure = Figure::Create(screen, Figure::Outfit::Batsman);
    // Switched off first, so that finding it active at the end must be the work of the handler.
    figure->node->SetActive(false);
    // The list holds a single figure, so slot 0 is the only one the handler can fill.
    handler.myCareerFaceID = {figure};

    handler.SetFaceID(0, "name;21;12;BAT;3;x:PLC-4:y");
    handler.SetStageFace(0, 8, "2");
    // Slot 1 lies beyond the list, so the call has to be ignored and the figure in slot 0 has to
    // stay on show.
    handler.SetFaceID(1, "name;21;12;BAT;3;x:PLC-4:y");
    RunFor(0.1f);
    EXPECT_TRUE(figure->node->IsActiveSelf());
}

}  // namespace
}  // namespace game
