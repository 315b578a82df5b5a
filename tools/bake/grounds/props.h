// The things that are the same at every ground: the wicket, the ball, the dugout, the cup, the mascot, the
// coin and microphone of the toss, and the stage of the presentation.
// Each is a model of its own, whose parts turn about their joints.
#pragma once

#include "modeller.h"

namespace bake {

/// "Stump1" to "Stump3" from -x to +x, each about its foot; "Bail1" and "Bail2", each about its middle.
Modeller ModelWicket();
Modeller ModelBall();
/// Open towards +z.
Modeller ModelDugout();
/// Held by its stem, about 65 high.
Modeller ModelCup();
/// The presentation set about the winner's place on the podium, 3 up at the origin, the cameras at +z: the
/// podium, a low floor under the rows of the winning side, and the lit wall behind them at z = -50 between
/// two towers of lamps.
Modeller ModelAwardStage();
/// Lying flat, heads up: a gold face with a crowned head on it; tails is a silver face with a gold star.
Modeller ModelCoin();
/// Held by the middle of its handle, the head up.
Modeller ModelMicrophone();
/// A lion with a bat, 100 high: "Body", with "Head", "LeftArm", "RightArm" and "Tail"; "LeftLeg" and
/// "RightLeg".
Modeller ModelMascot();

}  // namespace bake
