// From the Play button to the ways off the result page, against the computer.
#include "engine/host/settings.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "game/match/play/duel/opponent_profile.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/show/duel/duel_intro.h"
#include "game/match/show/duel/duel_lesson.h"
#include "game/match/show/duel/result_page.h"
#include "game/match/show/duel/versus_stage.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/player/platform/my_plugin_manager.h"
#include "support/match_test.h"

namespace game {
namespace {

// Plays whole duels against the computer through the real screens and checks what they do to
// coins, records, cards and scenes. A test usually makes the user a veteran, enters a room, cuts
// the innings short, and then works the result page, the offers or the way home; each step leaves
// the game where the next one starts. A few load a match directly instead. The deck, the static
// GameData flags and the stored preferences are shared by the tests and the game, so values are
// written before the step that reads them and compared with a copy taken earlier. A fatal
// assertion inside a helper ends that helper only, and the test goes on.
class ComputerDuel : public support::MatchTest {
protected:
    // Wins are set equal to matches, so a later loss shows as a gap between the two: after
    // BeVeteran(2), one win and one walk-out leave 4 matches and 3 wins.
    void BeVeteran(int matches) {
        ReachHome();
        Deck().TotalMatches = matches;
        Deck().TotalWins = matches;
        Deck().Coins = 5000;
    }

    // The flag has to be set before the room is entered, because the search for an opponent begins
    // there.
    void Enter() {
        GameData::isConnectToAI = true;
        Menu().PlayEnterInRoom(0, false);
        AwaitMatch();
    }

    // The loading scene must be seen first. After a rematch the old match is still on the screen
    // when this is called, and waiting for the name alone would not tell the two apart.
    void AwaitMatch() {
        ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == scenes::LOADING_MATCH; }));
        AwaitShown("intro/opponent/name");
    }

    // Looks every tenth of a second, 600 times at most, which makes a minute. The second look
    // after one more second fails an element that only flashed up.
    void AwaitShown(const std::string& ids) {
        for (int tenths = 0; tenths < 600 && !OnScreen(ids); ++tenths) RunFor(0.1f);
        RunFor(1);
        ASSERT_TRUE(OnScreen(ids)) << ids;
    }

    /// Cuts the innings short, with the user a six up or a wicket down.
    void Finish(bool won) {
        // The score goes in before the check, which decides the match on it. A loss is minus 5
        // with one wicket, the price a wicket has in this game.
        scene.mpGameManager->KVRLive_UpdatePlayerScore(won ? 6 : -5, won ? 0 : 1, 1);
        scene.mpGameManager->CheckForResult_KVRLive();
        AwaitShown("buttons/home");
    }

    // The draw is scripted before the computer is told to ask, so that he does propose. The tap
    // has to wait for his wish to show, since a rematch he did not propose is declined.
    void AgreeOnRematch() {
        Random().Script({0});
        FindOfType<Rematch>()->LetComputerAsk();
        AwaitShown("opponentWish/label");
        EXPECT_EQ(TextOf("opponentWish/label"), "I wish to Play again!");
        Tap("buttons/rematch");
    }

    // A purchase takes two taps, one on the offer and one on the sheet that opens over it. With
    // "cancel" as the answer the same path ends without buying; the two seconds let the outcome
    // reach the game.
    void Buy(const std::string& button, const std::string& answer = "buy") {
        Tap(button);
        AwaitShown("purchase/" + answer);
        Tap("purchase/" + answer);
        RunFor(2);
    }

    /// The highest point of the figure's meshes as the camera shows it, in pixels from the bottom.
    static float TopOf(const Figure& figure, const Camera& camera) {
        // Minus infinity lets the first vertex replace it whatever its height, even one below the
        // bottom of the screen.
        float top = -INFINITY;
        for (const Ref<MeshRenderer>& part : figure.node->GetAllInChildren<MeshRenderer>()) {
            if (!part->node->IsActive()) continue;
            const Mat4 world = part->node->WorldMatrix();
            for (const Vertex& vertex : part->mesh->vertices) {
                Vec3 point = world * Vec4(vertex.position, 1);
                // A skinned vertex follows its bones and not its node. For each bone, restToBone
                // takes the vertex from the rest pose into the bone's own space, and the bone's
                // world matrix puts it where the bone is now. The weights are bytes that share out
                // 255, so 128 and 127 count as about 0.502 and 0.498.
                if (const Skin* skin = part->skin.get()) {
                    Vec3 bent(0);
                    for (int i = 0; i < 4; ++i) {
                        if (vertex.weights[i] == 0) continue;
                        const Mat4 bone = skin->bones[vertex.bones[i]]->WorldMatrix();
                        const Vec3 moved =
                            bone * skin->restToBone[vertex.bones[i]] * Vec4(vertex.position, 1);
                        bent += moved * (vertex.weights[i] / 255.0f);
                    }
                    point = bent;
                }
                top = std::max(top, camera.WorldToScreen(point).y);
            }
        }
        return top;
    }

    // Only the given seconds pass while the game is minimised. The settling time comes after the
    // return and gives a pop-up raised by the absence time to become tappable.
    void StayAway(float seconds) {
        session->SetMinimised(true);
        RunFor(seconds);
        session->SetMinimised(false);
        RunFor(SETTLING_TIME);
    }
};

TEST_F(ComputerDuel, SkippingTheLessonWinsItOnceEvenWithABallAboutToFreeze) {
    Load({.overs = 1, .matchesPlayed = 0, .lesson = true});
    // The skip is tapped with a ball in the air, which the lesson would soon stop by setting the
    // time scale to 0.
    ASSERT_TRUE(AwaitRelease());
    Tap("lesson/skip");
    EXPECT_TRUE(OnScreen("result/player/winner/label"));
    EXPECT_FALSE(OnScreen("lesson/skip") || OnScreen("result/player/score") || OnScreen("opponentLeft"));

    AwaitShown("buttons/firstHome");
    // Twenty idle seconds on the page give a second booking of the win the chance to happen before
    // the counts are read.
    RunFor(20);
    Tap("buttons/firstHome");
    ASSERT_TRUE(RunUntil([] { return bool(UiManager::Find()); }));
    RunFor(1);
    EXPECT_EQ(std::pair(Deck().TotalMatches, Deck().TotalWins), std::pair(1, 1));
}

TEST_F(ComputerDuel, TheOfflineRoadsQuickMatchCountsInTheOfflineRecordOnly) {
    Load({.overs = 1, .live = false});
    // Five figures of the live record in one array, so that a single comparison covers them all.
    // The offline record is kept apart from them, in the preferences.
    const auto live = [] {
        return std::array{Deck().TotalMatches, Deck().TotalWins, Deck().Trophies, Deck().Coins,
                          Deck().TotalRuns};
    };
    const auto before = live();
    const int played = Preferences::GetInt("S_MATCHES_PLAYED"), won = Preferences::GetInt("S_MATCHES_WON");
    EXPECT_FALSE(Deck().isGamePlayStarted) << "no live match under way, to be lost on the way home";
    ASSERT_TRUE(AwaitRelease());
    Finish(true);
    EXPECT_EQ(live(), before);
    EXPECT_EQ(Preferences::GetInt("S_MATCHES_PLAYED"), played + 1);
    EXPECT_EQ(Preferences::GetInt("S_MATCHES_WON"), won + 1) << "played, and won";
    EXPECT_FALSE(OnScreen("result/player/bag")) << "no room's bag to win";
    for (const char* way : {"buttons/rematch", "buttons/playAgain"}) EXPECT_FALSE(OnScreen(way)) << way;

    Tap("buttons/home");
    ASSERT_TRUE(RunUntil([] { return bool(UiManager::Find()); }));
    RunFor(1);
    EXPECT_EQ(live(), before) << "nor is it a live match lost on the way home";
    // Still one more than before: going home does not book the offline match a second time.
    EXPECT_EQ(Preferences::GetInt("S_MATCHES_PLAYED"), played + 1);
}

// Skipping ends the first match at once as a win; so the skip goes with the lesson, and a player who taps
// SKIP later, as he would over a replay, does not end a match whose balls are still to come.
TEST_F(ComputerDuel, TheSkipLeavesWithTheLessonAndTheRestOfTheOverIsPlayed) {
    Load({.overs = 1, .matchesPlayed = 0, .lesson = true});
    ASSERT_TRUE(AwaitRelease());
    EXPECT_TRUE(CanTap("lesson/skip"));
    DuelLesson& lesson = *FindOfType<DuelLesson>();
    // Brings up an instruction directly, without playing the frozen balls that lead to it. The
    // first OK ends the lesson, and the skip is looked for after the second.
    lesson.ShowTimingIns(3);
    Tap("lesson/box/ok");
    EXPECT_FALSE(GameData::isGamePlay_FTUE) << "the lesson is over";
    Tap("lesson/box/ok");
    EXPECT_FALSE(OnScreen("lesson/skip")) << "nothing is left to skip";
    EXPECT_FALSE(OnScreen("result/player/winner/label"));
}

TEST_F(ComputerDuel, EachCardNamesTheCountryOfTheFlagBesideIt) {
    BeVeteran(20);
    // The flag is set before the match is entered, so that the cards are built from it.
    Deck().FlagId = "PK";
    Enter();
    // The opponent's flag is not fixed by the test. It is read back once he is found, and the
    // expected label is worked out from it.
    const std::string opponentFlag = Preferences::GetString(GameData::MP_OPPO_FLAG);
    AwaitShown("duel/opponent/team");
    EXPECT_EQ(TextOf("duel/player/team"), "PAK");
    EXPECT_EQ(TextOf("duel/opponent/team"), TeamLabelForFlag(opponentFlag, "AUS")) << opponentFlag;

    // Both the match's side ids and a flag's letters are what the rule falls back on.
    const std::pair<const char*, const char*> LABELS[] = {
        {"AU", "AUS"}, {"PK", "PAK"}, {"UK", "ENG"}, {"JM", "WI"}, {"FR", "FR"}, {"??", "AUS"}, {"", "AUS"},
    };
    for (const auto& [flag, label] : LABELS) EXPECT_EQ(TeamLabelForFlag(flag, "AUS"), label) << flag;
}

// A name as long as "T. DIJKHOVEN" shrinks rather than stand on two lines beside its neighbours, and the
// longest of all the cards' names still reads at the smallest size that text may take.
TEST_F(ComputerDuel, EachNameOfTheLineUpsTakesOneLineAtAReadableSize) {
    BeVeteran(20);
    Enter();
    // Sets the text in the room the widget really leaves it, its extent less the padding, and
    // hands back the laid-out block with its line count and font size.
    const auto setIn = [](engine::Widget& name) -> const engine::TextBlock& {
        return name.text->SetIn(name.extent - name.placement.padding.Total());
    };
    int names = 0;
    for (const char* side : {"player/top5", "opponent/top5"}) {
        for (const Ref<Node>& tile : FindOfType<DuelIntro>()->node->Find(side)->Children()) {
            engine::Widget* name = engine::Widget::Of(tile->Find("name").Get());
            // Hidden and empty tiles are passed over, which is why the names are counted: the ten
            // expected are five on each side, and a missing one cannot slip by.
            if (!tile->IsActive() || name->text->Value().empty()) continue;
            EXPECT_EQ(setIn(*name).lines, 1) << name->text->Value();
            ++names;
        }
    }
    EXPECT_EQ(names, 10);

    // One tile is borrowed to try every name in the catalogue, because the line-ups show only ten
    // of them.
    engine::Widget& name = *engine::Widget::Of(FindOfType<DuelIntro>()->node->Find("player/top5/name").Get());
    for (const PlayerCard& card : Bank().myPlayerCardPack.playerCards) {
        name.text->Set(card.name);
        const engine::TextBlock& block = setIn(name);
        EXPECT_EQ(block.lines, 1) << card.name;
        EXPECT_GE(block.fontSize, 24) << card.name;
    }
}

TEST_F(ComputerDuel, TwentySecondsAwayLoseTheMatchFromTheThirdOn) {
    BeVeteran(1);
    Enter();
    // With one match behind him this is his second, so 21 seconds away cost nothing yet.
    StayAway(21);
    EXPECT_FALSE(OnScreen("connectionLost/ok"));

    // As though two matches were behind him when this one began.
    Deck().TotalMatches = 2;
    // The number of the match under way is one more than the matches behind it, so both figures
    // are moved together.
    Deck().matchUnderWay = 3;
    // The two absences stand on either side of the limit of twenty seconds: 19 is forgiven, 21 is
    // not.
    StayAway(19);
    EXPECT_FALSE(OnScreen("connectionLost/ok"));
    StayAway(21);
    ASSERT_TRUE(CanTap("connectionLost/ok"));

    // The phone's own sheets have the back key first.
    MyPluginManager::instance->TransactionLoader(true, "");
    // This press goes to the platform's sheet and must leave the pop-up standing. The next one,
    // with the sheet gone, answers the pop-up and leads home.
    PressBack();
    MyPluginManager::instance->TransactionLoader(false);
    ASSERT_TRUE(CanTap("connectionLost/ok"));
    PressBack();
    ASSERT_TRUE(RunUntil([] { return bool(UiManager::Find()); }));
    RunFor(1);
    // The loss raises the matches from 2 to 3, and the wins stay at the 1 he began with.
    EXPECT_EQ(std::pair(Deck().TotalMatches, Deck().TotalWins), std::pair(3, 1));
}

TEST_F(ComputerDuel, NoNetworkAtTheSearchOffersTheWayHomeOrAnotherTryAndCostsNothing) {
    BeVeteran(5);
    const int coins = Deck().Coins;
    // The network goes down before Play is pressed, and it stays down after the lambda returns
    // until the test sets it online again.
    const auto enterOffline = [this] {
        Settings::Set("network", "offline");
        GameData::isConnectToAI = true;
        Menu().PlayEnterInRoom(0, false);
        ASSERT_TRUE(RunUntil([] { return CanTap("noInternet/tryAgain"); }));
        RunFor(SETTLING_TIME);
    };

    enterOffline();
    Tap("noInternet/home");
    ASSERT_TRUE(RunUntil([] { return bool(UiManager::Find()); }));
    RunFor(1);
    EXPECT_EQ(Deck().Coins, coins);

    // Trying again while still offline asks again; once the network is back it finds the match.
    enterOffline();
    Tap("noInternet/tryAgain");
    ASSERT_TRUE(RunUntil([] { return CanTap("noInternet/tryAgain"); }));
    RunFor(SETTLING_TIME);
    Settings::Set("network", "online");
    Tap("noInternet/tryAgain");
    AwaitMatch();
    // One fee for the match that was found, and nothing for the tries that failed before it.
    EXPECT_EQ(Deck().Coins, coins - EntryFee());
}

TEST_F(ComputerDuel, HeDeclinesWhatHeDidNotProposeAndANewMatchCostsItsOwnFee) {
    BeVeteran(2);
    Enter();
    Finish(true);
    // Closes what the win has put over the page. With nothing there, the same key would go home.
    PressBack();
    const int coins = Deck().Coins;
    Tap("buttons/rematch");
    RunFor(3);
    EXPECT_EQ(TextOf("opponentWish/label"), "Sorry! Can't Play now");
    // A declined rematch must not take the fee.
    EXPECT_EQ(Deck().Coins, coins);

    Tap("buttons/playAgain");
    AwaitMatch();
    EXPECT_EQ(Deck().Coins, coins - EntryFee());

    // Walking out of it is a loss, and not the last win over again.
    Launch();
    EXPECT_EQ(Deck().Coins, coins - EntryFee());
    EXPECT_EQ(std::pair(Deck().TotalMatches, Deck().TotalWins), std::pair(4, 3));
}

TEST_F(ComputerDuel, TheWayBackToTheOfflineSetUpLeavesTheRoomFirst) {
    BeVeteran(2);
    Enter();
    Finish(true);
    FindOfType<ResultPage>()->LoadMPHome();
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() != scenes::GAME; }));
    // Checked as soon as the match's scene has gone, so the room must have been left by then and
    // not at some later step.
    EXPECT_FALSE(services::TheRelay().IsConnected());
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    RunFor(1);
    EXPECT_NE(Scenes::CurrentName(), scenes::LOADING_TEAMS) << "the loader hands over at once";
}

TEST_F(ComputerDuel, HisUnansweredCardPlaysToWinAndTheUsersOwnMakesHimLose) {
    BeVeteran(11);
    Enter();
    Finish(false);
    const int coins = Deck().Coins;
    AgreeOnRematch();
    EXPECT_EQ(TextOf("countdown/timer"), "Match Starts in 15s..");
    // The fee is taken when the rematch is agreed, while the countdown still runs.
    EXPECT_EQ(Deck().Coins, coins - EntryFee());

    while (GameData::_AIPurchasedCards.empty()) FindOfType<RematchDeals>()->ShowAIIsSelectingCard();
    EXPECT_TRUE(TextOf("opponentNews").starts_with("YOUR OPPONENT IS TRYING TO PURCHASE"));
    // The entry holds several fields parted by slashes. The first is the card's name, looked for
    // among the bowlers' jersey names below.
    const std::string hisCard = Split(GameData::_AIPurchasedCards.front(), "/").front();
    // The user opens an offer and cancels it, so the computer's card stays unanswered and his
    // difficulty becomes the one that plays to win.
    Buy("epic/buy", "cancel");
    AwaitMatch();
    EXPECT_EQ(GameData::aI_DIFFICULTY, AI_DIFFICULTY::AI_Competitive_Win);
    EXPECT_EQ(std::ranges::count(Bowlers(), hisCard, &Player::jerseyName), 1);

    Finish(true);
    AgreeOnRematch();
    // The name is read before buying, while the offer still shows it.
    const std::string ownCard = TextOf("legend/name");
    Buy("legend/buy");
    AwaitMatch();
    EXPECT_EQ(GameData::aI_DIFFICULTY, AI_DIFFICULTY::AI_Competitive_Lose);
    EXPECT_EQ(std::ranges::count(Batsmen(), ownCard, &Player::name), 1);
    // A bought card takes a place in the side, and that must leave exactly one captain, neither
    // none nor two.
    EXPECT_EQ(std::ranges::count(Batsmen(), true, &Player::isCaptain), 1);
}

TEST_F(ComputerDuel, APurchaseThatThePeerNeverClosesHoldsTheRematchOnlyForAWhile) {
    BeVeteran(3);
    Enter();
    Finish(false);
    AgreeOnRematch();
    // Hands the game an event as if the peer had opened a purchase, with no closing event to
    // follow. The closing bracket between "red" and "x" is dropped and the letters are raised, so
    // the text shows as COLOR=REDX and not as a tag.
    services::TheRelay().eventReceived({11, "<color=red>x/true/Epic"});
    EXPECT_TRUE(Contains(TextOf("opponentNews"), "COLOR=REDX"));
    // Forty seconds go well past the 15 of the countdown, so a start can only be due to the wait
    // having been given up.
    RunFor(40);
    EXPECT_FALSE(GameData::isRematch);
    AwaitMatch();
}

TEST_F(ComputerDuel, TheCashAndCoinOffersAreEachGrantedOnce) {
    BeVeteran(3);
    while (Deck().isKitBagSlotAvailable()) Deck().AddNewKitBag("P01");
    // The bag slots were filled beforehand, so the win finds none free.
    Enter();
    Finish(true);
    AwaitShown("cashStore/buy");
    const StoreCardData& config = Deck().storeCardData;
    const int cash = Deck().Cash;
    Buy("cashStore/buy");
    // An exact sum and not merely a larger one, so that a reward granted twice fails.
    EXPECT_EQ(Deck().Cash, cash + config.miniStoreCash[0].cashReward);

    // One coin below the fee is the smallest shortfall there can be. Both ways on, rematch and a
    // new match, must then lead to the coin offer.
    Deck().Coins = EntryFee() - 1;
    Tap("buttons/rematch");
    EXPECT_EQ(ToLower(TextOf("coinStore/shortfall")), "you are missing 1 coins");
    PressBack();
    Tap("buttons/playAgain");
    Buy("coinStore/buy", "cancel");
    EXPECT_EQ(Deck().Coins, EntryFee() - 1);
    Buy("coinStore/buy");
    EXPECT_EQ(Deck().Coins, EntryFee() - 1 + config.notEnoughCoinsStore[0].coinReward);
    EXPECT_TRUE(CanTap("buttons/rematch"));
}

TEST_F(ComputerDuel, TwoFranchisesPlayALeagueMatchAndTheCatalogueIsLeftAlone) {
    BeVeteran(3);
    // The catalogue is kept as text, so that a change to any card written there shows at the end.
    // The league match raises levels on its own list of chosen players.
    const std::string catalogue = ToJsonText(Bank().myPlayerCardPack);
    Menu().OpenIplMode();
    RunFor(1);
    for (PlayerCard& card : Bank().IPL_playerSelectedPlayers) card.cur_level = MAX_CARD_LEVEL;
    Enter();
    EXPECT_NE(Bank().IPL_AITeamSelected.jerseyid, Bank().IPL_PlayerSelectedTeam.jerseyid);
    EXPECT_EQ(Preferences::GetString(GameData::MP_OPPO_JERSEY), Bank().IPL_AITeamSelected.jerseyid);
    EXPECT_EQ(Batsmen()[0].name, ToUpper(Bank().IPL_playerSelectedPlayers[0].name));
    EXPECT_EQ(Bowlers()[0].name, ToUpper(Bank().IPL_AISelectedPlayers[0].name));
    EXPECT_EQ(std::ranges::count(Bowlers(), MAX_CARD_LEVEL - 1, &Player::levelNo), 1);

    while (!IsOver() && !HasFailure()) Hit(PERFECT);
    // The innings is really played here. The loop above also stops at a failure, since a match
    // that hangs would otherwise be hit at for ever.
    AwaitShown("buttons/home");
    Tap("buttons/home");
    EXPECT_FALSE(IsLeagueMode());
    // Compared as a plain truth, so that a failure does not print two whole catalogues.
    EXPECT_TRUE(ToJsonText(Bank().myPlayerCardPack) == catalogue);
}

// A human opponent who has left his ball alone waits for the user's, and gives up after fifteen seconds.
TEST_F(ComputerDuel, ASixAndThenADoubledSixDoNotOutlastAHumansPatience) {
    Load({.overs = 10});
    for (Player& bowler : Bowlers()) bowler.bowlingType = Random().Pick(std::array{"fast", "offspin"});
    // Counts from one booking to the next, run-up included, in real time, because the patience of
    // a human runs by the clock. It returns a value, so it can use only the checks that do not end
    // the function.
    const auto secondsToNextBooking = [&](const std::function<void()>& play) {
        const float start = Time::RealNow();
        EXPECT_TRUE(AwaitRelease());
        play();
        EXPECT_TRUE(RunUntil([&] { return scene.mpGameManager->isPlayerLastballCompleted; }));
        return Time::RealNow() - start;
    };
    const auto six = [&] { Swing(WithTheLine(), PERFECT); };
    const auto leave = [] {};

    float longest = 0;
    float shortest = 60;
    for (int over = 0; over < 4; ++over) {
        // The time of this six is not kept. What follows it on the screen falls into the next
        // measurement, which makes the doubled six after it the longest wait.
        secondsToNextBooking(six);
        longest = std::max(longest, secondsToNextBooking([&] {
                               MyPluginManager::instance->DoubleRunsEnabled = true;
                               six();
                           }));
        // Four balls left alone complete the over of six. The first may still be slow after the
        // doubled six, and the minimum passes it over.
        for (int ball = 0; ball < 4; ++ball) shortest = std::min(shortest, secondsToNextBooking(leave));
    }
    // Half a second is kept in hand below the fifteen.
    EXPECT_LT(longest - shortest, 14.5f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ComputerDuel, TheWinnersRaisedBatKeepsOffTheTopEdgeAtEveryWindowShape) {
    // In canvas units, not pixels, so that the margin means the same at every window size.
    constexpr float SCREEN_MARGIN = 48;
    const Vec2 window = Application::screenSize;
    for (const bool won : {true, false}) {
        BeVeteran(3);
        Enter();
        Finish(won);
        const Ref<VersusStage> stage = FindOfType<VersusStage>();
        ASSERT_TRUE(stage);
        const Camera& camera = *stage->node->GetInChildren<Camera>();
        const Figure& winner = *stage->node->Find(won ? "User" : "Opponent")->GetInChildren<Figure>();
        // The smallest gap seen so far for each window shape. The four widths all differ, so the
        // width alone can be the key.
        std::map<float, float> closest;
        // Twelve seconds of the celebration, looked at every tenth of a second, to catch the bat
        // at its highest.
        for (int step = 0; step < 120; ++step) {
            RunFor(0.1f);
            for (const Vec2 size : {Vec2(1280, 720), Vec2(1920, 1080), Vec2(1024, 768), Vec2(2400, 1080)}) {
                // No game time passes between the four shapes, so they are all measured on the
                // same pose.
                Application::FitScreenTo(size);
                // Turns pixels into canvas units: a canvas 1080 units high on a screen of 720
                // pixels would give 1.5 units to the pixel.
                const float unitsPerPixel = Canvas::Extent().y / Application::screenSize.y;
                const float gap = (Application::screenSize.y - TopOf(winner, camera)) * unitsPerPixel;
                const auto [place, isNew] = closest.try_emplace(size.x, gap);
                place->second = std::min(place->second, gap);
            }
            // The real window comes back before the game runs on.
            Application::FitScreenTo(window);
        }
        for (const auto& [width, gap] : closest)
            EXPECT_GE(gap, SCREEN_MARGIN)
                << (won ? "the user" : "the opponent") << " at " << width << " wide";
    }
}

TEST_F(ComputerDuel, TheBackKeyClosesWhatStandsOverTheResultAndThenGoesHome) {
    BeVeteran(3);
    Enter();
    Finish(true);
    FindOfType<ResultOffers>()->AskForRating();
    RunFor(SETTLING_TIME);
    // Looks through all the loaded scenes, because the match's scene need not be the current one
    // to be still there.
    const auto inTheMatch = [] { return std::ranges::count(Scenes::LoadedNames(), scenes::GAME) > 0; };
    PressBack();
    RunFor(SETTLING_TIME);
    EXPECT_TRUE(inTheMatch()) << "the rating pop-up closes first";
    EXPECT_TRUE(CanTap("buttons/home"));
    PressBack();
    ASSERT_TRUE(RunUntil([&] { return !inTheMatch(); }));
    EXPECT_FALSE(services::TheRelay().IsConnected());
}

TEST_F(ComputerDuel, TheWaitScreensOverLineReachesTheHud) {
    BeVeteran(3);
    Enter();
    AwaitShown("duel/opponent/team");
    // The argument counts balls: 13 are two full overs and one ball, hence over 3 of 3, while 18
    // fill the three overs and give the final line.
    scene.mpGameManager->SetOvers(13);
    EXPECT_EQ(TextOf("overs/label"), "OVER 3 OF 3");
    scene.mpGameManager->SetOvers(18);
    EXPECT_EQ(TextOf("overs/label"), "FINAL OVER");
}

TEST_F(ComputerDuel, TheBackKeyClosesTheRatingThenTheCoinsThenTheLostConnection) {
    BeVeteran(3);
    Enter();
    // The fourth match is past the two that forgive an absence, so this one is lost and the first
    // of the three pop-ups is up.
    StayAway(21);
    ASSERT_TRUE(CanTap("connectionLost/ok"));
    ResultOffers& offers = *FindOfType<ResultOffers>();
    offers.NotEnoughCoinsInRoomSelection(500);
    offers.AskForRating();
    RunFor(SETTLING_TIME);
    ASSERT_TRUE(OnScreen("rating/star1"));
    ASSERT_TRUE(OnScreen("coinStore/shortfall"));

    const auto inTheMatch = [] { return std::ranges::count(Scenes::LoadedNames(), scenes::GAME) > 0; };
    PressBack();
    RunFor(SETTLING_TIME);
    EXPECT_FALSE(OnScreen("rating/star1"));
    // One press closes one pop-up only; the two below it and the match itself must still be there.
    EXPECT_TRUE(OnScreen("coinStore/shortfall") && OnScreen("connectionLost/ok") && inTheMatch());
    PressBack();
    RunFor(SETTLING_TIME);
    EXPECT_FALSE(OnScreen("coinStore/shortfall"));
    EXPECT_TRUE(OnScreen("connectionLost/ok") && inTheMatch());
    PressBack();
    ASSERT_TRUE(RunUntil([&] { return !inTheMatch(); }));
}

}  // namespace
}  // namespace game
