/*
 * Exercises the main menu from the home page outwards: saving on a full disk, text fields, the
 * back key, the ways into a match, shared and followed room ids, and settings. Its fixture brings
 * each test to the home page with the login pop-up turned off, and small helpers open the room
 * types or join a room by id. Tests mostly tap as a player would, but call the menu directly where
 * a particular room or state is needed. Several launch again or re-enter the menu in mid-test,
 * since what is booked on the way back in is the point being checked.
 */
#include <sys/resource.h>

#include <csignal>

#include "base/json.h"
#include "base/strings.h"
#include "engine/host/application.h"
#include "game/match/play/duel/opponent_profile.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/player/platform/quality_settings_for_game.h"
#include "game/records/data/save_file.h"
#include "game/screens/backend/main_loader_ui_manager.h"
#include "game/screens/online/lobby/mp_score_mode_manager.h"
#include "support/menu_test.h"

namespace game {
namespace {

class MainMenuTest : public support::MenuTest {
protected:
    void SetUp() override {
        ReachHome();
        // Goes through the loader's live instance, so it has to follow the walk to the home page.
        MainLoaderUIManager::Instance->showLoginPopup = false;
    }

    static bool IsMatchmaking() { return Scenes::CurrentName() == scenes::MATCHMAKING; }

    void OpenRoomTypes() {
        Tap("home/play");
        Tap("online");
    }

    // Expects the join page to be open. The id is set straight into the field, not typed, so a
    // test can hand over surrounding blanks as well.
    void Join(std::string_view roomId) {
        Menu().node->Find<InputField>("roomId")->SetValue(std::string(roomId));
        Tap("joinRoom/enter");
    }
};

TEST_F(MainMenuTest, AFullDiskIsToldWhereverThePlayerIsAndSoIsItsEnd) {
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // A write past the file size limit raises this signal, which by default ends the process.
    // Ignored, it lets the write fail with an error, as it would on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto diskIsFull = [&](bool full) {
        // Only the soft limit drops, to 1024 bytes. The hard limit keeps its value, because an
        // ordinary process could not raise it again afterwards.
        const rlimit tight{1024, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, full ? &tight : &usual);
    };
    const auto told = [&] { return TextOf("savingNotice/title"); };
    const int coins = Deck().Coins;
    int earned = 0;

    // On the home page, with no pop-up in the way of what the player was doing.
    diskIsFull(true);
    Deck().AddCoins(1);
    ++earned;
    RunFor(1);
    EXPECT_EQ(told(), "PROGRESS NOT SAVED");
    EXPECT_TRUE(Contains(TextOf("savingNotice/text"), "This device is full"));
    EXPECT_TRUE(CanTap("home/play"));
    // Room returns while nothing new is saved: the save catches up by itself, and says so.
    diskIsFull(false);
    RunFor(3);
    EXPECT_EQ(told(), "PROGRESS SAVED");
    // No coin was added after room returned, so the file can only have caught up through a retry.
    EXPECT_EQ(ReadSaveFile().value().privateData.coins, coins + earned);
    RunFor(6);
    // This is the text the helper gives for something that is not showing: the notice has gone by
    // itself.
    EXPECT_EQ(told(), "(not on screen)");

    // Away from the menu, on a screen of the single-player road, the same.
    Scenes::Load(scenes::TITLE);
    RunFor(2);
    diskIsFull(true);
    Deck().AddCoins(1);
    ++earned;
    // Changes the preferences as well as the deck, so both files have something unsaved when the
    // disk is full.
    Preferences::SetInt("a change", 1);
    RunFor(1);
    EXPECT_EQ(told(), "PROGRESS NOT SAVED");
    diskIsFull(false);
    RunFor(3);
    EXPECT_EQ(told(), "PROGRESS SAVED");
    EXPECT_EQ(ReadSaveFile().value().privateData.coins, coins + earned);
    EXPECT_EQ(ParseJson(ReadFile(profile / "preferences.json").value()).value()["a change"], 1);
}

TEST_F(MainMenuTest, EveryTextFieldOfTheMenuKeepsWholeCharactersAtItsLimit) {
    const char* const characters[] = {
        "e\u0301",                                     // an accent
        "\U0001F468\u200D\U0001F469\u200D\U0001F467",  // a joined family
        "\U0001F44B\U0001F3FD",                        // a skin tone
        "\U0001F1EE\U0001F1F3",                        // a flag
        "1\uFE0F\u20E3",                               // a keycap
        "\u1100\u1161\u11A8",                          // Hangul jamo
        "7",
    };
    const auto times = [](std::string_view character, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += character;
        return text;
    };
    const std::vector<Ref<InputField>> fields = Menu().node->GetAllInChildren<InputField>();
    // Guards the loop below, which would pass without testing anything if the menu had no fields.
    ASSERT_GE(fields.size(), 4u) << "the name, the nickname, the room id and the entry code";
    for (const Ref<InputField>& field : fields) {
        for (const char* character : characters) {
            field->SetValue("");
            field->Focus();
            // Five characters too many, given in one go: the field must keep exactly its limit in
            // whole characters, however many code points each takes.
            Type(times(character, field->characterLimit + 5));
            const bool isDigit = std::string_view(character) == "7";
            // A digits-only field takes the 7 but refuses the keycap entirely, although that one
            // begins with the digit 1.
            const std::string kept =
                field->digitsOnly && !isDigit ? "" : times(character, field->characterLimit);
            EXPECT_EQ(field->Value(), kept) << field->node->FullName() << " given " << character;
            // The same, a code point at a time.
            field->SetValue("");
            field->Focus();
            // Harder than the paste above: when the field is full, a joining code point may still
            // belong to the last character and must be let in, while one that starts a new
            // character must not.
            for (const char32_t letter : DecodeUtf8(times(character, field->characterLimit + 5)))
                Type(EncodeUtf8(std::u32string(1, letter)));
            EXPECT_EQ(field->Value(), kept)
                << field->node->FullName() << " given " << character << " a code point at a time";
        }
        field->SetValue("");
    }
}

// The widest name that a player can type reads whole in the home page's pill, from the narrowest screen to
// the widest, and the pill keeps clear of the top bar.
TEST_F(MainMenuTest, TheWidestNameReadsWholeInTheProfilePill) {
    // Sixteen letters, the nickname's limit, each of them a W.
    const std::string widest = "WWWWWWWWWWWWWWWW";
    Deck().NickName = widest;
    // The shapes are 4:3, 16:9 and 20:9. The menu is entered again after each change, so the page
    // is built for the new window.
    for (const Vec2 window : {Vec2(1440, 1080), Vec2(1920, 1080), Vec2(2400, 1080)}) {
        Application::FitScreenTo(window);
        ReenterMenu();
        CloseGreetings();
        const auto name = OnScreen("home/profile/nickname");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text, widest);
        // The name may shrink to fit, but not below a readable size; the check before this one
        // rules out cutting it short.
        EXPECT_GE(name->textSize, 24) << window.x;
        const auto edges = [](std::string_view id) { return Menu().node->Find<Widget>(id)->ScreenRect(); };
        // Compares the pill's right edge with the left edge of the trophies beside it.
        EXPECT_LT(edges("home/profile").max.x, edges("topPanel/trophies").min.x) << window.x;
    }
}

TEST_F(MainMenuTest, TheBackKeyClosesOneLayerAPress) {
    OpenRoomTypes();
    Tap("private");
    Tap("join");
    Menu().OpenSettingsPanel();
    RunFor(SETTLING_TIME);
    Tap("credits");
    Menu().ShowMessagePopUp(UI_MESSAGE_TYPE::NoInternet);

    // Listed from the top down, the reverse of the order in which they were opened. Each layer
    // must be showing before its press, so a press that closed two at once would fail on the next
    // one.
    for (const char* layer :
         {"message", "creditsPage", "settingsPanel", "joinRoom", "createOrJoin", "roomType", "modes"}) {
        EXPECT_TRUE(Shows(layer)) << layer;
        PressBack();
        EXPECT_FALSE(Shows(layer)) << layer;
    }
    PressBack();
    EXPECT_TRUE(Shows("quit"));
    // With nothing else open, the key toggles the quit question: one press raises it, the next
    // takes it away.
    PressBack();
    EXPECT_FALSE(Shows("quit"));

    PressBack();
    Tap("leave");
    // Reads the request and clears it in one step, so that it does not linger for whatever runs
    // next.
    EXPECT_TRUE(std::exchange(Application::quitRequested, false));
}

TEST_F(MainMenuTest, IdleBagsOnlyDelayPlayButFullSlotsStopIt) {
    Deck().AddNewKitBag("P01");
    Deck().AddNewKitBag("P01");
    Tap("home/play");
    EXPECT_EQ(TextOf("message/title"), "Start Kitbag Timer");
    PressBack();
    // With two idle bags the message is only a reminder; once it is dismissed, play carries on to
    // the modes.
    EXPECT_TRUE(Shows("modes"));
    PressBack();

    Deck().AddNewKitBag("P01");
    Deck().AddNewKitBag("P01");
    Tap("home/play");
    PressBack();
    // With four bags, dismissing by the back key does not lead on to the modes: the message about
    // full slots is showing instead.
    EXPECT_EQ(TextOf("message/title"), "Kitbag slots are full");
    Tap("message/ok");
    EXPECT_FALSE(Shows("message") || Shows("modes"));
}

TEST_F(MainMenuTest, ARoomChecksTheFeeAndWarnsAWeakTeam) {
    const int fee = Bank().allRoomsData.roomInfos[3].entryFee;
    // Raises the room's demand so that the squad counts as weak and the warning has to appear.
    Deck().storeCardData.matchMakingController_v1[3].MinPlayerStrength = 165;

    // One coin short is the nearest miss, and the exact fee is tried further down. The combo
    // offers are cleared so that none is left in the deck to play a part.
    Deck().Coins = fee - 1;
    Deck().userComboOffersData.clear();
    Menu().PlayEnterInRoom(3, true);
    EXPECT_EQ(Menu().currentUserLocation, UILoc::notEnoughCoin);
    EXPECT_FALSE(Deck().isInGame);
    PressBack();

    Deck().Coins = fee;
    Menu().PlayEnterInRoom(3, true);
    RunFor(SETTLING_TIME);
    EXPECT_EQ(TextOf("message/title"), "Team Strength is weak");
    Tap("message/close");

    // The warning does not bar the way: closing it leads on into matchmaking, with the room and
    // its fee noted in the preferences.
    EXPECT_TRUE(IsMatchmaking());
    EXPECT_EQ(Preferences::GetInt(GameData::str_KVRLive_LastRoomPlayed), 3);
    EXPECT_EQ(Preferences::GetInt(GameData::S_PREFS_TOTAL_COINS_ENTRYFEE), fee);
}

TEST_F(MainMenuTest, TheVersusPageLabelsEachSideByItsOwnFlag) {
    Deck().Coins = Bank().allRoomsData.roomInfos[0].entryFee;
    Menu().PlayEnterInRoom(0, true);
    RunFor(SETTLING_TIME);
    // The strength warning may or may not come up for this squad, so it is closed only if it is
    // there.
    if (CanTap("message/close")) Tap("message/close");
    ASSERT_TRUE(IsMatchmaking());
    ASSERT_TRUE(RunUntil([] { return OnScreen("opponent/card/name").has_value(); }, 20));
    // The expected label comes from the stored flag of the opponent, with an empty fallback; the
    // check for a non-empty label therefore shows that the flag was recognised.
    const std::string label = TeamLabelForFlag(Preferences::GetString(GameData::MP_OPPO_FLAG), "");
    EXPECT_FALSE(label.empty());
    EXPECT_EQ(TextOf("opponent/card/team"), label);
    EXPECT_FALSE(TextOf("player/card/team").empty());
}

TEST_F(MainMenuTest, APrivateRoomIsForgottenWhenAPublicOneIsChosen) {
    OpenRoomTypes();
    Tap("private");
    Tap("create");
    EXPECT_EQ(GameData::friendsRoomName.size(), 6u);
    PressBack();
    Tap("online");
    Tap("public");
    // A room id left over from the private room would send a public match to the wrong place, so
    // choosing public must empty it.
    EXPECT_EQ(GameData::friendsRoomName, "");
}

TEST_F(MainMenuTest, JoiningNeedsAnIdOfTheModesLength) {
    OpenRoomTypes();
    Tap("private");
    Tap("join");
    Join("12345");
    EXPECT_TRUE(Shows("wrongId"));
    // The blanks around the id are trimmed: eight characters go in, and the six digits are what is
    // stored.
    Join(" 123456 ");
    EXPECT_TRUE(IsMatchmaking());
    EXPECT_EQ(GameData::friendsRoomName, "123456");
}

TEST_F(MainMenuTest, APrivateRoomsIdIsSharedInASentenceOnceItIsLongEnough) {
    OpenRoomTypes();
    Tap("private");
    Tap("join");
    Join("123456");
    ASSERT_TRUE(RunUntil([] { return CanTap("privateRoom/shareId"); }, 5));
    Tap("privateRoom/shareId");
    RunFor(SETTLING_TIME);
    EXPECT_TRUE(
        TextOf("share/text")
            .starts_with(
                "I would Like to play a match against you. Download and Connect with room ID: 123456 "))
        << TextOf("share/text");
    Tap("share/close");

    Node& panel = *FindOfType<MPScoreModeManager>()->node->Find("privateRoom");
    // Writes a shorter id into the label and calls the handler by hand, to see the share button go
    // away again.
    panel.Find<Text>("roomId")->SetLiteral("12345");
    FindOfType<MPScoreModeManager>()->OnPrivateRoomIdValueChanged();
    EXPECT_FALSE(CanTap("privateRoom/shareId")) << "five characters are no room id";
}

TEST_F(MainMenuTest, ALinkIsFollowedOnce) {
    // Imitates a link that has just arrived: the flag and the room id are set first, then the main
    // screen is opened, which is where the link is acted on.
    const auto follow = [this](const char* roomId) {
        BackendManager2::Instance->isFromDeepLink = true;
        BackendManager2::Instance->DeepLinkRoomId = roomId;
        Menu().OpenMainScreen();
        RunFor(SETTLING_TIME);
    };
    // A link without a room id opens the league mode, and two presses of the back key return to
    // the home page.
    follow("");
    EXPECT_TRUE(Shows("leagueMode"));
    PressBack();
    PressBack();
    EXPECT_TRUE(CanTap("home/play"));

    // Five characters are no valid id, so the player stays on the home page; six lead straight
    // into matchmaking.
    follow("12345");
    EXPECT_TRUE(CanTap("home/play"));
    follow("654321");
    EXPECT_TRUE(IsMatchmaking());
    EXPECT_EQ(GameData::friendsRoomName, "654321");
}

TEST_F(MainMenuTest, AMatchLeftUnfinishedIsLostOnceAndADayCountsOnce) {
    // Gives the player trophies to lose, since the loss is measured by how many are taken away.
    Deck().AddTrophies(50);
    Deck().unlockedRoomTrophyCount[0] = 50;
    Menu().PlayEnterInRoom(0, false);
    ASSERT_TRUE(RunUntil([] { return bool(Deck().isGamePlayStarted); }));

    // Launching in the middle of a match stands for the game having been closed during play.
    Launch();
    const int days = Deck().totalPlayDays;
    ReenterMenu();

    EXPECT_EQ(Deck().TotalMatches, 2);
    // The menu has been entered twice since the match was broken off, yet the room's loss is taken
    // off once.
    EXPECT_EQ(Deck().Trophies, 50 - Bank().allRoomsData.roomInfos[0].loseTrophyAmt);
    EXPECT_EQ(Deck().totalPlayDays, days);

    // An old date makes the next entry count as a new day; the second entry falls on that same day
    // and adds nothing.
    Deck().lastOnlineDate = "1/1/2020";
    ReenterMenu();
    ReenterMenu();
    EXPECT_EQ(Deck().totalPlayDays, days + 1);
}

TEST_F(MainMenuTest, AMatchWhoseResultWasSavedIsNotLostAgainWhenThePreferencesMissedIt) {
    Menu().PlayEnterInRoom(0, false);
    ASSERT_TRUE(RunUntil([] { return bool(Deck().isGamePlayStarted); }));
    // Killed after the save booked the result, and before the preferences said that the match was over.
    const int matches = ++Deck().TotalMatches;
    Deck().SaveData();

    Launch();
    ReenterMenu();
    // The save is one match ahead of the preferences, which still speak of a match under way. An
    // unchanged count means that the saved result was believed and no loss was added to it.
    EXPECT_EQ(Deck().TotalMatches, matches);
    EXPECT_FALSE(Deck().isGamePlayStarted);
}

TEST_F(MainMenuTest, AnOfflineMatchLeavesTheLiveRecordAlone) {
    ReachHome();
    // The last live match was in the first room, and left its marks on the way in.
    Menu().PlayEnterInRoom(0, false);
    ASSERT_TRUE(RunUntil([] { return bool(Deck().isGamePlayStarted); }));
    Launch();
    ReenterMenu();
    // Taken only after the broken-off live match has been dealt with, so any later difference
    // comes from the offline match.
    const int matches = Deck().TotalMatches, wins = Deck().TotalWins;
    const int roomMatches = Deck().userStadiumDatas.at(0).matchesPlayed;
    ASSERT_FALSE(Deck().isInGame);

    engine::Scenes::Load("TwoInningsMatch");
    RunFor(1);
    Tap("content/play");
    // Looks through all the loaded scenes, not just the current one, for the match itself.
    ASSERT_TRUE(RunUntil(
        [] { return std::ranges::count(engine::Scenes::LoadedNames(), game::scenes::GAME) > 0; }, 30));
    EXPECT_FALSE(Deck().isGamePlayStarted) << "no live match under way";
    ReenterMenu();
    EXPECT_EQ(Deck().TotalMatches, matches);
    EXPECT_EQ(Deck().TotalWins, wins);
    EXPECT_EQ(Deck().userStadiumDatas.at(0).matchesPlayed, roomMatches);
}

TEST_F(MainMenuTest, OnlyItsOwnVideoPaysTheHomePagesCoins) {
    const int coins = Deck().Coins;
    // The first video belongs to another reward and must pay nothing here; if it did, the total
    // below would be too high.
    MyPluginManager::OnRewardedAdsCompleteEvent("double_coins");
    MyPluginManager::OnRewardedAdsCompleteEvent("earn_coins");
    RunFor(1);  // the total counts up
    EXPECT_EQ(TextOf("coins/amount"), std::to_string(coins + Deck().storeCardData.watchVideoRewardCoins));
}

TEST_F(MainMenuTest, SettingsOfferTheLevelsThatTheDeviceAllows) {
    Preferences::SetInt(QualitySettingsForGame::MAX_OPTIONS_KEY, 3);
    Tap("topPanel/settings");
    // The device's ceiling is 3, so the level above medium is not offered at all.
    EXPECT_FALSE(OnScreen("quality/high"));

    Tap("quality/low");
    EXPECT_FALSE(GameData::realTimeShadowEnabled);
    Tap("quality/medium");
    EXPECT_TRUE(GameData::realTimeShadowEnabled);
    EXPECT_FALSE(GameData::ambienceObjEnabled);
    Tap("sound");
    // Two taps cancel out, leaving the sound on; the third one below turns it off for the launch
    // that follows.
    Tap("sound");
    EXPECT_EQ(Preferences::GetInt("audio", 1), 1);
    Tap("sound");

    Launch();
    EXPECT_EQ(Preferences::GetInt(QualitySettingsForGame::QUALITY_KEY), 3);
    // The fallback is 1, so reading 0 proves that the choice was stored and not merely missing.
    EXPECT_EQ(Preferences::GetInt("audio", 1), 0);
}

}  // namespace
}  // namespace game
