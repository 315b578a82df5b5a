/*
 * Turns a strike by the user or the bot into a result, a ball path and a record for the over. Both
 * handlers gather the match situation, let the rule functions decide, store the chosen path
 * through TakeChoice, and then send the ball along it with ThrowBall. Ready must run before each
 * ball, since a choice without a path leaves the previous one in place. SetBallComplete closes the
 * ball by adding it to the strike list, using what ThrowBall and NoteReach stored on the way.
 */
#include "game/match/play/crease/strike_controller.h"

#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/ui/widgets.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/bot_shot.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/core/timing_bar.h"
#include "game/match/play/core/world.h"
#include "game/match/play/officials/duel_host.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/officials/match_screens.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/ai_batsman.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/batting_side.h"
#include "game/match/play/players/bowler.h"
#include "game/match/play/players/bowling_attack.h"
#include "game/match/play/players/fielders.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

using enum StrikeResult;

constexpr int MAX_ULTRAEDGE_USECOUNT = 2;

constexpr float SPARKS_TIME = 0.3f;
/// The burst fades in SPARKS_TIME; the object itself stays up until this long after the hit.
constexpr float PARTICLE_HIDE_TIME = 3;
constexpr float SPARKS_SIZE = 9;
constexpr Color SPARKS_COLOR = Color::FromHex(0xFFE9A0);

std::optional<Comment> CommentOnShot(StrikeResult result, std::string_view shot) {
    // A four is remarked on whatever the shot, with the on-drive line for everything but the cover
    // drive; a six needs one of the two named lofts.
    if (IsFour(result))
        return shot == "Stroke_CoverDrive" ? Comment::StrokeCoverDrive : Comment::StrokeOnDrive;
    if (IsSix(result) && shot == "Loft_HelicopterShot") return Comment::LoftHelicopter;
    if (IsSix(result) && shot == "Loft_HookShot") return Comment::LoftHook;
    return std::nullopt;
}

}  // namespace

void StrikeController::OnCreate() {
    particleObj = node->AddChild("Sparks")->Add<SpriteRenderer>(Texture::Load("UI/Fx/sparkle"), Vec2(0));
    particleObj->blend = Blend::Additive;
    particleObj->facesCamera = true;
    particleObj->SetActive(false);
    FindDestinationAngles();
}

void StrikeController::FindDestinationAngles() {
    // Both lists follow the order of OutFieldDestinations, one entry per holder, and are emptied
    // first so that a second run would not double them.
    StrikeDestinations.clear();
    FixedDestinationAngles.clear();
    for (const ShotDestinationHolder& holder : OutFieldDestinations) {
        StrikeDestinations.push_back(world::FromStriker(holder.angle, world::RopeDistance(holder.angle)));
        // To a thousandth of a degree, so that a destination straight along a whole degree is not read as
        // the degree below it.
        const float angle = Angle360(world::STRIKER, StrikeDestinations.back());
        FixedDestinationAngles.push_back(std::round(angle * 1000) / 1000);
    }
}

float StrikeController::GetInfluencedShotAngle(float shotAngle) const {
    return NearestDestinationAngle(FixedDestinationAngles, shotAngle);
}

Vec3 StrikeController::GroundLocation(Vec3 location) const {
    return {location.x, node->Position().y, location.z};
}

void StrikeController::ToggleTargetOutcome() {
    // pointer starts at 0, so the first call gives 1, then 2, 4, 6, -1 and back to 0.
    pointer = (pointer + 1) % outcomes.size();
    outcome = outcomes[pointer];
    UpdateOutcome(outcome);
}

void StrikeController::UpdateOutcome(int value) {
    if (txtTargetRun) txtTargetRun->SetLiteral(std::to_string(value));
}

void StrikeController::Ready() {
    ballPlayed = false;
    strikeInfoBallMaxReachPointSet = false;
    currentBallpath = nullptr;
    currentBallpathAngle = 0;
    currentOutcome = 0;
    outcome = 0;
}

StrikeResult StrikeController::HandlePlayerStrike(Ball& ball, Vec3 strikePosition, float shotAngle,
                                                  bool isLoft, ActionTime actionTime,
                                                  const std::string& animationName) {
    lastShotAnimName = animationName;
    scene.match->difficulty = GameData::DIFF_EASY;

    ShotOutcome shot = DecidePlayerShot(actionTime, isLoft);
    TakeChoice(PathChooser(OutFieldDestinations, shotAngle, shot.isLoft, outcome)
                   .KVRLive_GetBallPathForAngle(shot.result));
    isWrongDirection = IsWrongDirection(shotAngle, scene.bowlingAttack->Pitch().x);
    if (isWrongDirection) PlayedWrongWay();
    // Catches a wrong-way shot, whose path PlayedWrongWay has just dropped, and a chooser that
    // found none. It comes before Conclude, so that the stored result, commentary, counts and
    // sparks all agree, and before ThrowBall, which needs a path.
    if (!currentBallpath) shot.result = bp_unconnected;
    Conclude(shot.result);

    if (IsPlayed(shot.result)) ThrowBall(ball, strikePosition, shotAngle);
    if (currentBallpath) scene.duel->ShowScoreBoard(false);
    scene.screens->ShowSixDistanceOfNextSix(true);
    if (!isWrongDirection) ShowTimingHint(shot);

    // Counted after the decision, so DecidePlayerShot sees the boundaries of earlier balls and not
    // this one.
    sixCount += IsSix(shot.result);
    fourCount += IsFour(shot.result);
    if (RunsOf(shot.result) == 0) scene.sounds->PlayWicketSound();
    SetParticleEffect(shot.result, strikePosition);
    return shot.result;
}

ShotOutcome StrikeController::DecidePlayerShot(ActionTime actionTime, bool isLoft) {
    const ScoreController& book = *scene.scoreController;
    // An over whose first ball is not struck keeps the counts of the over before.
    if (book.BallsCompletePerOver() == 1) sixCount = fourCount = 0;

    const StrikeSituation situation{scene.battingSide->GetStriker()->GetProfile().levelNo,
                                    scene.bowlingAttack->GetBowler()->GetProfile().levelNo,
                                    UserDeckManager::Instance->TotalMatches,
                                    {.fours = fourCount, .sixes = sixCount}};
    const ShotOutcome shot = DecideShot(ForgiveTiming(actionTime, situation.totalMatches), isLoft, situation);

    // In this mode the first over is scripted ball by ball and later overs keep the decided shot;
    // either way the super-over limit below is skipped.
    if (GameData::isGamePlay_FTUE)
        return book.TotalOversComplete() == 0 ? ScriptLesson(shot, book.BallsCompletePerOver()) : shot;
    const bool superOver =
        scene.match->GetCurrentMatchFormat() == GameData::MULTIPLAYER_SCORE && scene.duel->isSuperOver();
    return superOver ? LimitRuns(shot, scene.duel->OutcomeForSuperOver()) : shot;
}

void StrikeController::PlayedWrongWay() {
    currentBallpath = nullptr;
    scene.match->SetWrongDirectionText("Wrong Direction");
    MyPluginManager& plugins = *MyPluginManager::instance;
    if (plugins.DoubleRunsEnabled) plugins.powerUpEnabledOnWrongDirection = true;
}

void StrikeController::ShowTimingHint(const ShotOutcome& shot) {
    // With isGamePlay_FTUE set, the bar shows Good on ball 1 and Perfect on ball 2 whatever the
    // shot was, and is not called on other balls.
    if (!GameData::isGamePlay_FTUE) {
        scene.timingBar->ShowIndicator(TimingHint(shot));
    } else if (const int ball = scene.scoreController->BallsCompletePerOver(); ball == 1 || ball == 2) {
        scene.timingBar->ShowIndicator(ball == 1 ? ActionTime::Good : ActionTime::Perfect);
    }
}

StrikeResult StrikeController::HandleBotStrike(Ball& ball, Vec3 strikePosition, float shotAngle,
                                               StrikeResult planned, const std::string& animationName,
                                               bool isLoft) {
    lastShotAnimName = animationName;
    BattingSide& batting = *scene.battingSide;
    Batsman& striker = *batting.GetStriker();
    const BotSituation situation{.planned = planned,
                                 .targetRuns = striker.AI()->GetCurrentTargetRun(),
                                 .shotAngle = shotAngle,
                                 .isLoft = isLoft,
                                 .quotaOver = batting.IsCurrentBatsmanQuotaOver(
                                     striker.Id(), scene.scoreController->GetBatsmanScore(striker.Id()).runs),
                                 .freeHit = scene.match->IsFreeHit(),
                                 .runsNeeded = scene.scoreController->RunsNeeded(),
                                 .bouncers = batting.GetBouncersCount(),
                                 .spin = batting.IsSpinBowling(),
                                 .length = batting.GetCurrentBallLength(),
                                 .outcome = outcome};
    BotShot shot = DecideBotShot(situation, OutFieldDestinations, SurveyField());
    // An edge replaces the whole shot, so the path chosen above is discarded with its result.
    // TakeEdge spends one of the allowed edges when it returns true, so it must be asked once per
    // strike.
    if (TakeEdge(ball)) shot = {bp_nick};
    TakeChoice(shot.choice);
    Conclude(shot.result);

    // Unlike the user's strike, a result without a path is returned as it is; the ball is just not
    // thrown.
    if (currentBallpath && IsPlayed(shot.result)) {
        ThrowBall(ball, strikePosition, shotAngle);
        if (currentOutcome == 1 || currentOutcome == 2) striker.AI()->MakeRuns(currentOutcome);
    }
    return shot.result;
}

FieldSurvey StrikeController::SurveyField() const {
    const Ref<Fielders> field = scene.fielders;
    // The lambdas copy the Ref, because the survey outlives this function's local.
    return {[field](float angle) { return field->IsInfielderInAngle(angle); },
            [field](float angle) { return field->IsOutfielderInAngle(angle); }, field->GetOutfieldersCount(),
            scene.bowlingAttack->GetBowlingSide(), scene.match->IsFreeHit()};
}

void StrikeController::TakeChoice(const PathChoice& choice) {
    // The class is taken over even when no path was found, whereas the path, its angle and its
    // runs change together or not at all.
    UpdateOutcome(outcome = choice.outcome);
    if (!choice.path) return;
    currentBallpath = choice.path;
    currentBallpathAngle = choice.angle;
    currentOutcome = choice.outcome;
}

bool StrikeController::TakeEdge(const Ball& ball) {
    const Batsman& striker = *scene.battingSide->GetStriker();
    const bool isLefthand = striker.IsLeftHand();
    // Every condition must hold for an edge, and the count is never set back in this class, so a
    // controller gives at most two. Clearing isNickAllowed also blocks the next one until it is
    // set again.
    if (scene.match->IsMultiplayerMode() || !scene.battingSide->isNickAllowed ||
        !Isbp_nickShot(lastShotAnimName) ||
        !IsBatsmanInUsualPosition(isLefthand, striker.node->Position().x) ||
        !scene.bowlingAttack->IsNickEligibleBall() || !Isbp_nickEligibleBall(ball.Position().x, isLefthand) ||
        ultraEdgeUseCount >= MAX_ULTRAEDGE_USECOUNT) {
        return false;
    }
    ++ultraEdgeUseCount;
    scene.battingSide->isNickAllowed = false;
    return true;
}

void StrikeController::Conclude(StrikeResult result) {
    lastBallResult = result;
    PlayCommentaryBasedOnShotOrResult(result);
}

void StrikeController::PlayCommentaryBasedOnShotOrResult(StrikeResult result) {
    if (const auto comment = CommentOnShot(result, lastShotAnimName)) scene.commentary->Play(*comment);
}

void StrikeController::SetParticleEffect(StrikeResult result, Vec3 strikePosition) {
    if (!GameData::battingParticleEnabled || RunsOf(result) == 0) return;
    // An earlier burst may still be waiting to hide the sprite; left running, it would switch off
    // the new burst early.
    particleRoutine.Stop();
    particleRoutine = StartRoutine(ShowParticles(strikePosition));
    scene.duel->ShowOppoAndPlayerCards(false);
}

void StrikeController::PlaySpecialBallpath(Ball& ball, BallPath::BallpathType type, Vec3 from) {
    const auto special = std::ranges::find(specialBallpaths, type, &BallPath::ballPathType);
    if (special != specialBallpaths.end()) {
        // Points into specialBallpaths, so that vector must not grow or shrink while the path is
        // in use. The path is replaced even when the ball is held, so SetBallComplete then reports
        // the deflection's end.
        currentBallpath = &*special;
        if (!ball.IsHolded()) ball.FollowBallPath(*special, PlayerType::Batsman, from, true);
    }
    scene.fielders->UnAttendBall();
}

void StrikeController::ThrowBall(Ball& ball, Vec3 from, float shotAngle) {
    // A held ball still counts as played but is left where it is. Callers must have a path in
    // currentBallpath, which is dereferenced below.
    ballPlayed = true;
    if (ball.IsHolded()) return;
    lastStrikePosition = from;
    lastShotAngle = shotAngle;
    ball.FollowBallPath(*currentBallpath, PlayerType::Batsman, from, true);
}

void StrikeController::NoteReach(const Ball& ball) {
    // exchange returns the old flag, so the first catch or boundary of the ball sets the point and
    // later ones are ignored until Ready.
    if (!std::exchange(strikeInfoBallMaxReachPointSet, true)) strikeInfoBallMaxReachPoint = ball.Position();
}

void StrikeController::SetBallComplete(int runs) {
    // A ball that was never played leaves no entry in the list.
    if (!ballPlayed) return;
    Ball::Destination destination{lastStrikePosition, 0};
    if (currentBallpath)
        destination = {currentBallpath->GetLastWaypointPosition(),
                       currentBallpath->GetLastWayPointArrivalTime()};
    strikeInfos.push_back({lastStrikePosition, runs, strikeInfoBallMaxReachPoint, destination});
}

Routine StrikeController::ShowParticles(Vec3 position) {
    particleObj->node->SetPosition(position);
    particleObj->SetActive(true);
    // age runs from 0 to 1 over SPARKS_TIME. A quarter of the way in, the square root gives 0.5,
    // so the size is 9 * 0.65 = 5.85 and the alpha 0.75: quick growth, steady fade.
    for (float age = 0; age < 1; age += Time::Delta() / SPARKS_TIME) {
        particleObj->size = Vec2(SPARKS_SIZE * Lerp(0.3f, 1.0f, std::sqrt(age)));
        particleObj->color = SPARKS_COLOR.WithAlpha(1 - age);
        co_await NextFrame();
    }
    // The loop ends without drawing age 1, so the last faint frame is cleared before the wait of 3
    // - 0.3 = 2.7 seconds.
    particleObj->color = SPARKS_COLOR.WithAlpha(0);
    co_await Seconds(PARTICLE_HIDE_TIME - SPARKS_TIME);
    particleObj->SetActive(false);
}

}  // namespace game
