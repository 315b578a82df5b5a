// What a street side's batsmen wear.
#include "engine/render/renderers.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "support/match_test.h"

namespace game {
namespace {

class Headgear : public support::MatchTest {
protected:
    /// Whether the striker, once in a cap, puts on a helmet when asked to.
    bool SwapsCapForHelmet() {
        Batsman& striker = Striker();
        const Ref<MeshRenderer> head = striker.node->Find<MeshRenderer>("parts/helmet");
        striker.WearCap();
        // The cap and the helmet are shown by the same renderer, so the mesh remembered here,
        // after WearCap and before WearHelmet, tells whether the second call replaced it.
        const MeshPtr cap = head->mesh;
        striker.WearHelmet();
        return head->mesh != cap;
    }
};

TEST_F(Headgear, AStreetSideKeepsItsCapsOnACareerMatch) {
    const struct {
        int format;
        std::string teamType;
        bool street;
    } CASES[] = {{GameData::MY_CAREER_MATCH, "STREET", true},
                 {GameData::MY_CAREER_MATCH, "ODI", false},
                 {GameData::QUICK_MATCH, "", false}};
    for (const auto& each : CASES) {
        Load({.format = each.format, .overs = 1, .teamType = each.teamType});
        // An assertion rather than an expectation, since the checks below need a striker at the
        // crease; a failure ends the test and skips the remaining cases.
        ASSERT_TRUE(AwaitNextBall()) << each.teamType;
        EXPECT_EQ(scene.battingController->IsStreetMatch(), each.street) << each.teamType;
        // A street side must keep the cap's mesh, so street true expects false here.
        EXPECT_EQ(SwapsCapForHelmet(), !each.street) << each.teamType;
    }
}

}  // namespace
}  // namespace game
