// The field-setting panel of a player who bowls: its top view, the allowed settings, and dragging the men
// about under the ring's rules.
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/match/play/bowling/bowling_option_selector.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/bowler_camera.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/fielding_profile_camera.h"
#include "game/match/show/cameras/pan_zoom_camera.h"
#include "game/match/show/hud/fielder_marker.h"
#include "game/match/show/hud/fielding_profile_selector.h"
#include "support/match_test.h"

namespace game {
namespace {

// Opens the field panel in a super over that the user bowls, and drives it by pointer as a player
// would. Tests set the panel's limits directly where they need a rule to bite, then drag with
// Carry, read the notice while the marker is held, and finish with LetGo.
class FieldPanel : public support::MatchTest {
protected:
    FielderController& Side() const { return *scene.fielderController; }
    FieldingProfileSelector& Panel() const { return *scene.fieldingProfileSelector; }
    FieldingProfileCamera& TopView() const { return scene.cameraManager->GetFieldingProfileCamera(); }

    /// The computer has the bat, the player is asked for his first delivery, and opens the panel.
    void OpenThePanel() {
        BowlFirstInASuperOver();
        RunFor(2);
        ASSERT_TRUE(CanTap("option1"));
        Tap("openSelectorButton");
        // The drags work in screen coordinates taken through this camera, so it must stand still
        // before a marker is picked up.
        ASSERT_TRUE(RunUntil([&] { return !TopView().IsFlying(); }, 3));
    }

    Vec2 OnScreenAt(Vec3 point) const { return Vec2(TopView().GetCamera()->WorldToScreen(point)); }

    /// Picks the marker up and carries it over the ground to that point, still held.
    void Carry(const FielderMarker& marker, Vec3 to) {
        const Vec2 from = OnScreenAt(marker.MainMarker()->Position());
        // The pointer is moved onto the marker before the button goes down, so that the press
        // lands on it.
        Input::FeedPointerMove(from);
        Input::FeedPointerButton(true);
        RunFrame();
        const Vec2 end = OnScreenAt(to);
        // The way is covered in forty small steps, one a frame, as a real drag would be: frame 20
        // is halfway and frame 40 is the end point itself. The button stays down afterwards, so
        // the caller must call LetGo.
        for (int frame = 1; frame <= 40; ++frame) {
            Input::FeedPointerMove(Lerp(from, end, frame / 40.f));
            RunFrame();
        }
        RunFor(0.1f);
    }
    void LetGo() {
        Input::FeedPointerButton(false);
        RunFor(0.1f);
    }

    /// Of those spots, the one farthest from every man.
    Vec3 ClearSpot(std::initializer_list<Vec3> spots) const {
        // Room is the squared distance to the nearest man, measured on the ground with his height
        // set to 0. Squares are enough, since the values are only compared with each other. The
        // list of spots must not be empty.
        const auto room = [&](Vec3 spot) {
            float nearest = 1e9f;
            for (const Ref<Fielder>& fielder : Side().GetAllFielders())
                nearest = std::min(nearest, SqrDistance(WithY(fielder->node->Position(), 0), spot));
            return nearest;
        };
        return std::ranges::max(spots, {}, room);
    }

    FielderMarker& MarkerOf(bool inField) const {
        for (const Ref<FielderMarker>& marker : Panel().fielderMarkers) {
            if (marker->GetFielder()->IsInField() == inField) return *marker;
        }
        // A function that returns a reference cannot use ASSERT, so the failure is recorded and
        // the first marker is returned to let the test go on.
        ADD_FAILURE() << "no marker of that side of the ring";
        return *Panel().fielderMarkers.front();
    }
};

TEST_F(FieldPanel, OpenedAsSoonAsItMayBeItKeepsItsViewFromAbove) {
    BowlFirstInASuperOver();
    // Before the match's own late cut to the bowler's view.
    ASSERT_TRUE(RunUntil([&] { return CanTap("openSelectorButton"); }, 3));
    Tap("openSelectorButton");
    // Long enough for the match's own camera cut to fall due while the panel is open.
    RunFor(3);
    EXPECT_EQ(Camera::Main(), TopView().GetCamera());
    EXPECT_TRUE(TopView().GetPanZoomCamera().IsEnabled());
}

TEST_F(FieldPanel, OnANarrowScreenTheButtonLeavesEveryDeliveryOptionToTap) {
    const Vec2 window = Application::screenSize;
    Load({.format = GameData::SUPER_OVER});
    Application::FitScreenTo(Vec2(1024, 768));
    ASSERT_TRUE(RunUntil([&] { return CanTap("batsman0"); }));
    Match().PlayerChooseTeam(TeamRole::Bowling, MatchInnings::First, false);
    ASSERT_TRUE(AwaitNextBall());
    RunFor(2);
    EXPECT_TRUE(CanTap("openSelectorButton"));
    EXPECT_TRUE(CanTap("option0")) << "the field button covers the first delivery";
    EXPECT_TRUE(CanTap("option5"));
    // The screen size is shared by the whole program, so it is put back for the tests that follow.
    Application::FitScreenTo(window);
}

TEST_F(FieldPanel, StepsThroughTheAllowedSettingsFromAbove) {
    OpenThePanel();
    EXPECT_FALSE(OnScreen("option1")) << "the game's controls are hidden";
    const Camera& top = *TopView().GetCamera();
    EXPECT_EQ(scene.cameraManager->CurrentActiveCamera().Get(), &top);
    EXPECT_NEAR(top.node->Position().y, 1000, 0.4f);
    ASSERT_EQ(Panel().selectedProfileIndex, 0);
    EXPECT_FALSE(CanTap("leftButton")) << "the first setting has none before it";
    ASSERT_GT(Panel().totalSelectableProfiles, 1);

    // One man's place stands for the whole setting, so the first two settings must place the last
    // of the nine differently.
    const Vec3 before = Side().NineFielders().back()->node->Position();
    Tap("rightButton");
    EXPECT_EQ(Side().GetCurrentFieldingProfile(), Panel().fieldingProfiles[1]);
    EXPECT_NE(Side().NineFielders().back()->node->Position(), before) << "the men move at once";
    while (CanTap("rightButton")) Tap("rightButton");
    // The loop above ends when the right button can no longer be tapped, which has to happen on
    // the last setting and not before or after it.
    EXPECT_EQ(Panel().selectedProfileIndex, Panel().totalSelectableProfiles - 1);
    EXPECT_TRUE(CanTap("leftButton"));

    Tap("close");
    ASSERT_TRUE(RunUntil([&] { return !TopView().IsFlying(); }, 3));
    EXPECT_EQ(scene.cameraManager->CurrentActiveCamera().Get(),
              scene.cameraManager->GetBowlerCamera().GetCamera().Get());
    EXPECT_TRUE(CanTap("option1"));
    EXPECT_TRUE(CanTap("openSelectorButton"));
}

TEST_F(FieldPanel, ByHandTheMenMayGoOnlyWhereTheRulesAllow) {
    OpenThePanel();
    Tap("manual");
    EXPECT_FALSE(OnScreen("leftButton"));
    int shown = 0;
    for (const Ref<FielderMarker>& marker : Panel().fielderMarkers) shown += marker->IsActive();
    EXPECT_EQ(shown, FielderMarker::TOTAL_SELECTABLE_FIELDERS);

    // As many in the deep as the over asks for at the least: nobody more may come in.
    Panel().minOutField = Panel().TotalOutfielders();
    FielderMarker& deep = MarkerOf(false);
    const Vec3 deepPlace = deep.GetFielder()->node->Position();
    // The spots all lie inside the ring. The clearest is taken so that the notice comes from the
    // minimum in the deep and not from standing too close to another man.
    Carry(deep, ClearSpot({{120, 0, -60}, {-120, 0, -60}, {150, 0, 20}, {-150, 0, 20}, {100, 0, -150}}));
    EXPECT_EQ(Panel().NoticeText(),
              fmt::format("MINNIMUM {} FIELDERS SHOULD BE OUTSIDE THE RING", Panel().minOutField));
    LetGo();
    EXPECT_EQ(deep.GetFielder()->node->Position(), deepPlace) << "the drop was refused";

    FielderMarker& ring = MarkerOf(true);
    Carry(ring, ClearSpot({{700, 0, 0}, {-700, 0, 0}, {680, 0, 200}, {-680, 0, -200}}));
    EXPECT_EQ(Panel().NoticeText(), "YOU CANNOT PLACE FIELDER OUTSIDE THE BOUNDARY LINE");
    // There is no LetGo before this, so the same drag goes on and the notice has to clear while
    // the marker is still held.
    Carry(ring, world::FromStriker(150, 230));
    EXPECT_EQ(Panel().NoticeText(), "") << "back inside, the notice goes";
    LetGo();

    Carry(ring, Vec3(35, 0, 265));
    EXPECT_EQ(Panel().NoticeText(), "YOU CANNOT PLACE FIELDER IN THE RESTRICTED ZONE");
    LetGo();

    FielderMarker& other = *Panel().fielderMarkers.back();
    FielderMarker& mover = *Panel().fielderMarkers.front();
    Carry(mover, other.GetFielder()->node->Position());
    EXPECT_EQ(Panel().NoticeText(), "YOU CANNOT PLACE FIELDER TOO CLOSE TO ANOTHER FIELDER");
    LetGo();
    // Only the shared place is ruled out here; where the mover ends up is left open.
    EXPECT_NE(mover.GetFielder()->node->Position(), other.GetFielder()->node->Position());
}

TEST_F(FieldPanel, AManWhoCrossesTheRingIsCountedOnHisNewSideAfterReopening) {
    OpenThePanel();
    Tap("manual");
    // Raises the limit to all nine men, so that one more may leave the ring whatever the over
    // allows.
    Panel().maxOutField = 9;
    const int deepBefore = Panel().TotalOutfielders();
    FielderMarker& ring = MarkerOf(true);
    // The same angle is used for the direction and for the rope, so the spot lies at 92 percent of
    // the way to the boundary: outside the ring, yet still in play.
    const Vec3 deepSpot = world::FromStriker(105, 0.92f * world::RopeDistance(105));
    Carry(ring, deepSpot);
    LetGo();
    // A drop may snap to a listed position nearby, so the man is expected within the snap range
    // and not exactly on the spot.
    EXPECT_LT(SqrDistance(ring.GetFielder()->node->Position(), deepSpot), SNAP_SQR_RANGE);
    EXPECT_FALSE(ring.GetFielder()->IsInField());
    EXPECT_EQ(Panel().TotalOutfielders(), deepBefore + 1);

    Tap("close");
    ASSERT_TRUE(RunUntil([&] { return !TopView().IsFlying(); }, 3));
    const Vec3 placed = ring.GetFielder()->node->Position();
    // Runs the side's preparation for a ball, which must not send the men back to a stock setting.
    Side().Ready();
    EXPECT_EQ(ring.GetFielder()->node->Position(), placed) << "the men stay for the next ball";
    Tap("openSelectorButton");
    EXPECT_TRUE(Panel().IsManualSelection());
    int deep = 0;
    // Counts the deep men afresh from where they stand, to catch a panel that kept its figure from
    // before the crossing.
    for (const Ref<Fielder>& fielder : Side().NineFielders()) deep += !fielder->IsInField();
    EXPECT_EQ(Panel().TotalOutfielders(), deep);
}

TEST_F(FieldPanel, AsManyInTheDeepAsAllowedKeepsTheRestInTheRing) {
    OpenThePanel();
    Tap("manual");
    // Sets the limit to the number already out there, so a single further man breaks it.
    Panel().maxOutField = Panel().TotalOutfielders();
    FielderMarker& ring = MarkerOf(true);
    const Vec3 place = ring.GetFielder()->node->Position();
    const Vec3 deep = ClearSpot({{-300, 0, -420}, {300, 0, -420}, {-480, 0, 0}, {480, 0, 0}});
    Carry(ring, deep);
    // The player is told the limit from the other side: the movable men less those allowed in the
    // deep is the number who must stay in.
    EXPECT_EQ(Panel().NoticeText(),
              fmt::format("MINNIMUM {} FIELDERS SHOULD BE INSIDE THE RING",
                          FielderMarker::TOTAL_SELECTABLE_FIELDERS - Panel().maxOutField));
    // The warning colour is tested as less green than red, which leaves the exact shade free.
    EXPECT_EQ(ring.MarkerColor().g < ring.MarkerColor().r, true) << "red";
    LetGo();
    EXPECT_EQ(ring.GetFielder()->node->Position(), place);
    EXPECT_TRUE(ring.GetFielder()->IsInField());
}

TEST(SnapPositions, HoldEveryPlaceOfTheSettingsAndNoneInAZone) {
    const std::vector<FieldingPosition> places = SnapPositions();
    for (const FieldingPosition& place : places) {
        // Slip positions are the one kind allowed to lie in a restricted zone.
        EXPECT_FALSE(FieldingZones::IsRestricted(place.position) && place.fieldPos != FieldPosition::Slip)
            << place.angle;
    }
    const FieldingPosition at{FieldPosition::Infield, 90, {100, 0, 0}};
    const std::vector<FieldingPosition> one{at};
    // The snap limit is on the squared distance and is strict: 4999 still snaps and 5000 does not,
    // which is a little under 71 units.
    EXPECT_TRUE(NearestSnapPosition(one, at.position + Vec3(0, 0, std::sqrt(4999.f)), {}));
    EXPECT_FALSE(NearestSnapPosition(one, at.position + Vec3(0, 0, std::sqrt(5000.f)), {}));
    const std::vector<Vec3> held{at.position};
    // The distance is 0 here, so only the man already holding the place can be the reason for the
    // refusal.
    EXPECT_FALSE(NearestSnapPosition(one, at.position, held)) << "a place another man holds is not free";
}

}  // namespace
}  // namespace game
