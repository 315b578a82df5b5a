// Who wears what on the field: each side of a two-innings match its own team's kit, in both innings; the
// duel's batsmen the user's cards and its fielders the opponent's.
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cutscenes/dugout_manager.h"
#include "support/match_test.h"

namespace game {
namespace {

class SideKits : public support::MatchTest {
protected:
    static std::string Clothes(Node& figure) {
        return engine::FindMaterials(figure, "clothes").at(0)->texture->Name();
    }

    /// The kits worn at the wicket and in the field, each once.
    std::set<std::string> Batting() const {
        return {Clothes(*Striker().node), Clothes(*scene.battingController->GetNonStriker()->node)};
    }
    std::set<std::string> Fielding() const {
        std::set<std::string> kits;
        for (const Ref<Fielder>& fielder : scene.fielderController->GetAllFielders())
            kits.insert(Clothes(*fielder->node));
        return kits;
    }
};

TEST_F(SideKits, EachSideOfATwoInningsMatchWearsItsOwnKitInBothInnings) {
    Load({.format = GameData::ASIA_CUP, .overs = 1, .teamType = "ODI"});
    Batsmen()[1].battingStyle = "Left";
    ASSERT_TRUE(AwaitRelease());
    using Kits = std::set<std::string>;
    EXPECT_EQ(Batting(), (Kits{"costumes/odi/IND/gencostume_rh", "costumes/odi/IND/gencostume_lh"}))
        << "the user's side bats first";
    EXPECT_EQ(Fielding(), Kits{"costumes/odi/AUS/gencostume_rh"});

    ASSERT_TRUE(
        PlayConfirming([this] { return Match().GetCurrentInnings() == MatchInnings::Second; }, 240, true));
    ASSERT_TRUE(AwaitRelease());
    EXPECT_EQ(Batting(), Kits{"costumes/odi/AUS/gencostume_rh"});
    EXPECT_EQ(Fielding(), Kits{"costumes/odi/IND/gencostume_rh"}) << "the user's side fields in its own kit";

    // The bench that the cut scenes show is the batting side's, in its kit.
    scene.dugoutManager->ShowDugout(true, DugoutPlayers::Reaction::Watch);
    Kits bench;
    for (const Ref<Figure>& figure : scene.dugoutManager->node->GetAllInChildren<Figure>())
        bench.insert(Clothes(*figure->node));
    EXPECT_EQ(bench, Kits{"costumes/odi/AUS/gencostume_rh"});
}

TEST_F(SideKits, ATestSideWearsWhites) {
    Load({.format = GameData::TEST, .overs = 1, .teamType = "TEST"});
    ASSERT_TRUE(AwaitRelease());
    EXPECT_EQ(Batting(), std::set<std::string>{"costumes/test/IND/gencostume_rh"});
    EXPECT_EQ(Fielding(), std::set<std::string>{"costumes/test/AUS/gencostume_rh"});
}

TEST_F(SideKits, TheDuelDressesByTheCardsOfEachPlayer) {
    Load({});
    // As matchmaking leaves it, before the sides are dressed.
    Preferences::SetString(GameData::MP_OPPO_JERSEY, "MI");
    ASSERT_TRUE(AwaitRelease());
    const std::string jersey = Kit::OfUser().jersey;
    ASSERT_NE(jersey, "MI");
    EXPECT_EQ(Batting(), std::set<std::string>{"LiveJerseys/" + jersey + "/gencostume_rh"});
    EXPECT_EQ(Fielding(), std::set<std::string>{"LiveJerseys/MI/gencostume_rh"});
}

}  // namespace
}  // namespace game
