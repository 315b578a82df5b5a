/*
 * Builds the grounds and checks what stands in them, how they react to play and which venue name
 * they carry. One test walks the meshes of every ground, while others build a single stadium and
 * drive its boards, crowd, sun, mascot and rain through their public calls. Preferences that
 * affect the build are written before BuildStadium. The remaining tests set up small scenes of
 * their own for the emoji, the focus camera and the spectators, with positions chosen so that the
 * results can be worked out by hand.
 */
#include "base/log.h"
#include "engine/host/preferences.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/match/play/core/world.h"
#include "game/match/show/ambience/character_animation.h"
#include "game/match/show/ambience/firework.h"
#include "game/match/show/ambience/sprite_anim.h"
#include "game/match/show/ambience/stadium_manager.h"
#include "game/match/show/ambience/stadium_props.h"
#include "game/match/show/ambience/uv_scrolling_dynamic_adboard.h"
#include "game/match/show/cameras/bowler_focus_cam.h"
#include "game/match/show/hud/bowler_selector.h"
#include "game/match/show/scene/presentation_scenes.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"
#include "support/engine_test.h"

namespace game {
namespace {

class StadiumTest : public support::EngineTest {
protected:
    static Ref<Node> Scenery() { return FindNamed("stadium"); }
    // The first sprite under the board is the welcome picture. When it is inactive, the name comes
    // from the texture of the second child, so the order of the board's children matters here.
    static std::string LedPicture() {
        return Scenery()->Find("LedBoard1")->GetAllInChildren<SpriteRenderer>().at(0)->IsActive()
                   ? "welcome"
                   : Scenery()->Find("LedBoard1")->Child(1)->Get<SpriteRenderer>()->texture->Name();
    }
    // Takes the first crowd material, so it suits only a ground that has a crowd.
    static std::string CrowdPicture() { return FindMaterials(*Scenery(), "Crowd").at(0)->texture->Name(); }
    static float BoardRow() { return FindMaterials(*Scenery(), "Boards").at(0)->uvOffset.y; }
};

TEST_F(StadiumTest, NothingOfAnyGroundStandsInsideTheRopeOrBeforeTheBroadcastCamera) {
    for (int room = 0; room < std::ssize(GROUND_NAMES); ++room) {
        const Ground ground = BuildGround(room);
        for (const Ref<MeshRenderer>& part : ground.scenery->GetAllInChildren<MeshRenderer>()) {
            // Raised ground layers and the sky are left out, as they cover the field or surround
            // it by design.
            if (part->material.groundLayer > 0 || part->material.shading == Shading::Sky) continue;
            // Positions are compared as the mesh stores them, without the node's transform, so
            // this relies on scenery meshes being built in ground coordinates. A vertex is in the
            // way if it lies between the lens and the centre, within 60 sideways and 30 in height
            // of the lens, or if it is more than one unit inside the rope and below 200.
            const auto isInTheWay = [](const Vertex& vertex) {
                const Vec3 at = vertex.position;
                const float out = glm::length(Vec2(at.x, at.z));
                const Vec3 lens = world::BROADCAST_VIEW.position;
                const bool isInLensPath =
                    std::abs(at.x) < 60 && out < -lens.z && std::abs(at.y - lens.y) < 30;
                return isInLensPath || (out < world::ROPE_RADIUS - 1 && at.y < 200);
            };
            EXPECT_EQ(std::ranges::count_if(part->mesh->vertices, isInTheWay), 0)
                << GROUND_NAMES[room] << " " << part->material.name;
        }
    }
}

TEST_F(StadiumTest, ASixStirsTheWholeGroundAndItsResetCutsALaterBannerShort) {
    BuildStadium(5);
    const Ref<UVScrollingDynamicAdboard> boards = FindOfType<UVScrollingDynamicAdboard>();
    boards->SetValueFor6();
    RunFor(2);
    EXPECT_FLOAT_EQ(BoardRow(), 0.33f);
    EXPECT_EQ(LedPicture(), "grounds/led_six");
    EXPECT_TRUE(CrowdPicture().starts_with("grounds/dubai/cheering"));
    EXPECT_TRUE(FindOfType<Firework>());

    // The four comes two seconds after the six, while the six's reset is still pending.
    boards->SetValueFor4();
    RunFor(1);
    EXPECT_FLOAT_EQ(BoardRow(), -0.33f);
    EXPECT_EQ(LedPicture(), "grounds/led_four");

    // This is 4.7 seconds after the six but only 2.7 after the four. The six's reset has put
    // everything back, the four's banner included.
    RunFor(1.7f);
    EXPECT_FLOAT_EQ(BoardRow(), 0);
    EXPECT_EQ(LedPicture(), "welcome");
    EXPECT_TRUE(CrowdPicture().starts_with("grounds/dubai/watching"));
    EXPECT_FALSE(FindOfType<Firework>());
}

class BigScreens : public StadiumTest, public testing::WithParamInterface<int> {};

TEST_P(BigScreens, EachShowsAPictureWhateverTheFormat) {
    // The format has to be stored before the stadium is built, as the screens are checked straight
    // after the build.
    Preferences::SetInt(GameData::PREFS_MATCH_FORMAT, GetParam());
    BuildStadium(5);
    for (const char* screen : {"ScoreBoard1", "ScoreBoard2", "LedBoard1", "LedBoard2"}) {
        // Exactly one active sprite with a texture means that the screen is neither blank nor
        // showing two pictures over each other.
        const auto shown = std::ranges::count_if(
            Scenery()->Find(screen)->GetAllInChildren<SpriteRenderer>(),
            [](const Ref<SpriteRenderer>& picture) { return picture->IsActive() && picture->texture; });
        EXPECT_EQ(shown, 1) << screen;
    }
}

INSTANTIATE_TEST_SUITE_P(DuelAndOlderFormats, BigScreens,
                         testing::Values(GameData::QUICK_MATCH, GameData::MULTIPLAYER_SCORE, GameData::TEST,
                                         GameData::ODI_SERIES));

TEST_F(StadiumTest, TheHandTurnedBoardKeepsUpWithTheInnings) {
    BuildStadium(3);
    // The cells are looked up afresh on each call, so the result holds whether the board changes
    // its texts or replaces them.
    const auto cells = [] {
        std::vector<std::string> texts;
        for (const Ref<WorldText>& cell : FindNamed("OldScoreBoardFace")->GetAllInChildren<WorldText>())
            texts.push_back(cell->text);
        return texts;
    };
    EXPECT_EQ(cells(), (std::vector<std::string>{"0", "0", "0"}));
    const Ref<CharacterAnimation> stadium = FindOfType<CharacterAnimation>();
    // Eight balls are one over and two balls, shown as 1.2. Twelve balls are two full overs, shown
    // as 2 with no ball part.
    stadium->ShowInningsOnOldBoard(13, 1, 8);
    EXPECT_EQ(cells(), (std::vector<std::string>{"13", "1", "1.2"}));
    stadium->ShowInningsOnOldBoard(27, 2, 12);
    EXPECT_EQ(cells(), (std::vector<std::string>{"27", "2", "2"}));
}

TEST_F(StadiumTest, EachOverTurnsTheGroundAndSwapsTheSun) {
    BuildStadium(0);
    const Ref<Light> firstSun = FindOfType<Light>();
    BowlerSelector::OnRotateGroundCallBack();
    EXPECT_NEAR(Scenery()->Forward().z, -1, 1e-4f);
    // Only one light may be found at a time. The first sun must be put aside and not destroyed,
    // because the second turn has to bring back the very same light.
    ASSERT_EQ(FindAllOfType<Light>().size(), 1u);
    EXPECT_NE(FindOfType<Light>(), firstSun);

    BowlerSelector::OnRotateGroundCallBack();
    EXPECT_NEAR(Scenery()->Forward().z, 1, 1e-4f);
    EXPECT_EQ(FindOfType<Light>(), firstSun);
}

TEST_F(StadiumTest, TheMascotStaysEightRealSecondsFromTheFirstCall) {
    BuildStadium(1);
    // With the game clock stopped, only a timer that counts real time can take the mascot away.
    Time::SetScale(0);
    const Ref<CharacterAnimation> stadium = FindOfType<CharacterAnimation>();
    stadium->ShowKingKongAnim();
    RunFor(7.9f);
    // This second call comes at 7.9 seconds and must not restart the timer, as the mascot has to
    // be gone by 8.1.
    stadium->ShowKingKongAnim();
    EXPECT_TRUE(Camera::Main());
    RunFor(0.2f);
    EXPECT_FALSE(stadium->IsMascotShowing());
    // The main camera is there only while the mascot shows, so it has to go with him.
    EXPECT_FALSE(Camera::Main());
}

TEST_F(StadiumTest, AClubGroundHasNoCommentaryBoxAndNoCrowdToStir) {
    Preferences::SetString(GameData::PREFS_SELECTED_STADIUM, "13");
    BuildStadium(2);
    RunFor(1);
    const Ref<StadiumManager> stadium = FindOfType<StadiumManager>();
    EXPECT_FALSE(FindNamed("CommentaryBox"));
    EXPECT_FALSE(stadium->IsAudienceAnimEnabled());

    stadium->StartRain(0.5f);
    // The strength given to StartRain becomes the opacity of the streaks, and StopRain takes them
    // away without waiting for a frame.
    EXPECT_EQ(FindNamed("streaks")->Get<Image>()->color.a, 0.5f);
    stadium->StopRain();
    EXPECT_FALSE(FindNamed("streaks"));
}

TEST(Venue, OneNameForTheWholeMatchWhicheverGroundIsDrawn) {
    const struct {
        VenueFacts facts;
        const char* named;
    } CASES[] = {
        // The older road's quick match is a duel in the stadium it rented, not in the room last played.
        {{.isDuel = true, .duelStadium = "JAIPUR", .roomName = "Colombo", .storedStadium = "DUBAI"},
         "JAIPUR"},
        // A room's duel takes the room's name, whatever conditions its master drew.
        {{.isDuel = true, .roomName = "Colombo", .storedStadium = "JAIPUR", .groundTitle = "DUBAI"},
         "COLOMBO"},
        {{.isDuel = false, .duelStadium = "JAIPUR", .storedStadium = "BANGALORE", .groundTitle = "MUMBAI"},
         "BANGALORE"},
        {{.isDuel = true, .groundTitle = "DUBAI"}, "DUBAI"},
        {{.groundTitle = "CAPE TOWN"}, "CAPE TOWN"},
    };
    // In a duel the rented stadium comes first, then the room's name in capitals. Outside a duel
    // the rented name is ignored and the stored stadium is used. The title of the ground drawn
    // serves only when these are empty.
    for (const auto& each : CASES) EXPECT_EQ(ChooseVenue(each.facts), each.named) << each.named;
    EXPECT_EQ(GameData::StadiumTitle("6"), "COLOMBO") << "spelt right";
    EXPECT_EQ(GameData::StadiumTitle("4"), "JAIPUR");
    EXPECT_EQ(GameData::StadiumTitle("99"), "");
}

TEST_F(StadiumTest, TheWelcomeBoardNamesTheStadiumRentedOnAnyGround) {
    Preferences::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH);
    Preferences::SetString(GameData::PREFS_SELECTED_STADIUM, "4");
    Preferences::SetString(GameData::PREFS_DUEL_STADIUM, "JAIPUR");
    // The ground built is Dubai while the preferences name Jaipur, so a board lettered from the
    // ground itself would fail.
    BuildStadium(5);
    RunFor(1);
    EXPECT_EQ(VenueOfThisMatch(), "JAIPUR");
    for (const char* board : {"LedBoard1", "LedBoard2"}) {
        std::vector<std::string> lettered;
        for (const Ref<WorldText>& text : Scenery()->Find(board)->GetAllInChildren<WorldText>())
            lettered.push_back(text->text);
        // Comparing the whole list also catches a second lettering left on the same board.
        EXPECT_EQ(lettered, std::vector<std::string>{"JAIPUR"}) << board << " of the Dubai ground";
    }
}

TEST_F(StadiumTest, AnEmojiSwingsThroughItsFramesAndAnUnknownOneChangesNothing) {
    const Ref<Image> image = LoadLayout("match/rain")->Find<Image>("streaks");
    const Ref<SpriteAnim> emoji = image->node->Add<SpriteAnim>();
    emoji->SetSprites(3);
    std::string frames;
    // The small offset keeps the samples clear of the moment of the first picture.
    RunFor(0.05f);
    for (int tick = 0; tick < 8; ++tick, RunFor(0.215f)) frames += image->Picture()->Name().back();
    // The last character of a picture's name is its frame. The swing shows each end twice, 1 2 3
    // then 3 2 1, and then starts again with 1 2.
    EXPECT_EQ(frames, "12332112");

    emoji->SetSprites(99);
    RunFor(1);
    EXPECT_TRUE(image->Picture()->Name().starts_with("emojis/3/"));
}

TEST_F(StadiumTest, TheFocusCameraFollowsAManWhoIsCarriedRound) {
    const Ref<Node> turntable = Node::Create("turntable");
    const Ref<Node> bowler = turntable->AddChild("bowler", {0, 0, 100});
    const Ref<Node> lens = Node::Create("lens", {0, 20, -200});
    const Ref<Camera> camera = AddGroundCamera(*lens);
    turntable->Add<Rotate>();
    // The bowler's local position stays the same while the turntable carries him, so the camera
    // has to follow his world position.
    lens->Add<BowlerFocusCam>(camera, bowler);
    RunFor(0.9f);
    // A quarter turn takes him from z 100 to x 100.
    EXPECT_NEAR(bowler->Position().x, 100, 1);
    // A dot product above 0.999 means that the lens points within about 2.6 degrees of him.
    EXPECT_GT(glm::dot(lens->Forward(), glm::normalize(bowler->Position() - lens->Position())), 0.999f);
    EXPECT_NEAR(camera->fieldOfView, 27, 0.5);
}

TEST_F(StadiumTest, SpectatorsNeverShareAPlaceOnTheFloorOfTheirStandsBox) {
    const Ref<Node> stand = Node::Create("stand", {10, 0, 0});
    stand->Add<Trigger>(BoxShape{.size = {10, 5, 10}, .center = {5, 2.5f, 5}});
    stand->Add<AudienceController>([&] { return stand->AddChild("spectator"); }, 2);
    // The numbers are drawn in pairs of x and z. The first spectator takes (11, 1), the second
    // draws the same place and is refused, then gets (12, 3).
    Random().Script({11, 1, 11, 1, 12, 3});
    // A game that has booted writes information lines only as its settings say.
    base::SetLogEnabled(true);
    testing::internal::CaptureStderr();
    RunFrame();
    const std::string logged = testing::internal::GetCapturedStderr();
    // The second child is read next, so a wrong count has to stop the test here.
    ASSERT_EQ(stand->ChildCount(), 2);
    EXPECT_EQ(stand->Child(1)->Position(), Vec3(12, 0, 3));
    // The line gives the box's centre, maximum and minimum in world space. The stand is at x 10
    // and the box centre at 5, so the centre is 15, and half the size of 10 either way gives 20
    // and 10.
    EXPECT_NE(logged.find("(15.0, 2.5, 5.0)::(20.0, 5.0, 10.0)::(10.0, 0.0, 0.0)\n"), std::string::npos)
        << logged;
}

TEST_F(StadiumTest, AnObjectsBoundsStartAtItsPlaceAndTakeInEveryMeshBelowIt) {
    const Ref<Node> stand = Node::Create("stand", {100, 0, 100});
    EXPECT_EQ(AudienceController::GetMaxBounds(*stand).Size(), Vec3(0)) << "nothing drawn: an empty box";
    const auto mesh = std::make_shared<Mesh>(
        Mesh{.vertices = {{.position = {-1, 0, -1}}, {.position = {1, 2, 1}}}, .indices = {}});
    stand->AddChild("roof", {0, 30, 0})->Add<MeshRenderer>(mesh, Material{});
    const Ref<Node> tier = stand->AddChild("tier", {20, 10, 0});
    tier->SetLocalScale(Vec3(10));
    tier->Add<MeshRenderer>(mesh, Material{});
    // The roof spans x 99 to 101 and y 30 to 32. The tier, ten times larger around (120, 10, 100),
    // spans x 110 to 130, y 10 to 30 and z 90 to 110. The lowest y of 0 comes from the stand
    // itself.
    const Bounds box = AudienceController::GetMaxBounds(*stand);
    EXPECT_EQ(box.min, Vec3(99, 0, 90)) << "the stand's own place is inside, below both";
    EXPECT_EQ(box.max, Vec3(130, 32, 110));
}

}  // namespace
}  // namespace game
