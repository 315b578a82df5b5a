// The ways a ball ends without a fielder: at the end of its path, at the rope and on the stumps.
// No handler moves the match on itself. Each records the ball's outcomes, and the next ball follows after
// their delay.
#include "game/match/play/innings/match_manager.h"

#include "game/match/play/batting/confidence_meter.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/core/stump.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

constexpr float PATH_END_DELAY = 0.25f;
constexpr float BOUNDARY_DELAY = 1;
constexpr float HARMLESS_HIT_DELAY = 2;
constexpr float BOWLED_DELAY = 3;

}  // namespace

bool MatchManager::HasBallEnded() const {
    using enum BallState;
    // The ball's whole history is searched, not just its current state, so a ball that has hit the
    // stumps counts as ended even after it has entered another state.
    return std::ranges::any_of(std::array{LBW_BodyHit, Out, StumpHit, Sixer, Boundary},
                               [&](BallState end) { return HasBeen(end); });
}

// Only the callback waits for `callDelay`. The outcomes go out immediately, with the runs and
// balls as the book has them now, so a handler must change the score before it calls this if the
// change is to be reported.
void MatchManager::SetBallResult(BALL_RESULT_CALLBACK callback, float callDelay,
                                 const std::vector<BallResult>& currentBallResults) {
    AnimateCrowd(true);
    // A later outcome of the same ball replaces the earlier one.
    ballResultCallback.Stop();
    ballResultCallback = Utility::InvokeLater(this, std::move(callback), callDelay);
    scene.story.ended({.outcomes = currentBallResults,
                       .runs = Book().RunsPerBall(),
                       .ballsComplete = Book().BallsComplete(),
                       .type = ballType});
}

void MatchManager::EndBall(float delay, const std::vector<BallResult>& outcomes, std::function<void()> then) {
    // `then` is captured by value because the call has long returned when the timer fires. It runs
    // before `BeginNextBall`, so a wicket or a change of ends is in place when the next-ball step
    // looks at the match.
    const auto next = [this, then] {
        if (then) then();
        BeginNextBall();
    };
    SetBallResult(next, delay, outcomes);
}

/// A no-ball or a wide is bowled again and costs a run, once, however many handlers the ball passes through.
void MatchManager::BookExtra() {
    // The flag is exchanged only when the ball is an extra, since the first test cuts the second
    // short. A second handler finds it true and leaves the score alone, until `Ready` clears it
    // for the next ball.
    if ((!IsNoBall() && ballType != BallType::Wide) || std::exchange(extraBooked, true)) return;
    scene.scoreController->AddBalls(-1);
    scene.scoreController->AddRuns(1, IsNoBall() ? RunType::NoBall : RunType::Wide);
}

// HitPads off a no-ball becomes {HitPads, NoBall}; off a good ball it stays {HitPads}.
std::vector<BallResult> MatchManager::WithExtra(BallResult outcome) const {
    if (IsNoBall()) return {outcome, BallResult::NoBall};
    if (ballType == BallType::Wide) return {outcome, BallResult::Wide};
    return {outcome};
}

void MatchManager::AddRuns(int runs) {
    // Once the batsman is out or the game has ended, runs that arrive late are dropped.
    if (state == BallState::Out || gameStatus == GameStatus::GameEnded) return;
    // The meter is told of one run whatever `runs` is, even nought. With doubling on, 3 runs are
    // booked as 6 and the power-up is spent by this one call.
    scene.confidenceMeter->BatsmanSecuredRuns(1);
    const bool doubled = MyPluginManager::instance->DoubleRunsEnabled;
    scene.scoreController->AddRuns(doubled ? 2 * runs : runs, RunType::Secured, doubled);
    if (doubled) scene.scoreController->SpendPowerUp();
}

void MatchManager::KVRLive_BallCaughtByFielder() {
    // A ball that has already ended on the body, the stumps or the rope, or with a wicket, must
    // not be scored a second time here.
    if (HasBallEnded()) return;
    scene.fielderController->CancelOverThrowCheck();
    Enter(BallState::BallCaught);

    // The runs are the shot's, not the flight's. Only the rope gives a four or a six.
    const int runs = RunsOf(scene.battingController->LastStrikeResult());
    if (runs == 6) {
        scene.sounds->PlaySixSound();
    } else if (runs >= 2) {
        scene.sounds->PlayFourSound();
    }
    // A computer pair has been running them meanwhile.
    if (runs <= 3) AddRuns(runs - scene.battingController->RunsTaken());
    scene.battingController->CallOffRunning();
    BookExtra();
    EndBall(PATH_END_DELAY, WithExtra(BallResult::None), [this, runs] {
        // After 1 or 3 runs the batsmen have changed ends. The swap waits for the delay, so that
        // it comes just before the next ball.
        if (runs % 2 == 1) scene.battingController->SwapBatsmenForKVRLive();
    });
}

void MatchManager::OnRunsComplete_KVRLive() {
    // Nothing is added to the score, yet the call still tells the confidence meter and uses up a
    // doubling that is switched on.
    AddRuns(0);
    EndBall(PATH_END_DELAY, {BallResult::None});
}

void MatchManager::BallReachedBoundary(Ball& ball) {
    const bool dead =
        state == BallState::StumpHit || state == BallState::Out || state == BallState::LBW_BodyHit;
    if (dead || gameStatus == GameStatus::GameEnded || batsmanJustCaughtOut) return;
    // A ball that has not touched the ground on its way to the rope is a six; one bounce or more
    // makes it a four.
    const bool six = ball.GroundPitchCount() <= 0;
    scene.story.boundaryReached(ball, six);
    ScoreController& book = *scene.scoreController;
    // The boundary replaces what the pair has run. If they had run 2, those 2 come off before the
    // four or six is booked.
    book.AddRuns(-scene.battingController->RunsTaken(), RunType::Secured);
    Enter(six ? BallState::Sixer : BallState::Boundary);
    ballJustReachedBoundary = !six;
    scene.fielderController->StopFielding();

    // The order of the tests matters. A wide comes first, then a ball that was played, so a
    // no-ball hit to the rope gives its boundary to the bat and only the extra run to NoBall. What
    // remains is a good ball that nobody played: byes.
    const RunType kind = ballType == BallType::Wide       ? RunType::Wide
                         : HasBeen(BallState::BallPlayed) ? RunType::Secured
                         : IsNoBall()                     ? RunType::NoBall
                                                          : RunType::Byes;
    BookExtra();
    six ? book.AddSixers(kind) : book.AddFours(kind);
    if (IsNoBall()) scene.confidenceMeter->WideOrNoBall();

    // Byes arise only when the ball is neither a wide nor a no-ball, so that branch has no extra
    // to add to its outcomes.
    if (kind != RunType::Byes) {
        EndBall(BOUNDARY_DELAY, WithExtra(six ? BallResult::Sixer : BallResult::Boundary));
    } else {
        EndBall(BOUNDARY_DELAY, six ? std::vector{BallResult::Byes_Sixer}
                                    : std::vector{BallResult::Boundary, BallResult::Byes_Boundary});
    }
}

void MatchManager::StumpHit(Stump& stump, Ball& ball) {
    if (HasBallEnded()) return;
    // Both flags must be taken before `Enter` overwrites the state. A ball still in BallDelivered
    // came straight from the bowler, one in BallPlayed came off the shot, and any other state
    // counts as a throw.
    const bool fromBowler = state == BallState::BallDelivered;
    const bool thrown = !fromBowler && state != BallState::BallPlayed;
    Enter(BallState::StumpHit);
    const bool spin = IsSpin(scene.bowlingController->GetBowlingType());
    scene.story.struck({.stump = stump,
                        .where = ball.Position(),
                        .how = !fromBowler ? StumpHitType::CloseHit
                               : spin      ? StumpHitType::SlowBall
                                           : StumpHitType::FastBall});
    // The broken stumps are reported even after the game has ended, but the sides and the score
    // are no longer touched.
    if (gameStatus == GameStatus::GameEnded) return;
    scene.fielderController->StumpHit();
    scene.battingController->StumpHit();

    if (IsNoBall() || ballType == BallType::Wide) {
        BookExtra();
        const bool bowledOffNoBall = IsNoBall() && fromBowler;
        // The ball ends here if the bowler hit the stumps with a no-ball or the batsman is inside
        // his crease. Otherwise the extra stands and the tests below still decide the ball, so a
        // throw off a no-ball can lead to a run-out check.
        if (bowledOffNoBall || scene.battingController->BatsmanInsideCrease(stump.Location()))
            return EndInsideCrease(bowledOffNoBall);
        scene.confidenceMeter->WideOrNoBall();
    }

    scene.sounds->PlaySound(SoundType::StumpHit, true, false);
    // A throw is tested before the free hit, so a free hit does not spare the batsman the run-out
    // check. It does keep him from being bowled.
    if (thrown) {
        CheckRunOut(stump.Location());
    } else if (freeHit) {
        EndBall(HARMLESS_HIT_DELAY, {BallResult::BatsmanMissed});
    } else if (stump.Location() == StumpLocation::Lower) {
        EndBall(HARMLESS_HIT_DELAY, {BallResult::None});
    } else {
        BowlOut();
    }
}

/// The stumps are broken off a no-ball or a wide, and nobody is out.
void MatchManager::EndInsideCrease(bool straightFromBowler) {
    const BallResult extra = IsNoBall() ? BallResult::NoBall : BallResult::Wide;
    if (straightFromBowler) return EndBall(0, {extra});
    // If the pair had been running, the fielders appeal and hear "not out"; otherwise the
    // commentator just names the extra. The verdict is queued so that it follows the appeal.
    const bool appeal = scene.battingController->IsRunMade();
    if (appeal) scene.commentary->Queue(Comment::FieldingTeamAppeal);
    const Comment verdict = appeal ? Comment::NotOut : IsNoBall() ? Comment::NoBall : Comment::Wide;
    EndBall(0, {extra}, [this, verdict] { scene.commentary->Queue(verdict); });
}

void MatchManager::BowlOut() {
    scene.commentary->Queue(Comment::FieldingTeamAppeal);
    scene.sounds->PlayWicketSound();
    scene.commentary->OnHitOut();
    // The striker's id is taken now, not when the timer fires three seconds later, so the wicket
    // goes to the man who was on strike when the stumps fell.
    EndBall(BOWLED_DELAY, {BallResult::Wicket_Bowled}, [this, striker = Book().StrikerId()] {
        EnableGameUI(false);
        scene.commentary->Queue(Comment::Out);
        Wicket(striker, WicketType::Bowled);
    });
}

void MatchManager::Wicket(int batsmanId, WicketType type) {
    // A run-out takes one run back, a catch takes back all that the pair ran: after 2 runs, 2 come
    // off. Bowled and leg before leave the score alone. The score controller is called directly,
    // which keeps doubling and the confidence meter out of the correction.
    if (type == WicketType::RunOut) {
        scene.commentary->Play(Comment::RunOut);
        scene.scoreController->AddRuns(-1, RunType::Secured);
    } else if (type == WicketType::Caught) {
        scene.scoreController->AddRuns(-scene.battingController->RunsTaken(), RunType::Secured);
    }
    // From here on `AddRuns` ignores further runs, and `HasBallEnded` is true until `Ready` clears
    // the history.
    Enter(BallState::Out);
    lastDismissedId = batsmanId;
    lastDismissalWasRunOut = type == WicketType::RunOut;
    scene.story.wicketFallen({.batsmanId = batsmanId, .how = type, .fielders = fieldersInvolved});
}

}  // namespace game
