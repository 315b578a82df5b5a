// The computer batsman's way out: a shot at one of the fielders, chosen by the gap search.
#include "base/random.h"
#include "game/match/play/players/ai_batsman.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/fielders.h"
#include "game/match/play/players/stumps.h"

namespace game {

bool AIBatsman::GetOut(Vec3 pitch, Vec3 target, BallLength length) {
    const FieldingProfile* profile = scene.fielders->GetCurrentFieldingProfile();
    if (!profile) return false;
    const Ref<Node> figure = batsman->node;
    const GapSearch search{
        .profile = *profile,
        .shots = GetShotsList(),
        .isLeftHand = batsman->IsLeftHand(),
        .side = GapSideFor(figure->Forward(), pitch - figure->Position(), figure->Up()),
        .random = Random(),
        .runs = runs,
    };
    const GapShot shot =
        search.GetOut(length, scene.stumps->IsStumpBall(target, MidStumpPosition), outResults);
    strikeResult = shot.strikeResult;
    if (!shot.success) return false;

    // His own shots of those kinds, in the order of his shots.
    std::vector<PlayType> suitable = shot.playTypes;
    std::ranges::sort(suitable);
    std::erase_if(suitable, [&](PlayType kind) { return !batsman->GetPlayProperty(kind); });
    if (suitable.empty()) return false;
    const PlayType playType = Random().Pick(suitable);
    batting.Stop();
    batting = StartRoutine(StepAndTime(pitch, target, playType, shot.shotAngle, ActionTime::Perfect));
    return true;
}

}  // namespace game
