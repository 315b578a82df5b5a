// What the trainers share: a ground, a camera, a row of buttons, the man they measure, a ball machine for
// the batting and keeper trainers, and the table of what was measured.
#pragma once

#include <algorithm>
#include <vector>

#include "base/files.h"
#include "engine/scene/component.h"
#include "game/match/play/figures/figure.h"
#include "game/records/fwd.h"

namespace game {

class Ball;

/// Fires scripted balls from the bowler's end, through one pitch point to a target.
class BallShooter final : public Component {
public:
    void SetTarget(Vec3 point) { target = point; }
    Ball& FakeShoot();
    Ball& GetBall() const { return *ball; }
    /// The legs of the last ball fired: from the hand to the bounce, and on.
    std::array<Vec3, 3> Legs() const;

private:
    void OnBind() override;

    Ref<Ball> ball;
    /// Where the ball leaves the hand, where it pitches, and where it goes on to.
    Vec3 ballPosition{0};
    Vec3 target{0};
};

/// A ground seen from beside `subject`, under the given layout. Answers the layout's root.
Ref<Node> BuildTrainerStage(std::string_view layout, Vec3 subject);

/// The man a trainer measures, in plain kit at `place`, facing down the pitch as the striker does.
Ref<Figure> StandTrainee(Figure::Outfit outfit, Vec3 place);

/// A clip measured again replaces its first measurement, in its place, so that the table keeps the order in
/// which the clips were first measured.
template <class Measurement>
void KeepMeasurement(std::vector<Measurement>& table, Measurement measured) {
    const auto known = std::ranges::find(table, measured.animation, &Measurement::animation);
    if (known == table.end()) {
        table.push_back(std::move(measured));
    } else {
        *known = std::move(measured);
    }
}

/// What the status line says once a trainer has tried to write its table.
std::string SaveReport(bool saved, const base::Path& file);

}  // namespace game
