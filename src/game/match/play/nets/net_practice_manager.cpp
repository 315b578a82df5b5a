/*
 * Keeps the balls coming: a choice of players starts the first, and the reports on each ball set a
 * timer that starts the next. The flag `ballPlayed` and the pending call of `Begin` together keep
 * several reports on one ball from starting several new ones. On the way it passes the bowling
 * side's news to the batsman and the stumps.
 */
#include "game/match/play/nets/net_practice_manager.h"

#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/nets/net_practice_batting_controller.h"
#include "game/match/play/nets/net_practice_bowling_controller.h"
#include "game/match/play/nets/net_practice_show_parts.h"
#include "game/match/play/nets/net_practice_stump_controller.h"
#include "game/records/data/game_data.h"

namespace game {

// Results without a case, such as three runs or a catch by the keeper, give nothing, and
// `BallPlayed` then leaves the banner alone. The views point at literals, so they may be kept.
std::optional<std::string_view> NetPracticeResultText(StrikeResult result) {
    using enum StrikeResult;
    switch (result) {
        case bp_bowled: return "InsideEdge!";
        case bp_nick: return "Nick!";
        case bp_close: return "Close!";
        case bp1_rolling: return "1 Runs";
        case bp2_rolling: return "2 Runs";
        case bp4_rolling:
        case bp4_oneboune:
        case bp4_twobounce: return "4 Runs";
        case bp6_flat:
        case bp6_parabola:
        case bp6_tower:
        case bp6_longest: return "6 Runs";
        case bpCatch_infield:
        case bpCatch_outfield: return "Caught!";
        case bpCatch_slip: return "Slip!";
        default: return std::nullopt;
    }
}

void NetPracticeManager::OnCreate() {
    // `OnPauseClicked` sets the scale to zero, so the nets set it back when they are created.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    Preferences::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
    Preferences::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI");
    Preferences::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, BATTING_SIDE);
    Preferences::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, BOWLING_SIDE);
}

void NetPracticeManager::OnStart() {
    // No ball begins until the picker calls back with a choice.
    scene.screens->ShowSelector(
        [this](Play play, const NetPracticeChoice::Batsman& batsman,
               const NetPracticeChoice::Bowler& bowler) { SelectPlayers(play, batsman, bowler); });
}

void NetPracticeManager::SelectPlayers(Play play, const NetPracticeChoice::Batsman& batsman,
                                       const NetPracticeChoice::Bowler& bowler) {
    // The order matters: `SelectBowler` starts a ball at once, and that start reads the control
    // type set here and needs a batsman who is ready.
    ChoosePlay(play);
    SelectBatsman(batsman);
    SelectBowler(bowler);
}

void NetPracticeManager::ChoosePlay(Play play) {
    NetPracticeBattingController& batting = *scene.battingController;
    NetPracticeBowlingController& bowling = *scene.bowlingController;
    // One side is the player's and the other the computer's. If he bats, batting is Manual with
    // its AI off and bowling is Auto.
    const bool userBats = play == Play::Batting;
    batting.controlType = userBats ? ControlType::Manual : ControlType::Auto;
    batting.EnableAI(!userBats);
    bowling.controlType = userBats ? ControlType::Auto : ControlType::Manual;
    batting.DecideCamPos();
}

void NetPracticeManager::SelectBatsman(const NetPracticeChoice::Batsman& profile) {
    scene.battingController->BatsmanSelected(profile);
    // Done here because `SelectBowler`, unlike `Begin`, does not make the batting side ready.
    scene.battingController->Ready();
}

/// A new choice begins a ball at once. It is a new ball in every way: a report still due from the old one,
/// or the next ball it scheduled, would otherwise end this one early or leave it without a successor.
void NetPracticeManager::SelectBowler(const NetPracticeChoice::Bowler& profile) {
    CancelInvoke(&NetPracticeManager::Begin);
    ballPlayed = false;
    // A ball counts from its start, so one cut short by a new choice stays in the count.
    ++balls;
    scene.stumpController->Ready();
    NetPracticeBowlingController& bowling = *scene.bowlingController;
    // The profile goes first, so that the bowler is made ready with his new side and style.
    bowling.SetBowlerProfile(profile);
    bowling.Ready();
    bowling.StartBowling();
}

// The same start as after a new choice, but with the players kept. All three sides are made ready
// first, because a computer's ball is bowled within `StartBowling`.
void NetPracticeManager::Begin() {
    ballPlayed = false;
    ++balls;
    scene.battingController->Ready();
    scene.bowlingController->Ready();
    scene.stumpController->Ready();
    scene.bowlingController->StartBowling();
}

void NetPracticeManager::BowlerDecidedBallPitchAndDirection(Ball& ball, Vec3 pitch, Ref<CatchPoint> target,
                                                            BallLength ballLength, BowlingType bowlingType) {
    scene.battingController->BowlerDecidedBallPitchAndDirection(ball, pitch, target, ballLength, bowlingType);
}

void NetPracticeManager::BallDelivered(Ball& ball, bool noball) {
    // Adds one for a no-ball and nothing otherwise.
    noBalls += noball;
    scene.battingController->BallDelivered(ball, noball);
    scene.stumpController->BallDelivered(ball);
}

void NetPracticeManager::BallPlayed(StrikeResult result) {
    // Keeps later reports on this ball from scheduling another one.
    ballPlayed = true;
    scene.stumpController->BallPlayed();
    scene.sounds->PlaySound(SoundType::BatsmanLoft, true, false);
    if (const auto text = NetPracticeResultText(result)) scene.screens->ShowResult(*text);
    // The delay counts from the stroke. If an earlier report had set the timer half a second
    // before, the next ball now comes 2.5 seconds after that report, not 2.
    CancelInvoke(&NetPracticeManager::Begin);
    Invoke(&NetPracticeManager::Begin, NEXT_BALL_DELAY);
}

void NetPracticeManager::ScheduleNextBall() {
    // The flag covers a ball already struck, the pending call one already reported. Without the
    // second test, a hurt batsman followed by a ball out of the pitch would start two balls.
    if (ballPlayed || IsInvoking(&NetPracticeManager::Begin)) return;
    Invoke(&NetPracticeManager::Begin, NEXT_BALL_DELAY);
}

void NetPracticeManager::BatsmanHurt() {
    ScheduleNextBall();
}

void NetPracticeManager::BallOutOfPitch(Ball& /*ball*/) {
    ScheduleNextBall();
    // The batting side hears that the ball is over even when the next one was already scheduled.
    scene.battingController->BallFaced();
}

void NetPracticeManager::BallReached(Ball& ball) {
    BallOutOfPitch(ball);
}

// Schedules nothing itself: the next ball waits for one of the other reports.
void NetPracticeManager::StumpHit() {
    scene.battingController->StumpHit();
}

void NetPracticeManager::OnUpdate() {
    if (Input::WasKeyPressed(BACK_KEY)) scene.screens->Back();
}

void NetPracticeManager::OnPauseClicked() {
    Time::SetScale(0);
    scene.screens->EnablePauseMenu(true);
}

}  // namespace game
