// Builds the fielding side of the match scene: bowler, nine fielders and keeper.
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_controller.h"
#include "game/fielding/new_keeper.h"
#include "game/match/world.h"
#include "game/presentation/figure.h"

namespace game {
namespace {

constexpr Vec3 BOWLER_WAITING{-8, 0, -130};
constexpr Vec3 KEEPER_WAITING{0, 0, 135};

// The bowler wears the ordinary fielder's outfit; only the keeper has one of his own.
Ref<Fielder> AddFielder(Ref<Node> side, PlayerType kind) {
    const auto outfit = kind == PlayerType::WicketKeeper ? Figure::Outfit::Keeper : Figure::Outfit::Fielder;
    return Figure::Create(side, outfit)->node->Add<Fielder>(kind);
}

}  // namespace

void AddFieldingSide(MatchScene& scene) {
    const Ref<Node> side = scene.gameScene->AddChild("Fielding");
    scene.fielderController = side->Add<FielderController>();
    FielderController::Parts& parts = scene.fielderController->parts;

    // The bowler must go in first and the keeper last, as the code below finds them by front and
    // back.
    parts.fielders.push_back(AddFielder(side, PlayerType::Bowler));
    // The bowler is already counted, so the loop adds nine to reach ten and leaves the eleventh
    // place to the keeper.
    while (parts.fielders.size() < ELEVEN - 1)
        parts.fielders.push_back(AddFielder(side, PlayerType::Fielder));
    parts.fielders.push_back(AddFielder(side, PlayerType::WicketKeeper));
    parts.newKeeper = parts.fielders.back()->node->Add<NewKeeper>();

    // Only the bowler and the keeper get a starting place here.
    parts.fielders.front()->node->SetPosition(BOWLER_WAITING);
    parts.fielders.back()->node->SetPose(KEEPER_WAITING, {0, world::STRIKER_YAW, 0});
}

}  // namespace game
