// The opponent's innings in a duel, which is never played on this device: only a tally, one value a ball.
// The computer's values are made up here; a human's arrive over the relay.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/core/match_scene.h"
#include "game/match/play/scoring/ai_ball.h"
#include "game/records/data/team.h"

namespace game {

/// `totalScore`, `totalWicketDown` and `totalBall` are the tally's.
class AiScoring final : public Component, public OpponentTally {
public:
    /// The user's balls, runs off this ball and total; then the computer's batsman and the bowler he faces.
    void SetAiScore(int ballsComplete, int lastBallScore, int currentPlayerCompleteScore,
                    const Player& batsman, const Player& bowler);
    /// Only exactly -5 is a wicket. Both devices count it so.
    void SetAiScoreFromOpponenet(int value);

private:
    void OnStart() override;

    const MatchScene& scene = CurrentMatch();
    PowerBands bands;
};

}  // namespace game
