// The fixture for tests that play a match: a user with his first squad against the computer.
// It bats as a player does, by the arrow keys, at a chosen distance before the bounce.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/match/play/core/ball.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/show/cutscenes/new_toss_scene.h"
#include "game/player/data/xml_game_players.h"
#include "support/menu_test.h"

namespace support {

class MatchTest : public MenuTest {
protected:
    // Distances before the bounce that are perfect, good and late for evenly matched players.
    static constexpr float PERFECT = 45;
    static constexpr float GOOD = 65;
    static constexpr float LATE = 25;

    struct Setup {
        int format = game::GameData::QUICK_MATCH;
        int overs = 2;
        int wickets = game::MAX_WICKETS;
        /// From here on nobody's timing is helped, and bowlers use all their deliveries.
        int matchesPlayed = 10;
        bool lesson = false;
        /// The older formats name their sides from the team lists: "ODI", "TEST", ... for India against
        /// Australia. Empty leaves the duel's nameless sides.
        std::string teamType;
        /// 0 keeps the stored time of day.
        int matchTime = 0;
        /// False leaves the toss to the test.
        bool takesTheBat = true;
        /// Of game::scenes::STADIUMS.
        int stadium = 0;
        /// The duel entered from a live room; false plays it as the offline road's quick match does.
        bool live = true;
        /// The stadium chosen to play it on, by id; empty keeps the stored choice.
        std::string stadiumId;
    };

    /// Loads the match. Both elevens are then even, right-handed and of pace, and may be edited until play
    /// begins.
    void Load(const Setup& setup) {
        using namespace game;
        ReachHome();
        Deck().TotalMatches = setup.matchesPlayed;
        Deck().isInGame = setup.live;
        GameData::isGamePlay_FTUE = setup.lesson;
        GameData::aI_DIFFICULTY = AI_DIFFICULTY::AI_Lose;
        Preferences::SetInt(GameData::PREFS_MATCH_FORMAT, setup.format);
        Preferences::SetInt(GameData::PREFS_MATCH_OVERS, setup.overs);
        Preferences::SetInt(MatchManager::PP_TOTAL_WICKETS, setup.wickets);
        Preferences::SetInt(GameData::PREFS_MATCH_DIFFICULTY, GameData::DIFF_MEDIUM);
        if (setup.matchTime != 0) Preferences::SetInt(GameData::PREFS_MATCH_TIME, setup.matchTime);
        if (!setup.teamType.empty()) {
            Preferences::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, setup.teamType);
            Preferences::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, "IND");
            Preferences::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, setup.teamType);
            Preferences::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, "AUS");
        }
        Preferences::SetString(GameData::MP_OPPO_CAPTAINID, Bank().myPlayerCardPack.playerCards.front().id);
        if (!setup.stadiumId.empty())
            Preferences::SetString(GameData::PREFS_SELECTED_STADIUM, setup.stadiumId);

        Scenes::Load(scenes::STADIUMS.at(setup.stadium));
        RunFor(0.1f);
        for (auto* side : {&Batsmen(), &Bowlers()}) {
            for (Player& player : *side) MakeOrdinary(player);
        }
        // Outside the duel the card and the toss come first. The user's side takes the bat without a call, as
        // it does in a duel, with the next frame: the elevens may still be edited until then.
        // A career match decides its toss by itself.
        if (!Match().IsMultiplayerMode() && setup.format != GameData::MY_CAREER_MATCH) {
            ASSERT_TRUE(RunUntil([] { return CanTap("toss/heads"); })) << "no toss";
            batsWithNextFrame = setup.takesTheBat;
        }
    }

    void RunFrame() override {
        if (std::exchange(batsWithNextFrame, false)) TakeTheBat();
        MenuTest::RunFrame();
    }

    game::MatchManager& Match() const { return *scene.matchManager; }
    game::ScoreController& Book() const { return *scene.scoreController; }
    std::vector<game::Player>& Batsmen() const { return Match().GetGamePlayer().GetMyCurrentTeamPlayers(); }
    std::vector<game::Player>& Bowlers() const { return Match().GetGamePlayer().GetMyOpponentTeamPlayers(); }
    game::Batsman& Striker() const { return *scene.battingController->GetStriker(); }
    bool IsOver() const { return Match().CurrentGameStatus() == game::GameStatus::GameEnded; }

    /// Confirms whatever stands in the way. False when the innings ended first.
    bool AwaitState(game::BallState state) {
        int frame = 0;
        const bool came = RunUntil([&] {
            if (++frame % 20 == 0) ConfirmScreens();
            return IsOver() || (Match().CurrentState() == state &&
                                Match().CurrentGameStatus() == game::GameStatus::GameStarted);
        });
        EXPECT_TRUE(came) << "the match is stuck after " << Book().BallsComplete() << " balls";
        return came && !IsOver();
    }
    bool AwaitRelease() { return AwaitState(game::BallState::BallDelivered); }
    bool AwaitNextBall() { return AwaitState(game::BallState::Ready); }

    /// A super over in which the computer has the bat, loaded and played on until the player is asked for
    /// his first delivery.
    void BowlFirstInASuperOver() {
        Load({.format = game::GameData::SUPER_OVER});
        ASSERT_TRUE(RunUntil([&] { return CanTap("batsman0"); }));
        Match().PlayerChooseTeam(game::TeamRole::Bowling, game::MatchInnings::First, false);
        ASSERT_TRUE(AwaitNextBall());
    }

    float BeforeBounce() const { return scene.bowlingController->Pitch().z - scene.ball->Position().z; }
    engine::Key WithTheLine() const {
        return scene.bowlingController->Pitch().x < 1 ? engine::Key::Right : engine::Key::Left;
    }
    engine::Key AcrossTheLine() const {
        return WithTheLine() == engine::Key::Left ? engine::Key::Right : engine::Key::Left;
    }

    /// For the ball in flight. Returns once the bat has met it or it has gone by.
    game::StrikeResult Swing(engine::Key side, float beforeBounce) {
        EXPECT_TRUE(RunUntil([&] { return BeforeBounce() <= beforeBounce; }, 3));
        engine::Input::FeedKey(side, true);
        RunFrame();
        engine::Input::FeedKey(side, false);
        EXPECT_TRUE(RunUntil([&] { return Match().CurrentState() != game::BallState::BallDelivered; }, 5));
        return scene.battingController->LastStrikeResult();
    }

    /// The next ball, played on its own side and followed until the one after is ready.
    game::StrikeResult Hit(float beforeBounce) {
        if (!AwaitRelease()) return game::StrikeResult::bp_none;
        const game::StrikeResult result = Swing(WithTheLine(), beforeBounce);
        AwaitNextBall();
        return result;
    }

    const game::MatchShow& scene = game::CurrentShow();

    /// Heads at the toss, then the bat.
    static inline const std::vector<std::string> HEADS_THEN_BAT = {"choosePlayUI/heads", "/bat"};

    /// Plays on until `done`, confirming as a player would: every selection's OK, and at the toss the
    /// buttons whose paths end so. With `autoPlay` the user's side plays itself. A match that took the bat
    /// as it loaded shows no toss, and a test that means to keep it so taps none.
    bool PlayConfirming(const std::function<bool()>& done, float limitSeconds, bool autoPlay = false,
                        const std::vector<std::string>& toss = HEADS_THEN_BAT) {
        return RunUntil(
            [&] {
                if (autoPlay) Match().PlayerAutoPlay(true);
                for (const engine::WidgetReport& widget : engine::UiSystem::Report()) {
                    const bool confirms = widget.path.ends_with("/ok") ||
                                          std::ranges::any_of(toss, [&](const std::string& end) {
                                              return widget.path.ends_with(end);
                                          });
                    if (widget.tappable && confirms) {
                        TapAt(widget.rect.Center());
                        break;
                    }
                }
                return done();
            },
            limitSeconds);
    }

private:
    bool batsWithNextFrame = false;
    /// Tests may play as a tournament; the next test plays as it found it.
    struct KeepsMatchMode {
        game::GameData::KVRLive_MatchMode found = game::GameData::matchMode;
        ~KeepsMatchMode() { game::GameData::matchMode = found; }
    } keepsMatchMode;

    void TakeTheBat() {
        scene.newTossScene->Enable(false);
        Match().PlayerChooseTeam(game::TeamRole::Batting, game::MatchInnings::First, false);
    }

    static void MakeOrdinary(game::Player& player) {
        player.levelNo = 1;
        player.battingStyle = player.bowlingStyle = "Right";
        player.bowlingType = "fast";
        player.bat_Fast = player.bat_Medium = player.bat_Slow = player.bat_Spin = player.bat_Swing =
            player.bow_Fast = 60;
        player.bow_Medium = player.bow_Slow = player.bow_Spin = player.bow_Swing = 0;
    }

    void ConfirmScreens() {
        if (CanTap("toss/heads")) return TakeTheBat();
        for (const engine::WidgetReport& widget : engine::UiSystem::Report()) {
            if (widget.tappable && widget.path.ends_with("/ok")) return TapAt(widget.rect.Center());
        }
    }
};

}  // namespace support
