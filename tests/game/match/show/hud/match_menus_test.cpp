/*
 * Drives the menus and panels that lie over a running match: pause, scorecards, settings,
 * automatic scoring, offers, the over strip and the umpire's signals. Most tests begin a short
 * match, wait for a ball and then tap through the screens as a user would, reading the texts and
 * the stored preferences back. The recurring rule is that the match clock stands still behind a
 * menu and returns to its normal scale once the menus are left. Scoring tests bypass the play and
 * feed the score book directly.
 */
#include "engine/audio/audio.h"
#include "engine/host/settings.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "game/match/play/officials/umpire.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/match/show/audio/menu_audio_manager.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/match/show/hud/auto_score_menu.h"
#include "game/match/show/hud/ball_information_panel.h"
#include "game/match/show/hud/in_game_offer_handler.h"
#include "game/match/show/views/over_views.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/presentation/audio/sound_switch.h"
#include "game/screens/home/settings_ui_manager.h"
#include "support/match_test.h"

namespace game {
namespace {

class MatchMenus : public support::MatchTest {
protected:
    // Returns once the first ball is due and the opening screens have settled. The ASSERT leaves
    // only this helper, so a test goes on after a failure here.
    void Begin(int overs) {
        Load({.format = GameData::ASIA_CUP, .overs = overs});
        ASSERT_TRUE(AwaitNextBall());
        RunFor(SETTLING_TIME);
    }

    // Matches the whole text of a widget, whichever widget carries it, so the caller needs no
    // path.
    static bool Shows(std::string_view text) {
        return std::ranges::any_of(UiSystem::Report(),
                                   [&](const WidgetReport& widget) { return widget.text == text; });
    }

    // Each cell is followed by a space, so the expected strings end with one too.
    std::string ThisOver() const {
        std::string cells;
        for (const auto& cell :
             dynamic_cast<BallInformationPanel&>(Book().GetBallInformationPanel()).GeBallInfoItems())
            cells += cell->GetText() + " ";
        return cells;
    }
};

TEST_F(MatchMenus, TheScorecardOpensOverTheFrozenMatchAndReturnsToThePauseMenu) {
    Begin(5);
    Hit(PERFECT);
    RunFor(SETTLING_TIME);
    EXPECT_EQ(TextOf("runsWickets"), "6-0");
    EXPECT_EQ(TextOf("batsman1/name"), Book().Striker().name + "*");
    EXPECT_FALSE(OnScreen("cards/striker/name")) << "the duel's cards lie over the strip";
    // Camera and clock are kept from the moment of pausing, to prove that browsing the cards
    // disturbs neither.
    const Ref<Camera> view = Camera::Main();
    Tap("pause");
    const float pausedAt = Time::Now();
    EXPECT_EQ(TextOf("difficulty"), "DIFFICULTY LEVEL: MEDIUM");
    EXPECT_EQ(TextOf("team1/score"), "6/0 in 0.1 Overs");
    EXPECT_EQ(TextOf("team2/score"), "0/0");
    EXPECT_TRUE(CanTap("autoScore")) << "outside the duel the rest may be played on paper";

    Tap("team1/cards/batting");
    // One six off one ball: 0.1 overs, and a strike rate of 6 x 100 / 1 = 600.0.
    for (const char* text :
         {"NOT OUT", "1st Innings", "6 - 0 in 0.1 Overs", "600.0", "0 ([B]0, [LB]0, [W]0, [NB]0)"})
        EXPECT_TRUE(Shows(text)) << text;
    // Six seconds with a card open would move the clock if the match were not frozen.
    RunFor(6);
    Tap("close");
    Tap("team2/cards/bowling");
    Tap("ok");
    EXPECT_EQ(Time::Now(), pausedAt);
    EXPECT_EQ(Camera::Main(), view);
    Tap("resume");
    // The ball in hand must still be playable after the pause, or the freeze has damaged the
    // delivery.
    EXPECT_TRUE(IsSix(Hit(PERFECT)));
}

TEST_F(MatchMenus, TheSettingsOpenOverThePauseMenuAndCloseBackToIt) {
    Begin(5);
    Tap("pause");
    const float pausedAt = Time::Now();
    Tap("pauseMenu/settings");
    EXPECT_FALSE(CanTap("resume"));
    EXPECT_FALSE(CanTap("clearMatches")) << "a menu's button";
    Tap("cameraTab");
    Tap("bowlerCam/next");
    EXPECT_EQ(Preferences::GetInt(GameData::PREFS_BOWLER_CAM_ID), 1);
    // The back key closes only the topmost screen: the settings go, the pause menu stays and time
    // remains stopped.
    Press(BACK_KEY);
    EXPECT_TRUE(CanTap("resume")) << "back to the pause menu";
    RunFor(1);
    EXPECT_EQ(Time::Now(), pausedAt) << "the match stays frozen";
    Tap("pauseMenu/settings");
    SettingsUIManager& settings = *FindOfType<SettingsUIManager>();
    // Each call flips one view only; hawk eye goes off while the wagon wheel is still on, then the
    // wagon wheel follows.
    settings.SetHawkEye();
    EXPECT_FALSE(FindOfType<HawkEyeView>()->IsEnabled());
    EXPECT_TRUE(FindOfType<WagonWheelView>()->IsEnabled());
    settings.SetWagonWheel();
    EXPECT_FALSE(FindOfType<WagonWheelView>()->IsEnabled());
    Tap("PanelSettingsPopup/close");
    EXPECT_EQ(Time::Scale(), 0);
    Tap("resume");
    EXPECT_FLOAT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
}

TEST_F(MatchMenus, TheCrowdPlaysAtTheStoredVolumeAndFollowsTheSliderThroughTheSoundSwitch) {
    ReachHome();
    // Stored before the match loads, because the sounds take their volume from it when they start.
    Preferences::SetFloat("PREFS_CROWD_VOL", 0.2f);
    Begin(5);
    SoundManager& sounds = *scene.soundManager;
    for (const SoundType crowd : {SoundType::AudienceNoise, SoundType::AudienceCheerup})
        EXPECT_FLOAT_EQ(sounds.VolumeOf(crowd), 0.2f);
    EXPECT_FLOAT_EQ(sounds.VolumeOf(SoundType::Retired), 0.4f) << "the celebrations keep their own";
    EXPECT_TRUE(sounds.IsPlaying(SoundType::AudienceNoise));
    Tap("pause");
    Tap("pauseMenu/settings");
    Tap("audioTab");
    const Rect track = OnScreen("crowd")->rect;
    // A tap nine tenths along the track need not store exactly 0.9, so the bound is loose and the
    // sounds are compared with the stored value instead.
    TapAt({Lerp(track.min.x, track.max.x, 0.9f), track.Center().y});
    const float chosen = Preferences::GetFloat("PREFS_CROWD_VOL");
    EXPECT_GT(chosen, 0.7f);
    for (const SoundType crowd : {SoundType::AudienceNoise, SoundType::AudienceCheerup})
        EXPECT_FLOAT_EQ(sounds.VolumeOf(crowd), chosen);

    Preferences::SetInt(SOUND_SWITCH_KEY, 0);
    // Writing the preference alone changes no sound that is already playing; this call applies the
    // switch.
    sounds.SetVolume();
    EXPECT_EQ(sounds.VolumeOf(SoundType::AudienceNoise), 0);
    // The new volume is remembered although it stays silent. It is heard only later, after the
    // switch is on again and the game returns from the background, which gives the 0.5 checked at
    // the end.
    sounds.SetCrowdVolume(0.5f);
    EXPECT_EQ(sounds.VolumeOf(SoundType::AudienceNoise), 0) << "the switch still silences it";
    Preferences::SetInt(SOUND_SWITCH_KEY, 1);
    World::TellPaused(true);
    EXPECT_EQ(sounds.VolumeOf(SoundType::AudienceNoise), 0);
    World::TellPaused(false);
    EXPECT_FLOAT_EQ(sounds.VolumeOf(SoundType::AudienceNoise), 0.5f) << "back from the background";
}

TEST_F(MatchMenus, RestartBeginsAgainOnAGroundAndExitGoesHome) {
    Begin(5);
    Hit(PERFECT);
    Tap("pause");
    const Ref<MatchManager> abandoned = scene.matchManager;
    Tap("restart");
    // The reference to the old manager turns empty when that object is destroyed. Waiting for the
    // new one alone could succeed too early, while the old match is still there.
    ASSERT_TRUE(RunUntil([&] { return !abandoned && scene.matchManager; }));
    ASSERT_TRUE(AwaitNextBall());
    // More than two loaded scenes would mean that something of the abandoned match was left
    // behind.
    EXPECT_EQ(Scenes::LoadedNames().size(), 2u);
    EXPECT_EQ(Book().RunsTaken(), 0);
    for (const Ref<AudioSource>& source : MenuAudioManager::Instance->node->GetAllInChildren<AudioSource>())
        EXPECT_FALSE(source->loop && source->IsPlaying()) << "the menu's music stops on the way to a match";

    Tap("pause");
    Tap("exit");
    EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == scenes::MAIN_MENU; }));
    // The exit is taken from a paused match, so the scale of 0 must not be carried into the home
    // screen.
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
}

TEST_F(MatchMenus, TheOverStripGrowsForExtrasAndShrinksForTheNextOver) {
    Begin(5);
    // Stops the match from bowling on its own while the book is filled by hand.
    Time::SetScale(0);
    for (auto [runs, type] :
         {std::pair{1, RunType::Wide}, {1, RunType::NoBall}, {4, RunType::Byes}, {-5, RunType::Secured}}) {
        Book().AddRuns(runs, type);
        // Each reset closes the current ball and moves to the next cell.
        Book().Reset();
    }
    Book().Reset();
    Book().Reset();
    // The two bare resets left cells five and six as dashes, so this four opens a seventh beyond
    // the usual six. The six that follows has no reset before it and does not replace the four.
    Book().AddFours(RunType::Secured);
    Book().AddSixers(RunType::Secured);
    EXPECT_EQ(ThisOver(), "Wd Nb 4 -5 - - 4 ");

    Book().AddBalls(BALLS_PER_OVER);
    Book().OverComplete();
    // The end of the over is told twice on purpose: the strip must be back at six empty cells and
    // the bowler must be credited with one over, not two.
    Book().OverComplete();
    EXPECT_EQ(ThisOver(), "- - - - - - ");
    EXPECT_EQ(Book().GetBowlerInfo().at(Book().BowlerId()).overs, 1);
}

TEST_F(MatchMenus, AFiftyIsNoticedOnceEvenIfAPenaltyTakesItBack) {
    Begin(5);
    const auto notices = [&](int runs) {
        Book().AddRuns(runs, RunType::Secured);
        return Book().HasBatsmanReachedRuns();
    };
    // The running totals are 49, 53, 48, 98 and 100. The fifty is noticed at 53 and not again when
    // 98 passes it a second time, while 100 is a new mark. The hundred then replaces the fifty in
    // the record, leaving 0 and 1.
    EXPECT_FALSE(notices(49));
    EXPECT_TRUE(notices(4));
    EXPECT_FALSE(notices(-5));
    EXPECT_FALSE(notices(50));
    EXPECT_TRUE(notices(2));
    const auto& line = Book().GetBatsmanScore(Striker().Id());
    EXPECT_EQ(std::pair(line.fifties, line.hundreds), std::pair(0, 1));
}

TEST_F(MatchMenus, AnAutoScoreIsPaidForFromTheOlderWalletAndPlayedAtTheEndOfTheOver) {
    EXPECT_EQ(AutoScorePrice(0), 0);
    Begin(5);
    PreferenceUtility::AddCoins(1000);
    const int coins = PreferenceUtility::GetCurrentCoins();
    FindOfType<AutoScoreMenu>()->Show(true);
    RunFor(SETTLING_TIME);
    // In a match of only five overs the five-over choice is not available, just the complete
    // innings.
    EXPECT_FALSE(CanTap("fiveOvers"));
    Tap("completeInnings");
    EXPECT_EQ(TextOf("question"), "ARE YOU READY TO SPEND 580 COINS FOR THIS AUTOSCORE?");
    Tap("pay");
    EXPECT_TRUE(Shows("Autoscore is queued!"));
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), coins - 580);
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    EXPECT_TRUE(Match().IsAutoScoreQueued());
    // Plays at most one over and stops early if the queued score has been used, since further hits
    // would belong to play after it.
    for (int ball = 0; ball < BALLS_PER_OVER && Match().IsAutoScoreQueued(); ++ball) Hit(LATE);
    ASSERT_TRUE(RunUntil([&] { return !Match().IsAutoScoreQueued(); }, 30))
        << "played when the over ends, not after " << Book().BallsComplete() << " balls";
    EXPECT_GT(Book().BallsComplete(), BALLS_PER_OVER) << "the rest of the innings went by on paper";
}

TEST_F(MatchMenus, OnlyAVideoWatchedToTheEndPlaysTheAutoScoreForNothing) {
    Begin(5);
    const int coins = PreferenceUtility::GetCurrentCoins();
    // The game stands still behind the offer while the phone plays the video on its own clock. The next
    // video loads while the game runs again.
    for (const float watched : {2.f, 5.5f}) {
        EXPECT_FALSE(Match().IsAutoScoreQueued());
        FindOfType<AutoScoreMenu>()->Show(true);
        RunFor(SETTLING_TIME);
        Tap("completeInnings");
        Tap("confirm/video");
        RunFor(watched);
        Tap("ad/leave");
        RunFor(1);
        // After the unfinished video the menus are closed by hand, so that time runs and the
        // second pass starts from the match.
        if (!Match().IsAutoScoreQueued()) {
            Tap("confirm/close");
            FindOfType<AutoScoreMenu>()->Show(false);
            RunFor(2);
        }
    }
    EXPECT_TRUE(Match().IsAutoScoreQueued()) << "the whole video";
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), coins) << "the video paid";
    // A late reward of the same video, or another placement's, queues nothing more.
    Match().QueueAutoScore(false, 0);
    // The queue has just been cleared, so a repeated reward would be visible as a fresh entry.
    MyPluginManager::OnRewardedAdsCompleteEvent(AutoScoreMenu::VIDEO_PLACEMENT);
    MyPluginManager::OnRewardedAdsCompleteEvent("revive");
    RunFor(1);
    EXPECT_FALSE(Match().IsAutoScoreQueued());
}

TEST_F(MatchMenus, TheOffersOpenUnaskedOnlyOnce) {
    Begin(5);
    const Ref<InGameOfferHandler> offers = LoadLayout("match/offers")->GetInChildren<InGameOfferHandler>();
    offers->ShowOffers();
    RunFor(SETTLING_TIME);
    EXPECT_FALSE(offers->node->Find("vipAccess")->IsActive());
    Tap("close");
    // The second unasked call leaves the panel closed, while an explicit request for the premium
    // offer still opens it, now with the part that was hidden before.
    offers->ShowOffers();
    EXPECT_FALSE(offers->IsActive());
    offers->ShowPremium();
    EXPECT_TRUE(offers->node->Find("vipAccess")->IsActive());
}

TEST_F(MatchMenus, TheUmpireRunsSquareAndGivesOnlyHisLatestSignals) {
    Load({.format = GameData::ASIA_CUP});
    Umpire& umpire = *scene.umpire;
    umpire.BatsmanRunning();
    ASSERT_TRUE(RunUntil([&] { return umpire.CurrentState() == Umpire::State::Ready; }, 5));
    EXPECT_LT(umpire.node->Position().x, -50);
    // Height does not count, and within a unit he is there already.
    const Vec3 place = umpire.node->Position();
    // On the ground the offset is about 0.85, the root of 0.36 + 0.36, which is under one unit.
    // The call reports arrival at once and leaves his position untouched, despite the 40 in
    // height.
    EXPECT_TRUE(umpire.MoveToLocation(place + Vec3(0.6f, 40, 0.6f), 100));
    EXPECT_EQ(umpire.node->Position(), place);

    std::string heard;
    umpire.ShowSignal([&] { heard += "first"; }, 0, {Umpire::Signal::Out});
    RunFor(1);
    // Replaces the first signal while it is still being shown. Its callback must never run, so the
    // text ends as "second" alone, and that arrives between 3 and 4 seconds after this call.
    umpire.ShowSignal([&] { heard += "second"; }, 0, {Umpire::Signal::NoBall, Umpire::Signal::Sixer});
    RunFor(3);
    EXPECT_EQ(heard, "");
    RunFor(1);
    EXPECT_EQ(heard, "second");
    // Within the career format the second argument decides the costume: with the other two
    // unchanged, STATE and U19 give different ones.
    EXPECT_EQ(Umpire::CostumeFor(GameData::MY_CAREER_MATCH, "STATE", true), "test");
    EXPECT_EQ(Umpire::CostumeFor(GameData::MY_CAREER_MATCH, "U19", true), "odi_2");
}

}  // namespace
}  // namespace game
