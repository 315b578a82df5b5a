// A development scene. It measures when each shot strikes and saves the shot-timing table, or plays the shots
// against a ball machine so that the table can be judged by eye.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/batting/batsman_shot_animations_xml.h"
#include "game/records/fwd.h"

namespace game {

class BallShooter;
class Figure;

void BuildBattingTrainerScene();

class BatsmanTrainer final : public Component {
public:
    enum class Action { None, Predict, AutoTrial, ManualTrial };

    BatsmanTrainer(Ref<Figure> batsman, Ref<BallShooter> shooter) : batsman(batsman), ballShooter(shooter) {}

    void Begin(Action newAction);

private:
    using Shot = BatsmanShotAnimationsXML::ShotDetails::Shot;

    void OnBind() override;
    Routine StartPrediction();
    void SaveShotPredictions();
    /// The shots and their timings from the built-in table, from the first.
    void StartTrial();
    Routine AutoTrial();
    Routine ManualTrial();
    void Shoot(const Shot& shot);
    Routine PlayAtBall(Shot shot, float freezeTime);
    Wait StrikeFrame();
    void Finish(std::string message);

    Bound<Text> status{"status"};
    Ref<Figure> batsman;
    Ref<BallShooter> ballShooter;
    /// The ball's flight to where the bat should meet it.
    Ref<LineRenderer> lineRenderer;
    Action action = Action::None;
    /// By clip, in the order they were played or read.
    std::vector<Shot> shotTimings;
    int animationsPointer = 0;
    float animationStartTime = 0;
    int strikeFrames = 0;
};

}  // namespace game
