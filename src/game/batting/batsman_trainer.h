// A development scene. It measures when each shot strikes and saves the shot-timing table, or plays the shots
// against a ball machine so that the table can be judged by eye.
#pragma once

#include "engine/ui/widgets.h"
#include "game/batting/batsman_shot_animations_xml.h"
#include "game/fwd.h"

namespace game {

class BallShooter;
class Figure;

void BuildBattingTrainerScene();

class BatsmanTrainer final : public Component {
public:
    enum class Action { None, Predict, AutoTrial, ManualTrial };

    BatsmanTrainer(Ref<Figure> batsman, Ref<BallShooter> shooter) : batsman(batsman), ballShooter(shooter) {}

    void Begin(Action newAction);
    Action CurrentAction() const { return action; }

private:
    using Shot = BatsmanShotAnimationsXML::ShotDetails::Shot;

    void OnBind() override;
    Routine Predict();
    Routine AutoTrial();
    Routine ManualTrial();
    void Shoot(const Shot& shot);
    Routine PlayAtBall(Shot shot, float freezeTime);
    Wait StrikeFrame();
    void Finish(std::string message);

    Bound<Text> status{"status"};
    Ref<Figure> batsman;
    Ref<BallShooter> ballShooter;
    Action action = Action::None;
    std::vector<Shot> shots;
    int strikeFrames = 0;
};

}  // namespace game
