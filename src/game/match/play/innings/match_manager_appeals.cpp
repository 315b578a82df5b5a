// A ball that strikes the batsman. In the duel it is only a dot; a two-innings match may give him out leg
// before.
#include "game/match/play/innings/match_manager.h"

#include "game/match/play/batting/confidence_meter.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

constexpr float BLOW_DELAY = 2;
constexpr float RECOVERY_TIME = 3;
constexpr float APPEAL_DELAY = 1;

}  // namespace

// The state is entered before `BallFaced` runs, because `BallFaced` reads it: with LBW_BodyHit it
// leaves the fielders alone and does not switch to their camera.
void MatchManager::BallBodyHit_KVRLive() {
    Enter(BallState::LBW_BodyHit);
    BallFaced(true);
    scene.commentary->OnHitBody();
    BookExtra();
    EndAfterBlow(BallResult::None);
}

void MatchManager::BatsmanHurt(BodyPart bodyPart) {
    scene.confidenceMeter->BatsmanHurted();
    Enter(BallState::LBW_BodyHit);
    BallFaced(true);
    const BallResult hurt =
        bodyPart == BodyPart::Head ? BallResult::BatsmanHurt_Head : BallResult::BatsmanHurt_Body;
    // Off a no-ball the extra is booked and the umpire turns the appeal down when the two seconds
    // are over, just before the next-ball step. Any other ball takes the slower way through
    // `EndAfterBlow`.
    IsNoBall() ? EndOnNoBall(hurt, BLOW_DELAY, [this] { GiveDecision(false); }) : EndAfterBlow(hurt);
}

void MatchManager::BatsmanLegHitByBall(int batsmanId, Ball& ball) {
    scene.confidenceMeter->BallMissed();
    if (freeHit)
        return IsNoBall() ? EndOnNoBall(BallResult::HitPads, BLOW_DELAY) : EndAfterBlow(BallResult::HitPads);

    Enter(BallState::LBW_BodyHit);
    // The stump controller is asked twice. The answer with `false` settles whether there is an
    // appeal at all, and the one with `true` below is the verdict.
    if (IsMultiplayerMode() || !scene.stumpController->IsPosibilyLBW(ball, false))
        return EndBall(BLOW_DELAY, {BallResult::HitPads});

    // Every no-ball brings a free hit with it, so an appeal is always for a good ball.
    const bool out = scene.stumpController->IsPosibilyLBW(ball, true);
    scene.fielderController->CancelOverThrowCheck();
    scene.commentary->Play(Comment::LBWAppeal);
    // The outcome is reported at once, but the umpire's sign and the wicket wait one second.
    // `Wicket` then enters Out before `EndBall` goes on to the next ball.
    EndBall(APPEAL_DELAY, {out ? BallResult::LBW : BallResult::HitPads}, [this, out, batsmanId] {
        GiveDecision(out);
        out ? Wicket(batsmanId, WicketType::LBW) : scene.commentary->Play(Comment::NotOut);
    });
}

// Two waits follow each other: 2 seconds until the callback and 3 more for the batsman to recover,
// so the next ball begins 5 seconds after the blow.
void MatchManager::EndAfterBlow(BallResult outcome) {
    const auto recover = [this] { Utility::InvokeLater(this, [this] { BeginNextBall(); }, RECOVERY_TIME); };
    SetBallResult(recover, BLOW_DELAY, {outcome});
}

void MatchManager::EndOnNoBall(BallResult outcome, float delay, std::function<void()> then) {
    // The extra is booked before `EndBall`, so that the runs it reports already include it.
    BookExtra();
    scene.confidenceMeter->WideOrNoBall();
    EndBall(delay, WithExtra(outcome), std::move(then));
}

void MatchManager::GiveDecision(bool out) {
    scene.fielderController->GetBowler()->UmpireDecision(out);
}

}  // namespace game
