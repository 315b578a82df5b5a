/*
 * Carries one batting side through an innings: it fills the pair's profiles, decides who plays by
 * himself, and passes each ball's events on to the batsmen, the strike controller and the match.
 * Ready() opens a ball by clearing thisBall; strikes, blows to the body and boundaries then write
 * to that record, and later steps read it. Changes of end happen in two stages: a swap or restore
 * alters where the batsmen are bound, and their own Ready() follows. So whatever must undo a
 * crossing has to act before SetStrikerAndNonStriker().
 */
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/batting/batting_screens.h"

#include "base/random.h"

#include "game/match/play/batting/batting_controls.h"
#include "game/match/play/batting/confidence_meter.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/core/timing_bar.h"
#include "game/match/play/crease/strike_controller.h"
#include "game/match/play/officials/duel_host.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/ai_batsman.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/sides/batting/ai_batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr float USER_RUN_SPEED = 45;
/// Two computer batsmen do not run in step.
constexpr float COMPUTER_RUN_SPEEDS[] = {43, 48};
constexpr float USER_DIVE_SPEED = 60;
// Indexed together with the running speeds, so the first of the pair runs at 43 and dives at 60,
// and the second runs at 48 and dives at 55.
constexpr float COMPUTER_DIVE_SPEEDS[] = {60, 55};

/// Beside the bowler's stumps, on the side away from him.
Ref<Node> NonStrikerPlaceFor(const BattingController::Places& places, BowlingSide side) {
    return side == BowlingSide::Left ? places.nonStrikerPlaceRight : places.nonStrikerPlaceLeft;
}

}  // namespace

// Designated initialisers must follow the order in which Places declares its fields, so a new
// place goes in the same position in both. The strings have to match the node names in the scene.
BattingController::Places BattingController::Places::Find(Node& side) {
    return {.strikerPlace = side.Find("strikerPlace"),
            .nonStrikerPlaceLeft = side.Find("nonStrikerPlaceLeft"),
            .nonStrikerPlaceRight = side.Find("nonStrikerPlaceRight"),
            .strikerCreaseBegin = side.Find("strikerCreaseBegin"),
            .strikerCreaseEnd = side.Find("strikerCreaseEnd"),
            .nonStrikerCreaseBegin = side.Find("nonStrikerCreaseBegin"),
            .nonStrikerCreaseEnd = side.Find("nonStrikerCreaseEnd"),
            .strikerReachBegin = side.Find("strikerReachBegin"),
            .strikerReachEnd = side.Find("strikerReachEnd"),
            .nonStrikerReachBegin = side.Find("nonStrikerReachBegin"),
            .nonStrikerReachEnd = side.Find("nonStrikerReachEnd")};
}

void BattingController::OnBind() {
    places = Places::Find(*node);
    // The tracks come from the scene laid out for a bowler on the left, which is also what
    // bowlingSide starts as. BowlerSideChanged() relies on the two agreeing.
    nonStrikerPlace = NonStrikerPlaceFor(places, bowlingSide);
}

// Only remembers the user's role. The team itself is filled in when FetchPlayers() runs without a
// role of its own.
void BattingController::ChooseTeam(TeamRole userRole) {
    team = userRole;
}

void BattingController::FetchPlayers(XMLGamePlayers& gamePlayers, TeamRole userRole) {
    // The role is the user's, not this side's: when he bowls, the opponents are the ones batting
    // here.
    battingTeam =
        userRole == TeamRole::Bowling ? gamePlayers.GetMyOpponentTeam() : gamePlayers.GetMyCurrentTeam();
}

void BattingController::StartInnings() {
    parts.aiBattingController->StartInnings();
}

void BattingController::SetMode(Mode newMode) {
    mode = newMode;
    if (mode == Mode::AIPartner) parts.aiBattingController->UpdatePredictionResults();
}

void BattingController::SetControlType(ControlType type) {
    controlType = type;
    const bool isComputer = type == ControlType::Auto;
    // Speeds and auto play are set for both batsmen alike, which overrides the single partner that
    // ConfigureAIPartner() put on auto play. Where both are used, ConfigureAIPartner() has to come
    // last.
    SetAIBatsmenCapabilities(isComputer);
    for (const Ref<Batsman>& batsman : Pair()) batsman->AI()->SetAutoPlay(isComputer);
    parts.controls->SetActive(!isComputer);
    parts.aiBattingController->SetScoresToBatsmen();
}

/// Two computer batsmen do not run in step.
void BattingController::SetAIBatsmenCapabilities(bool isAI) {
    // The index follows the order of Pair(), not who is on strike, so a batsman keeps his speeds
    // when the two change ends. Each speed table needs one entry per batsman.
    for (int index = 0; const Ref<Batsman>& batsman : Pair()) {
        batsman->SetRunningAndDiveSpeed(isAI ? COMPUTER_RUN_SPEEDS[index] : USER_RUN_SPEED,
                                        isAI ? COMPUTER_DIVE_SPEEDS[index] : USER_DIVE_SPEED);
        ++index;
    }
}

void BattingController::SelectBatsman(bool enableSelection) {
    // Picking by hand is offered only when the player's own team is batting.
    SelectBatsman(enableSelection, scene.match->IsPlayerTeamBatting());
}

void BattingController::SelectBatsman(bool enableSelection, bool enableManualSelection) {
    // The team is looked up by the id of battingTeam, so FetchPlayers() must have run first.
    parts.selector->InitializeBatsmenSelectionScreen(scene.scoreController->GetTeam(battingTeam.id),
                                                     enableManualSelection, enableSelection);
    parts.selector->Show(true);
}

void BattingController::AssignFaceToOpeningBatsmen(const Player& strikerProfile,
                                                   const Player& nonStrikerProfile) {
    for (const Ref<Batsman>& batsman : Pair()) {
        // Asks each batsman which end he has, so the ends must be settled before the profiles are
        // handed out.
        batsman->SetProfile(batsman->IsNonStriker() ? nonStrikerProfile : strikerProfile);
    }
}

void BattingController::BatsmenSelected(const Player& strikerProfile, const Player& nonStrikerProfile) {
    AssignFaceToOpeningBatsmen(strikerProfile, nonStrikerProfile);
    scene.match->BatsmenSelected(strikerProfile, nonStrikerProfile);
    // A career match has one batsman for the user and leaves the other to the computer. SetMode()
    // also renews the prediction, so that happens before the AI controller hears of the pair
    // below.
    if (scene.match->GetCurrentMatchFormat() == GameData::MY_CAREER_MATCH) {
        SetMode(Mode::AIPartner);
        ConfigureAIPartner(Match::GetCareerBatsmanId());
    }
    parts.aiBattingController->BatsmenSelected();
}

void BattingController::NewBatsmanSelected(const Player& profile) {
    for (const Ref<Batsman>& batsman : Pair()) {
        // The man who is out is looked for before the new profile is given out, and the break ends
        // the search after one replacement, so his partner keeps his profile.
        if (!scene.scoreController->GetScore().IsBatsmanOut(batsman->Id())) continue;
        batsman->SetProfile(profile);
        scene.match->NewBatsmanSelected(profile, PartnerOf(batsman)->GetProfile());
        parts.aiBattingController->NewBatsmanSelected(*batsman);
        break;
    }
    parts.aiBattingController->UpdatePredictionResults();
}

void BattingController::ConfigureAIPartner(int userBatsmanId) {
    playerControlledBatsmanId = userBatsmanId;
    // When the id belongs to neither batsman, nobody's auto play changes, but the id is still kept
    // for the markers.
    if (const Ref<Batsman> user = WithId(userBatsmanId)) PartnerOf(user)->AI()->SetAutoPlay(true);
}

void BattingController::OverComplete() {
    // With only a striker in play there is no change of ends, and isOverComplete stays as it was.
    if (mode == Mode::StrikerOnly) return;
    // A restore still owed from the last ball is done before the swap, and its flag is cleared. If
    // the last ball went for four, the pair is first put back and then swapped; were the flag left
    // up, Ready() would restore them again and undo the change of ends.
    if (std::exchange(thisBall.restoreBatsmen, false)) RestoreBatsmen();
    SwapBatsmen();
    isOverComplete = isNickAllowed = true;
    scene.strikeController->OverComplete();
}

void BattingController::InningsComplete() {
    scene.strikeController->InningsComplete();
}

void BattingController::SetShadows() {
    for (const Ref<Batsman>& batsman : Pair()) batsman->DecideOnFakeShadow();
}

Ref<Batsman> BattingController::PartnerOf(Ref<Batsman> batsman) const {
    // Anything other than batsman1, null included, gives batsman1, so callers should pass one of
    // the pair.
    return batsman == parts.batsman1 ? parts.batsman2 : parts.batsman1;
}

Ref<Batsman> BattingController::WithId(int id) const {
    for (const Ref<Batsman>& batsman : Pair()) {
        if (batsman->Id() == id) return batsman;
    }
    return nullptr;
}

Ref<Batsman> BattingController::GetStriker() const {
    // Until SetStriker() is first called, batsman1 stands in, so callers always have a striker and
    // GetNonStriker() gives batsman2.
    return striker ? striker : parts.batsman1;
}

void BattingController::SetStriker(Ref<Batsman> batsman) {
    striker = batsman;
    scene.match->SetStriker(batsman->Id());
}

// Nothing is stored here: the non-striker is worked out as the partner of the striker, and only
// the match is told.
void BattingController::SetNonStriker(Ref<Batsman> batsman) {
    scene.match->SetNonStriker(batsman->Id());
}

void BattingController::SetStrikerAndNonStriker() {
    for (const Ref<Batsman>& batsman : Pair()) batsman->Ready();
}

void BattingController::SwapBatsmen() {
    for (const Ref<Batsman>& batsman : Pair()) batsman->SwapDestinations();
    scene.duel->SetPlayersData(GetStriker()->GetProfile(), GetNonStriker()->GetProfile());
}

void BattingController::SwapBatsmenForKVRLive() {
    SwapBatsmen();
    SetStrikerAndNonStriker();
}

void BattingController::RestoreBatsmen() {
    for (const Ref<Batsman>& batsman : Pair()) batsman->RestoreDestination();
}

void BattingController::BowlerSideChanged(BowlingSide side) {
    // The swaps below are their own inverse, so running them twice for the same side would put the
    // tracks back the wrong way round.
    if (side == bowlingSide) return;
    nonStrikerPlace = NonStrikerPlaceFor(places, side);
    // The other end's track, run the other way.
    Swap(places.strikerCreaseBegin, places.nonStrikerCreaseEnd);
    Swap(places.strikerCreaseEnd, places.nonStrikerCreaseBegin);
    Swap(places.strikerReachBegin, places.nonStrikerReachEnd);
    Swap(places.strikerReachEnd, places.nonStrikerReachBegin);
    // The batsmen are told after the places have changed, so whatever they ask for in this call is
    // already the new layout.
    for (const Ref<Batsman>& batsman : Pair()) batsman->UpdateSide(side);
    bowlingSide = side;
}

void BattingController::PlayStrikerIdleAnim() {
    GetStriker()->PlayStrikerIdleAnim();
}

void BattingController::ImproveStrikerConfidence() {
    scene.confidenceMeter->IncrementBatsmanConfidence();
}

float BattingController::GetCurBatsmanConfidence() const {
    return scene.confidenceMeter->GetStrikerConfidence();
}

int BattingController::GetBattingOrder(int batsmanId) const {
    const std::vector<Player>& players = battingTeam.players;
    const auto found = std::ranges::find(players, batsmanId, &Player::id);
    // The first player gives 0 + 1 = 1. In a side of eleven a stranger gives 11, the same as the
    // last man, so the result cannot tell whether a player is in the side.
    return static_cast<int>(found == players.end() ? players.size() : found - players.begin() + 1);
}

bool BattingController::IsChasing() const {
    return scene.match->GetCurrentInnings() == MatchInnings::Second;
}

int BattingController::getTargetScore(ActionTime actionTime) {
    if (actionTime == ActionTime::Good) return 4;
    if (actionTime == ActionTime::Perfect) return 6;
    // Each test draws a new number, so the chances build on one another: about one in ten gives 4,
    // about a quarter of the rest give 0, and what remains splits roughly 40 to 60 between 2 and
    // 1. Draws of 50, 30 and 39 give 2; draws of 50 and 80 give 0.
    if (RandomInt(0, 100) < 10) return 4;
    if (RandomInt(0, 100) > 74) return 0;
    return RandomInt(0, 100) < 40 ? 2 : 1;
}

bool BattingController::IsDefence(PlayType playType) {
    using enum PlayType;
    return playType == Stroke_FrontFootDefence || playType == Stroke_BackFootDefence ||
           playType == Loft_FrontFootDefence || playType == Loft_BackFootDefence;
}

int BattingController::GetBatsmanRuns(int id) const {
    return scene.scoreController->GetBatsmanScore(id).runs;
}

bool BattingController::IsCurrentBatsmanQuotaOver(int id, int runs) const {
    return parts.aiBattingController->IsCurrentBatsmanQuotaOver(id, runs);
}

bool BattingController::IsFirstBall() const {
    // Stays true until the score controller counts a ball as complete.
    return scene.scoreController->BallsComplete() == 0;
}

bool BattingController::IsSpinBowling() const {
    return scene.fielderController->IsSpinBowling();
}

int BattingController::GetBouncersCount() const {
    return scene.bowlingController->GetBouncersCount();
}

Vec3 BattingController::GetPitchTargetPos() const {
    return scene.bowlingController->GetPitchPointLocation();
}

BallPath* BattingController::GetCurrentBallPath() const {
    return scene.strikeController->GetCurrentBallpath();
}

float BattingController::GetCurrentRunRate() const {
    return scene.scoreController->CurrentRunRate();
}

int BattingController::GetBallsRemaning() const {
    return scene.scoreController->BallsRemaining();
}

// Leaves thisBall alone, because Ready() still has to read from it whether the pair must go back.
void BattingController::Reset() {
    isActionTimeSet = false;
    for (const Ref<Batsman>& batsman : Pair()) batsman->Reset();
}

bool BattingController::IsStreetMatch() const {
    return scene.match->IsStreetMatch();
}

void BattingController::Ready() {
    parts.aiBattingController->Ready();
    // Must come before thisBall is cleared, since it reads the last ball's flags, and before the
    // pair is made ready, since that is when the batsmen take up their ends. In striker-only mode
    // a completed run is undone as well, so the same man faces again.
    if (thisBall.restoreBatsmen || (mode == Mode::StrikerOnly && thisBall.isRunMade)) RestoreBatsmen();
    // This also drops batsmanReady, so StartBatting() has to be called again for every ball.
    thisBall = {};
    // A blow on an earlier ball says nothing about where this one strikes him.
    ballImpactPoint = Vec3(0);
    loftToggle = false;
    scene.strikeController->Ready();
    SetStrikerAndNonStriker();
    // Cleared only after the pair is made ready, so during those calls IsOverComplete() still
    // tells of the over just finished.
    isOverComplete = false;

    if (controlType != ControlType::Manual) return;
    if (mode == Mode::AIPartner) MarkUserBatsman();
    // Asked after the ends are settled: with a computer partner the stick appears only for balls
    // that the user faces.
    if (!GetStriker()->AI()->IsAutoPlay()) scene.match->EnableVisualJoystick();
}

void BattingController::MarkUserBatsman() {
    using enum Batsman::BatsmanMarkerType;
    const bool isUserOnStrike = GetStriker()->Id() == playerControlledBatsmanId;
    GetStriker()->SetBatsmanMarker(isUserOnStrike ? GREEN : RED);
    GetNonStriker()->SetBatsmanMarker(isUserOnStrike ? RED : GREEN);
}

void BattingController::SetBattingPower(const Player& bowler) {
    for (const Ref<Batsman>& batsman : Pair()) batsman->SetBatsmenPowerBasedOnBowlerPower(bowler);
}

void BattingController::BowlerDecidedBallPitchAndDirection(Vec3 pitch, Vec3 target, BallLength length,
                                                           bool freeHit) {
    kvrLive_Pitch = pitch;
    kvrLive_Target = target;
    ballLength = length;
    // Only the striker's AI is told, so the ends must be settled by Ready() before the bowler
    // decides.
    GetStriker()->AI()->BowlerDecidedBallPitchAndDirection(pitch, target, length, freeHit);
}

void BattingController::BallDelivered() {
    thisBall.ballDelivered = true;
    for (const Ref<Batsman>& batsman : Pair()) batsman->BallDelivered();
}

void BattingController::Strike(Batsman& batsman, Vec3 hitPosition, ActionTime actionTime, PlayType playType,
                               float shotAngle, const std::string& animationName) {
    // Once the ball has struck his body, a later bat contact on the same ball counts for nothing.
    // Ready() lifts this for the next ball.
    if (thisBall.batsmanHitByBall) return;
    Ball& ball = *scene.ball;
    StrikeController& outcome = *scene.strikeController;
    const bool isLoftDrive = IsLoftDrive(playType);
    // Noted before the outcome is worked out, while the ball is still where the bat met it.
    ballStrikePoint = ball.Position();
    ball.SetGroundPitchCount(0);

    const AIBatsman& ai = *batsman.AI();
    // The choice is made per batsman, so a user and a computer partner can share an innings. A
    // computer's shot brings a result that its AI already holds, and actionTime plays no part; a
    // player's shot is judged by its timing.
    thisBall.lastStrikeResult =
        ai.IsAutoPlay() ? outcome.HandleBotStrike(ball, hitPosition, shotAngle, ai.GetStrikeResult(),
                                                  animationName, isLoftDrive)
                        : outcome.HandlePlayerStrike(ball, hitPosition, shotAngle, isLoftDrive, actionTime,
                                                     animationName);
    _fShotAngle = shotAngle;
    // Has to follow the handler above, because the path and its angle are read from the strike
    // controller as this strike left them.
    scene.match->BallPlayed(isLoftDrive, shotAngle, thisBall.lastStrikeResult, GetCurrentBallPath(),
                            outcome.GetCurrentBallpathAngle());
}

void BattingController::BallMissed() {
    scene.fielderController->SetBallMissedByBatsman(true);
    ShowTimingOfMiss();
    scene.sounds->PlayWicketSound();
}

void BattingController::BallLeft() {
    scene.match->BallLeftByBatsman();
    ShowTimingOfMiss();
    scene.sounds->PlayWicketSound();
}

void BattingController::BatsmanHitByBall(Ball& ball, Vec3 impactPoint) {
    // The first flag makes Strike() ignore the rest of this ball. ballFaced is set directly,
    // without the BallFaced() calls to the two batsmen.
    thisBall.batsmanHitByBall = thisBall.ballFaced = true;
    ballImpactPoint = impactPoint;
    scene.match->BallBodyHit_KVRLive();
    ShowTimingOfMiss();
    scene.strikeController->PlaySpecialBallpath(ball, BallPath::BallpathType::Bodyhit, impactPoint);
}

void BattingController::ShowTimingOfMiss() {
    // Without a button press there is no timing to judge, so a ball simply left alone shows
    // nothing. Reset() clears that mark between balls.
    if (!isActionTimeSet || scene.strikeController->isWrongDirection) return;
    scene.timingBar->ShowIndicator(ShownAfterMiss(GetStriker()->GetSelectedShot().actionTime));
}

void BattingController::BallFaced() {
    thisBall.ballFaced = true;
    for (const Ref<Batsman>& batsman : Pair()) batsman->BallFaced();
}

void BattingController::BallCaughtByFielder(Fielder& fielder, Ball& ball) {
    GetStriker()->AI()->BallCaughtByFielder(fielder);
    scene.strikeController->BallCaughtByFielder(ball);
}

void BattingController::BallReachedBoundary(Ball& ball) {
    // Ends crossed while the ball ran to the rope do not count: the flag makes Ready(), or
    // OverComplete() if that comes first, send both men back to the ends they had.
    thisBall.restoreBatsmen = thisBall.ballReachedBoundary = true;
    GetStriker()->AI()->stopRunning();
    scene.strikeController->BallReachedBoundary(ball);
}

void BattingController::SetBallComplete(int runs) {
    scene.strikeController->SetBallComplete(runs);
}

}  // namespace game
