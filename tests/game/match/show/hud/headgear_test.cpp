// What the batsmen wear on their heads: the computer dresses his striker for the bowler, and a street side
// bats in what it came out in.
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
        ASSERT_TRUE(AwaitNextBall()) << each.teamType;
        EXPECT_EQ(scene.battingController->IsStreetMatch(), each.street) << each.teamType;
        EXPECT_EQ(SwapsCapForHelmet(), !each.street) << each.teamType;
    }
}

/// Each ball the computer's striker changes into what the bowler calls for; the user's batsmen are left
/// alone.
TEST_F(Headgear, TheComputersStrikerDressesForTheBowlerBeforeEveryBall) {
    for (const bool computerBats : {true, false}) {
        if (computerBats) {
            BowlFirstInASuperOver();
        } else {
            Load({});
            ASSERT_TRUE(AwaitNextBall());
        }
        BattingController& batting = *scene.battingController;
        Batsman& striker = *batting.GetBatsman(StumpLocation::Upper);
        const Ref<MeshRenderer> head = striker.node->Find<MeshRenderer>("parts/helmet");
        void (Batsman::* const called)() = !batting.IsSpinBowling()         ? &Batsman::WearHelmet
                                           : striker.GetProfile().isCaptain ? &Batsman::WearHat
                                                                            : &Batsman::WearCap;
        (striker.*called)();
        const MeshPtr wanted = head->mesh;
        // Something else on his head, which the next ball's dressing takes off.
        if (called == &Batsman::WearCap) {
            striker.WearHat();
        } else {
            striker.WearCap();
        }
        const MeshPtr other = head->mesh;
        ASSERT_NE(other, wanted);
        batting.Ready();
        EXPECT_EQ(head->mesh, computerBats ? wanted : other) << computerBats;
    }
}

}  // namespace
}  // namespace game
