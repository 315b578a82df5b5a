/*
 * Adds one value to the opponent's tally for each ball. For the computer, SetAiScore gathers the
 * match situation, turns it into an intent and then a value, and books strike, wicket and total in
 * that order. A value from the relay goes straight to the tally and leaves the batting places
 * alone. OnStart must run first, since it fills the power bands.
 */
#include "game/match/play/officials/ai_scoring.h"

#include "game/match/play/officials/duel_host.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/officials/score_controller.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"

namespace game {

void AiScoring::OnStart() {
    const MatchTimingFactor& factor = UserDeckManager::Instance->storeCardData.matchTimingFactor;
    bands = {factor.mediumTiming, factor.hardTiming, factor.veryHardTiming};
}

void AiScoring::SetAiScore(int ballsComplete, int lastBallScore, int currentPlayerCompleteScore,
                           const Player& batsman, const Player& bowler) {
    DuelHost& duel = *scene.duel;
    AiBallSituation ball{
        .difficulty = GameData::aI_DIFFICULTY,
        .category = GameData::player_Category,
        .ballsComplete = ballsComplete,
        .lastBallScore = lastBallScore,
        .playerScore = currentPlayerCompleteScore,
        .ballsRemaining = scene.scoreController->BallsRemaining(),
        .matchOvers = scene.match->GetCurrentMatchOvers(),
        .totalMatches = UserDeckManager::Instance->TotalMatches,
        .batsmanPower = 1 - Utility::getComparisionValueBetweenBatsmenAndBowler(bowler, batsman),
        .bands = bands};
    // AiUsedPowerup is asked last, so the duel hears nothing on a ball that the draw or IsLate has
    // already ruled out.
    ball.powerUp = Utility::Probablity(1, 2) && ball.IsLate() && duel.AiUsedPowerup();
    // The style chosen on the first ball is also kept in GameData, where later balls read it.
    if (totalBall == 0) ball.difficulty = GameData::aI_DIFFICULTY = ChooseStartStyle(ball);

    int value = ShapeAiBall(AiIntentFor(ball, *this), ball, *this);
    // A wicket is odd too, so the pair cross first and it is the non-striker who is replaced.
    if (value % 2 != 0) std::swap(duel.iOppoStrikerID, duel.iOppoNonStrikerID);
    // The newcomer's place is one past the higher of the two: a wicket with 1 and 2 in leaves 3 on
    // strike and 1 at the other end.
    if (value == WICKET_VALUE) {
        ++totalWicketDown;
        duel.iOppoStrikerID = std::max(duel.iOppoStrikerID, duel.iOppoNonStrikerID) + 1;
    }
    ++totalBall;
    // The count has already gone up, so 2 means the second ball; its value is replaced before it
    // reaches the total.
    if (GameData::isGamePlay_FTUE && totalBall == 2)
        value = HoldBackLessonBall(value, currentPlayerCompleteScore, totalScore);
    totalScore += value;
    // After an odd score on the over's last ball this second swap cancels the first, so the same
    // batsman keeps the strike.
    if (totalBall % BALLS_PER_OVER == 0) std::swap(duel.iOppoStrikerID, duel.iOppoNonStrikerID);
}

void AiScoring::SetAiScoreFromOpponenet(int value) {
    totalScore += value;
    totalWicketDown += value == WICKET_VALUE;
    ++totalBall;
}

}  // namespace game
