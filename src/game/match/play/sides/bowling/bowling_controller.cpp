/*
 * Carries the bowling side from the choice of a bowler to the release, the record of the ball and
 * its replay. The selector's callback gives the bowler a style; Ready picks his side of the
 * wicket; StartBowling keeps that style in lastBowling and starts a manual or an automatic
 * delivery. Aim fills pitch, ballLength and target, which RunIn, the match and the replay then
 * read, so it must come before them. The delivery and speed methods dereference lastBowling, so
 * StartBowling must have run first.
 */
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/bowling/before_ball_comment.h"
#include "game/match/play/bowling/bowling_side_controller.h"
#include "game/match/play/bowling/speed_gun.h"
#include "game/match/play/scoring/score_strips.h"

#include "engine/host/preferences.h"
#include "game/match/play/bowling/bowler_choice.h"
#include "game/match/play/bowling/bowling.h"
#include "game/match/play/bowling/bowling_direction_pointer.h"
#include "game/match/play/bowling/bowling_speed_indicator.h"
#include "game/match/play/bowling/delivery_rules.h"
#include "game/match/play/bowling/pitch_indicator.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/catch_point.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/core/world.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/batting_side.h"
#include "game/match/play/players/bowler.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

/// How many overs one bowler may bowl: a fifth of the innings, and at least one.
struct BowlerOver {
    MatchOvers oversType;
    int maxOvers;
};

// Rows are found by format and not by position, so their order is free, but each format needs a
// row of its own to change the limit.
constexpr BowlerOver bowlerOvers[] = {
    {MatchOvers::Overs_50, 10}, {MatchOvers::Overs_20, 4}, {MatchOvers::Overs_15, 3},
    {MatchOvers::Overs_10, 2},  {MatchOvers::Overs_5, 1},  {MatchOvers::Overs_4, 1},
    {MatchOvers::Overs_3, 1},   {MatchOvers::Overs_2, 1},  {MatchOvers::Overs_1, 1},
};

/// Lengths are measured from here.
constexpr Vec3 batsmanCrease{0, 0, world::CREASE_Z};

}  // namespace

int BowlingController::SetMatchOvers(MatchOvers oversType) {
    const auto row = std::ranges::find(bowlerOvers, oversType, &BowlerOver::oversType);
    // A format without a row keeps the limit set before, which is 0 if none was ever set.
    if (row != std::end(bowlerOvers)) maxBowlerOvers = row->maxOvers;
    return maxBowlerOvers;
}

// Whether the computer bowls depends on the team role, so the side buttons have to be worked out
// again.
void BowlingController::ChooseTeam(TeamRole userRole) {
    team = userRole;
    ShowSideControls();
}

// The role passed in only decides which of the two teams is read; the stored role is not changed
// here.
void BowlingController::FetchPlayers(XMLGamePlayers& gamePlayers, TeamRole userRole) {
    bowlingTeam =
        userRole == TeamRole::Bowling ? gamePlayers.GetMyCurrentTeam() : gamePlayers.GetMyOpponentTeam();
    SetupTeamInfo();
}

void BowlingController::SetupTeamInfo() {
    for (const Player& player : bowlingTeam.players) {
        if (player.isCaptain) captainId = player.id;
    }
}

// The first player the book marks as bowling takes the ball, and if there is none the bowler stays
// as he was. The profile is set before the match is told, because GetBowlingType reads the style
// that it has just put on the bowler.
void BowlingController::UpdateBowlersInfo() {
    const Score::BowlersInfos& books = scene.scoreController->GetBowlerInfo();
    for (const Player& player : bowlingTeam.players) {
        const Score::BowlersInfo* book = books.Find(player.id);
        if (!book || !book->isBowling) continue;
        SetBowlerProfile(player);
        scene.match->BowlerSelected(player, GetBowlingType(), true);
        return;
    }
}

Vec3 BowlingController::GetPitchPointLocation() const {
    return parts.ballPitchIndicator->GetPicthPointLocation();
}

// The over waits on this screen: the choice comes back through the callback to BowlerSelected. The
// callback captures this controller, hence the IfAlive wrapper. The selector gets the bowling team
// with the last bowler's id first, and then the batting team for its second list.
void BowlingController::SelectBowler() {
    const ScoreController& score = *scene.scoreController;
    BowlerChoice& selector = *scene.bowlerChoice;
    selector.Reset();
    scene.sounds->PlayBowlerSelectorSound();
    selector.InitializeBowlerSelectionScreen(
        score.GetTeam(bowlingTeam.id), score.BowlerId(), !IsAIBowling(),
        IfAlive([this](const Player& profile) { BowlerSelected(profile); }), false);
    selector.InitializeBowlerSelectionScreenKVRLive(score.GetTeam(scene.battingSide->GetTeamName()));
    selector.Show(true);
}

void BowlingController::BowlerSelected(const Player& profile) {
    scene.bowlerChoice->Show(false);
    SetBowlerProfile(profile);
    scene.match->BowlerSelected(profile, GetBowlingType(), false);
}

/// The opponent may hand the ball to anyone: a man who does not bowl copies the last bowler.
void BowlingController::SetBowlerProfile(const Player& profile) {
    // The type is used as an index, so the styles must stand in the order of BowlingType with an
    // entry for each. A man without a type of his own gets the current one, or right-arm
    // medium-fast if the bowler has no style yet.
    const BowlingType type =
        BowlingTypeOf(profile.bowlingStyle, profile.bowlingType).value_or(GetBowlingType());
    parts.bowler->SetBowling(parts.styles[static_cast<int>(type)]);
}

BowlingType BowlingController::GetBowlingType() const {
    const Ref<Bowling> style = parts.bowler->GetBowling();
    return style ? style->GetBowlingType() : BowlingType::RightArmMediumFast;
}

void BowlingController::UpdateBowlerProfile(const Player& profile) {
    scene.scoreController->UpdateProfile(bowlingTeam.id, profile);
}

// These counts are per over: clearing stumpBallCount gives the computer a new allowance of balls
// at the stumps. casualBallsCount is not cleared here, so the count of casual balls runs on across
// overs. The records go too, so nothing of the finished over can be looked up afterwards.
void BowlingController::OverComplete() {
    bowlingRecords.clear();
    overCounts = {};
    bouncerCount = 0;
    SelectBowler();
}

void BowlingController::Reset() {
    parts.bowler->Reset();
}

// The side is settled before the starting position is set, since changing sides moves the bowler
// as well.
void BowlingController::Ready() {
    isNoBall = false;
    parts.bowler->Ready();
    TakeSideForStriker();
    SetBowlerInitPos();
}

// A left-handed striker is bowled to from the right side and a right-handed one from the left.
void BowlingController::TakeSideForStriker() {
    BowlingSideChanged(scene.battingSide->GetStriker()->IsLeftHand() ? BowlingSide::Right
                                                                     : BowlingSide::Left);
}

// All that depends on the side changes together here: the buttons, the release point of the
// direction pointer, the bowler's place and the batting side. Writing bowlingSide alone would
// leave these out of step.
void BowlingController::BowlingSideChanged(BowlingSide side) {
    bowlingSide = side;
    ShowSideControls();
    parts.bowlingDirectionPointer->SetBallReleasePoint(ReleasePointOn(side));
    parts.bowler->UpdatePosition(side);
    scene.battingSide->BowlerSideChanged(side);
}

/// A player who bowls is offered the side he is not on.
void BowlingController::ShowSideControls() {
    // Both buttons are off while the computer bowls. As the result depends on the team role and
    // the side, this has to be called after either changes.
    parts.leftSideBowling->Enable(!IsAIBowling() && bowlingSide != BowlingSide::Left);
    parts.rightSideBowling->Enable(!IsAIBowling() && bowlingSide != BowlingSide::Right);
}

void BowlingController::SetBowlerInitPos() {
    parts.bowler->SetBowlingInitPos();
}

void BowlingController::StartBowling() {
    scene.cameras->EnableBowlerCamera();
    // Taken before the delivery starts, because AutoBowl reads the style from it and writes the
    // pace into it.
    lastBowling = parts.bowler->GetBowling();
    parts.speedIndicator->Show(false);
    if (controlType == ControlType::Manual) {
        StartManualBowling();
    } else {
        StartRoutine(AutoBowl());
    }
    // The spoken remark before the ball is for English commentary only, which is also the fallback
    // when no language has been stored.
    if (Preferences::GetInt(GameData::PREFS_COMMENTARY_LANG, GameData::COMM_ENGLISH) ==
        GameData::COMM_ENGLISH) {
        DecideOntheBeforeBowlingCommentary();
    }
}

void BowlingController::DecideOntheBeforeBowlingCommentary() {
    const Match& match = *scene.match;
    const ScoreController& score = *scene.scoreController;
    const Bowler& bowler = *parts.bowler;
    const int id = bowler.GetProfile().id;
    // The first group describes the over and the match, the second the man with the ball. He
    // counts as top wicket-taker or most economical when his id equals the one the match names for
    // his team.
    const auto comment =
        BeforeBallComment({.oversComplete = score.TotalOversComplete(),
                           .balls = score.BallsCompletePerOver(),
                           .runs = score.RunsPerOver(),
                           .wickets = WicketsTakenInThisOver(),
                           .strikerRuns = match.GetStrikerPlayerScoreInfo().runs,
                           .isFreeHit = match.IsFreeHit(),
                           .isRaining = match.IsRaining()},
                          {.isCaptain = bowler.IsCaptain(),
                           .isTopWicketTaker = match.GetTopWicketTakerId(bowlingTeam.id) == id,
                           .isMostEconomical = match.GetTopEconomicalBowlerId(bowlingTeam.id) == id,
                           .isAllRounder = bowler.IsAllRounder(),
                           .isPartTimer = bowler.IsPartTimeBowler(),
                           .isSpinner = bowler.IsSpinBowler()});
    // There may be nothing worth saying, and then the commentary stays silent.
    if (comment) scene.commentary->Play(*comment);
}

int BowlingController::WicketsTakenInThisOver() const {
    return scene.scoreController->GetBallInformationPanel().CellsReading("W");
}

// The steps depend on each other: the length is worked out from the pitch and on whether the
// bowler spins, and the catch point needs both pitch and length. Changing pitch elsewhere would
// leave the length and the target belonging to the old spot.
void BowlingController::Aim(Vec3 pitchPoint, PitchDirection direction) {
    pitch = pitchPoint;
    ballLength = LengthOf(pitch, batsmanCrease, IsSpin(GetBowlingType()));
    target = parts.bowlingDirectionPointer->GetCatchPoint(pitch, ballLength, direction);
    parts.ballPitchIndicator->SetLocation(pitch);
}

void BowlingController::RunIn(bool noBall) {
    parts.bowler->Bowl(pitch, target, noBall);
}

void BowlingController::PlayCameraMove() {
    scene.cameras->PlayBowlingAnimation(GetBowlingType(), bowlingSide);
}

// The marker is fixed first, and then the match gets the values that Aim stored, so what is shown
// and what is reported are the same spot.
void BowlingController::BowlerDecidedBallPitchAndDirection() {
    parts.ballPitchIndicator->FixPitchLocation();
    scene.match->BowlerDecidedBallPitchAndDirection(pitch, target->Position(), ballLength);
}

void BowlingController::BallDelivered(bool noBall) {
    isNoBall = noBall;
    parts.speedIndicator->Show(false);
    scene.match->BallDelivered(noBall, *lastBowling);
    ShowNewBallSpeed();
}

void BowlingController::ShowNewBallSpeed() {
    parts.BallSpeed_KVRLive->Show(GetLastBallSpeed());
}

// The style's fastest speed scaled by the share used for this ball: a fastest ball of 150 km/h at
// a share of 0.9 shows 135. Before the first delivery there is no style to ask, so this must not
// be called then.
float BowlingController::GetLastBallSpeed() const {
    return lastBowling->Style().fastestBallInKmph * lastBowling->SpeedPercentage();
}

void BowlingController::ShowAndHideBallSpeed() {
    parts.BallSpeed_KVRLive->ShowAndHide(GetLastBallSpeed());
}

void BowlingController::BallFaced() {
    parts.ballPitchIndicator->Enable(false);
}

void BowlingController::SetBallComplete(int ballNumber, BallType ballType) {
    // Only good balls are kept, so wides and no-balls leave no entry for their number.
    if (ballType != BallType::GoodBall) return;
    // try_emplace keeps the first record of a ball number; a second call for the same number
    // changes nothing. The release point is read from the bowler at this moment.
    bowlingRecords.try_emplace(ballNumber, BowlingRecord{pitch, target, parts.bowler->BallReleasePoint()});
}

void BowlingController::Bowled() {
    parts.bowler->Bowled();
}

// An earlier replay still waiting is stopped first, otherwise two routines would move the same
// ball.
void BowlingController::RebowlLastBall(float delay) {
    rebowl.Stop();
    rebowl = StartRoutine(Rebowl(delay));
}

// The ball is put back at the release point and held still during the delay. pitch, target and
// lastBowling are read only after the wait, so a new Aim in the meantime would change the delivery
// being replayed.
Routine BowlingController::Rebowl(float delay) {
    Ball& ball = *scene.ball;
    ball.node->SetParent(scene.gameScene);
    ball.Enable(true);
    ball.Stop();
    ball.SetPosition(parts.bowler->BallReleasePoint());
    co_await Seconds(delay);
    lastBowling->Bowl(ball, pitch, target);
}

void BowlingController::CutSceneBowlerWarmUpBegin(Ref<Node> place) {
    parts.bowler->CutSceneBowlerWarmUpBegin(place);
}

// Ends the sledging scene as well, which has no separate stop on the bowler.
void BowlingController::CutSceneBowlerWarmUpEnd() {
    parts.bowler->CutSceneEnd();
}

void BowlingController::CutSceneBowlerSledgingBatsmanBegin() {
    parts.bowler->CutSceneBowlerSledgingBatsmanBegin();
}

}  // namespace game
