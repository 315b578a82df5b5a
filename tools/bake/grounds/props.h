// The things that are the same at every ground: the wicket, the ball, the dugout, the cup and the mascot.
// Each is a model of its own, whose parts turn about their joints.
#pragma once

#include "modeller.h"

namespace bake {

/// "Stump1" to "Stump3" from -x to +x, each about its foot; "Bail1" and "Bail2", each about its middle.
Modeller ModelWicket();
Modeller ModelBall();
/// Open towards +z.
Modeller ModelDugout();
/// Held by its stem.
Modeller ModelCup();
/// A lion with a bat, 100 high: "Body", with "Head", "LeftArm", "RightArm" and "Tail"; "LeftLeg" and
/// "RightLeg".
Modeller ModelMascot();

}  // namespace bake
