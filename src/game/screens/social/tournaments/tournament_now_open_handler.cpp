// The badge on the modes page, which throbs until the player has looked at the tournaments once.
#include "engine/host/preferences.h"
#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "game/screens/social/tournaments/tournaments_data_manager.h"

namespace game {
namespace {

class TournamentNowOpenHandler final : public Component {
    static constexpr float SWELL = 1.15f, SWELL_TIME = 0.45f;

    void OnEnable() override {
        StopTweens(node);
        node->SetLocalScale(Vec3(1));
        if (Preferences::GetInt(TournamentsDataManager::NEW_TO_TOURNAMENTS) != 0) return;
        TweenScale(node, Vec3(SWELL), {.time = SWELL_TIME, .ease = Ease::InOutSine, .loop = Loop::PingPong});
    }
};

}  // namespace

REGISTER_CONTROLLER(TournamentNowOpenHandler);

}  // namespace game
