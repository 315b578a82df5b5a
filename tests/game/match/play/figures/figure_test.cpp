/*
 * Plays the figure's clips frame by frame and looks at the bones in between, to check that hands,
 * bat, feet and release points stay within set limits. It also dresses figures and reads back
 * texture names, mesh vertices and painted pixels, to check which kit, hair and lettering they end
 * up with. The fixture gives each test a new batsman and his animator. Within a test one figure
 * often serves many clips or kits in turn, so event handlers, hand and team type left by one step
 * are still there for the next.
 */
#include "game/match/play/figures/figure.h"

#include <pugixml.hpp>

#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/host/resources.h"
#include "engine/render/model.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "game/match/play/core/world.h"
#include "game/match/play/figures/jersey_namer.h"
#include "game/records/data/game_data.h"
#include "support/engine_test.h"

using namespace game;

namespace {

// Both lengths run along the bat bone's own y axis from its origin, the middle of the handle: the
// handle reaches 1.3 either way, and the blade's end lies 7.2 below.
constexpr float HALF_HANDLE = 1.3f;
constexpr float BLADE_LENGTH = 7.2f;

// The animator is taken from the figure, so the figure must stay declared before it: members are
// initialised in the order of their declaration.
class FigureTest : public support::EngineTest {
protected:
    // A prefix that matches no clip adds nothing and raises no error, so a loop over the result
    // could pass without checking anything. The counts asserted for shots and deliveries guard
    // against that.
    static std::vector<std::string> ClipsStartingWith(std::initializer_list<std::string_view> starts) {
        std::vector<std::string> names;
        for (const auto& [name, clip] : ClipSet::Load("figures/body").clips) {
            if (std::ranges::any_of(starts, [&](auto start) { return name.starts_with(start); }))
                names.push_back(name);
        }
        return names;
    }
    static std::vector<std::string> Shots() { return ClipsStartingWith({"Stroke_", "Loft_"}); }

    /// Calls `look` on every frame of the clip.
    void PlayThrough(const std::string& clip, const std::function<void()>& look) {
        animator->Play(clip, 0);
        // The loop stops a frame short, so that no look falls after the clip has ended. A clip of
        // 1 s with frames of 0.25 s is looked at for times 0, 0.25 and 0.5.
        for (float time = 0; time < animator->ClipLength(clip) - frameTime; time += frameTime) {
            look();
            RunFrame();
        }
    }

    /// From the bat's axis, between the top of the handle and that far below its middle.
    float DistanceFromBat(Vec3 point, float bottom) const {
        // In the bat's space the axis is a plain vertical segment, and clamping y gives its
        // nearest point. With a bottom of -1.3, a point at (0, 3, 0) is measured from (0, 1.3, 0)
        // and is 1.7 away.
        const Vec3 local = figure->Bone("bat")->InverseTransformPoint(point);
        return glm::distance(local, AXIS_UP * std::clamp(local.y, bottom, HALF_HANDLE));
    }
    float FurthestHandFromHandle() const {
        // The worse hand counts, and the segment ends with the handle, so a hand that has slid
        // down onto the blade shows up as distance.
        return std::max(DistanceFromBat(figure->LeftHand()->Position(), -HALF_HANDLE),
                        DistanceFromBat(figure->RightHand()->Position(), -HALF_HANDLE));
    }

    const Material& MaterialNamed(std::string_view name) const {
        return *FindMaterials(*figure->node, name).at(0);
    }

    Ref<Figure> figure = Figure::Create(nullptr, Figure::Outfit::Batsman);
    Ref<Animator> animator = figure->animator;
};

TEST_F(FigureTest, InEveryShotTheHandsHoldTheHandleAndTheBatClearsGroundAndBody) {
    ASSERT_EQ(Shots().size(), 53);
    for (const std::string& shot : Shots()) {
        float slip = 0, lowest = 100, clearance = 100;
        PlayThrough(shot, [&] {
            slip = std::max(slip, FurthestHandFromHandle());
            lowest = std::min(lowest, figure->BatTip().y);
            for (const char* bone : {"head", "chest", "spine"}) {
                // One unit along the bone's own up axis, which puts the point past the joint and
                // into the body part. It is measured against handle and blade together.
                const Vec3 core = figure->Bone(bone)->TransformPoint(AXIS_UP);
                clearance = std::min(clearance, DistanceFromBat(core, -BLADE_LENGTH));
            }
        });
        EXPECT_LT(slip, 0.25f) << shot;
        EXPECT_GT(lowest, -0.2f) << shot;
        EXPECT_GT(clearance, 1.3f) << shot;
    }
}

TEST_F(FigureTest, NoLimbFlipsOverInAnyClip) {
    constexpr float FASTEST_DEGREES_PER_SECOND = 3500;
    for (const auto& [name, clip] : ClipSet::Load("figures/body").clips) {
        for (const AnimationTrack& track : clip->tracks) {
            for (size_t i = 1; i < track.rotations.size(); ++i) {
                const auto &from = track.rotations[i - 1], &to = track.rotations[i];
                // The dot product of two unit quaternions is the cosine of half the turn, hence
                // the doubling: 0.7071 gives 45 degrees, so a turn of 90. A quaternion and its
                // negative are the same rotation, so the sign is dropped. The clamp keeps a
                // product rounded just above 1 from making acos return NaN.
                const float turn = 2 * std::acos(Clamp01(std::abs(glm::dot(from.value, to.value))));
                // A turn of 90 degrees between keys 0.1 s apart is 900 degrees per second. Two
                // keys at the same time fail as well, since the division then gives infinity or
                // NaN, and neither is less than the limit.
                EXPECT_LT(glm::degrees(turn) / (to.time - from.time), FASTEST_DEGREES_PER_SECOND)
                    << name << " " << track.node << " at " << to.time;
            }
        }
    }
}

TEST_F(FigureTest, NoFootSinksOrSlidesInAShotOrADelivery) {
    constexpr float ON_THE_GROUND = 0.04f;
    for (const std::string& clip : ClipsStartingWith({"Stroke_", "Loft_", "g_bwl_", "stance_"})) {
        for (const char* name : {"toe_l", "toe_r"}) {
            const Ref<Node> toe = figure->Bone(name);
            std::optional<Vec3> planted;
            float lowest = 100, slide = 0;
            PlayThrough(clip, [&] {
                const Vec3 now = toe->Position();
                lowest = std::min(lowest, now.y);
                // Remembers where the toe came down for as long as it stays down, and forgets it
                // once it lifts. The slide is thus measured from the first contact, so a slow
                // creep adds up: a toe seen at x = 0, 0.1 and 0.2 has slid 0.2.
                planted = now.y < ON_THE_GROUND ? std::optional(planted.value_or(now)) : std::nullopt;
                if (planted) slide = std::max(slide, glm::distance(now, *planted));
            });
            // Checked both ways: the toe may not go through the ground, nor may it stay in the air
            // for the whole clip.
            EXPECT_NEAR(lowest, 0, 0.1f) << clip << " " << name;
            EXPECT_LT(slide, 0.3f) << clip << " " << name;
        }
    }
}

TEST_F(FigureTest, TheTimingTableAgreesWithEveryShotsOneEvent) {
    pugi::xml_document table;
    ASSERT_TRUE(table.load_string(Resources::LoadText("batting_animations").value_or("").c_str()));
    std::map<std::string, float> rows;
    for (const pugi::xml_node shot : table.child("batting_shot_animations").child("shots")) {
        // `emplace` reports false for a name already in the map, so a shot listed twice in the
        // table fails here.
        EXPECT_TRUE(
            rows.emplace(shot.child_value("animation_name"), shot.child("shot_frame_time").text().as_float())
                .second);
    }

    std::map<std::string, float> heard;
    animator->onEvent.Add(figure.Get(), [&](const AnimationEvent& event) {
        // The event's argument names its shot. A second event for the same shot finds the name
        // taken and fails.
        EXPECT_TRUE(heard.emplace(event.argument, animator->ClipTime()).second);
        EXPECT_LT(glm::distance(figure->BatHitPoint(), Figure::StrikeOf(event.argument).point), 0.4f)
            << event.argument;
    });
    for (const std::string& shot : Shots()) PlayThrough(shot, [] {});
    // The maps must match entry by entry, with times compared exactly. A shot without an event, a
    // row without a shot and a time that is slightly off all fail.
    EXPECT_EQ(heard, rows);
}

TEST_F(FigureTest, TheBallLeavesFromAStraightArmOverhead) {
    const std::vector<std::string> deliveries = ClipsStartingWith({"g_bwl_"});
    ASSERT_EQ(deliveries.size(), 16);
    for (const std::string& delivery : deliveries) {
        SCOPED_TRACE(delivery);
        const ClipMoment release = Figure::ReleaseOf(delivery);
        const Ref<Node> hand = delivery.starts_with("g_bwl_right") ? figure->RightHand() : figure->LeftHand();
        std::vector<std::string> events;
        // The handler of the last round holds references to that round's `hand`, `events` and
        // `release`, which are gone by now. It has to be removed before the animator runs again.
        animator->onEvent.Clear();
        animator->onEvent.Add(figure.Get(), [&](const AnimationEvent& event) {
            events.push_back(event.name);
            if (event.name != Figure::RELEASE_EVENT) return;
            EXPECT_LT(glm::distance(hand->Position(), release.point), 0.3f);
        });
        // The last delivery carried the figure forward. At the origin and not turned, his own
        // space and the world's agree, so the hand's world position can be compared with the
        // release point directly.
        figure->node->SetPosition(Vec3(0));
        animator->Play(delivery);
        // The delivery counts as over once the animator has gone on to another clip by itself.
        ASSERT_TRUE(RunUntil([&] { return animator->CurrentClip() != delivery; }, 10));

        EXPECT_EQ(events, (std::vector<std::string>{Figure::RELEASE_EVENT, "MoveCharacterToTargetPoint"}));
        EXPECT_GE(release.time, 1.5f);
        EXPECT_NEAR(release.point.y, 20.5f, 1.5f);
        // He pulls up beyond the crease, on the side away from the stumps.
        const Vec3 runOn = figure->node->Position() - release.point;
        EXPECT_GT(runOn.z, 0);
        // Comparing the two conditions for equality tests both directions: deliveries with these
        // endings must finish at negative x, and the others must not.
        EXPECT_EQ(runOn.x < 0, delivery.ends_with("_left") || delivery.ends_with("_left_v1"));
    }
}

// A fair ball keeps the back of the front foot behind the crease; a no-ball, whose run-up starts further on,
// lands all of it over. The ankle stands for the heel.
TEST_F(FigureTest, TheFrontFootLandsJustBehindTheCreaseAndANoBallsOverIt) {
    constexpr float RELEASE_Z = -88;
    for (const std::string& delivery : ClipsStartingWith({"g_bwl_"})) {
        const bool isSpin = delivery.find("spin") != std::string::npos;
        const float overstep = isSpin ? 10.5f : 5.75f;
        // Places the figure so that the ball leaves at RELEASE_Z whatever the clip's own run-up:
        // with a release point at z = 20 he starts at -108, and 20 further on is -88.
        figure->node->SetPosition({0, 0, RELEASE_Z - Figure::ReleaseOf(delivery).point.z});
        std::optional<float> front;
        animator->onEvent.Clear();
        animator->onEvent.Add(figure.Get(), [&](const AnimationEvent& event) {
            if (event.name != Figure::RELEASE_EVENT) return;
            // The bowler moves towards greater z, so the foot with the greater z is the front one.
            // Setting `front` also ends the wait below.
            front = std::max(figure->Bone("foot_l")->Position().z, figure->Bone("foot_r")->Position().z);
        });
        animator->Play(delivery);
        ASSERT_TRUE(RunUntil([&] { return front.has_value(); }, 10)) << delivery;
        // Together the two checks leave a window behind the crease as deep as `overstep`: the
        // ankle must be short of the line, yet near enough that the longer stride of a no-ball
        // takes it over.
        EXPECT_LT(*front, -world::CREASE_Z) << delivery;
        EXPECT_GT(*front + overstep, -world::CREASE_Z) << delivery;
    }
}

TEST_F(FigureTest, ReachingPutsTheBatOnTheBallForEitherHandAndLastsOneShot) {
    const Vec3 OFFSETS[] = {{5, 0, -2}, {-5, 1, 1}, {2, -2, 0}, {0, 3, -2}};
    figure->node->SetPose({0, 0, 88}, {0, 180, 0});
    Vec3 ball;
    // `ball` is captured by reference, so each event is checked against whatever the loop below
    // has set last.
    animator->onEvent.Add(figure.Get(), [&](const AnimationEvent& event) {
        EXPECT_LT(glm::distance(figure->BatHitPoint(), ball), 1) << event.argument;
        EXPECT_LT(FurthestHandFromHandle(), 0.3f) << event.argument;
    });
    for (int i = 0; const std::string& shot : Shots()) {
        // `i` is raised before its first use, so shots 3, 6, 9 and so on are left-handed and the
        // first shot takes OFFSETS[1]. As 3 and 4 share no factor, both hands meet each of the
        // four offsets.
        figure->SetLeftHanded(++i % 3 == 0);
        // The figure stands at z = 88 and is turned half round, so strike points, which are in his
        // own space, have to be taken into the world before use.
        const Vec3 keyed = figure->node->TransformPoint(Figure::StrikeOf(shot).point);
        ball = figure->node->TransformPoint(Figure::StrikeOf(shot).point + OFFSETS[i % std::size(OFFSETS)]);
        ball.y = std::max(ball.y, 1.5f);
        figure->ReachFor(ball);
        // ReachFor is called once for two plays. The first must meet the moved ball. For the
        // second `ball` is back at the keyed point, so a reach that outlasted its shot would miss
        // it.
        for (int attempt = 0; attempt < 2; ++attempt, ball = keyed) {
            animator->Play(shot);
            RunFor(0.5f);
            animator->Play("stance_1");
        }
    }
}

TEST_F(FigureTest, IdsThatAreNotKnownGetTheDefaultKit) {
    figure->Dress({"MI", "RED DEVIL", "KVR_Armor"}, {});
    figure->SetLeftHanded(true);
    EXPECT_EQ(MaterialNamed("clothes").texture->Name(), "LiveJerseys/MI/gencostume_lh");
    EXPECT_EQ(MaterialNamed("willow").texture->Name(), "NewBats/RED DEVIL");
    figure->SetTeamType("TEST");
    // He is still left-handed here. For this team type the right-hander's picture serves both
    // hands, and the shape is turned instead, as the shirt-front test below checks.
    EXPECT_EQ(MaterialNamed("clothes").texture->Name(), "LiveJerseys/MI/gencostume_rh") << "in whites";
    figure->SetTeamType("ODI");
    EXPECT_EQ(MaterialNamed("clothes").texture->Name(), "LiveJerseys/MI/gencostume_lh");
    figure->WearBat("../UI/Logo");
    EXPECT_EQ(MaterialNamed("willow").texture->Name(), "NewBats/ROOKIE");

    figure->Dress({"../UI", "../UI/Logo", "?"}, {"?", "?", "?", "?", ""});
    EXPECT_EQ(MaterialNamed("pads").texture->Name(), "LiveJerseys/default/legpad");
    EXPECT_EQ(MaterialNamed("willow").texture->Name(), "NewBats/ROOKIE");
}

TEST_F(FigureTest, TheOpponentNeverTakesTheFieldInTheUsersKit) {
    const struct {
        std::string opponent, user;
        bool keeps;
    } CASES[] = {
        {"MSC", "CTB", true},
        {"CTB", "CTB", false},
        // Neither known, so both would be plain.
        {"", "", false},
        {"../UI", "", false},
        {"MI", "", true},
    };
    for (const auto& c : CASES) {
        const std::string worn = JerseyApartFrom(c.opponent, c.user);
        // Compared as worn, not as given: two different unknown ids would both come out as the
        // default jersey, and the sides would look the same.
        EXPECT_NE(WornJersey(worn), WornJersey(c.user)) << c.opponent << " against " << c.user;
        if (c.keeps) EXPECT_EQ(worn, c.opponent);
        // Whatever it is, there is a kit for it.
        figure->Dress({worn}, {});
        EXPECT_EQ(MaterialNamed("clothes").texture->Name(),
                  "LiveJerseys/" + WornJersey(worn) + "/gencostume_rh");
    }
    // Stores the user's own jersey as the opponent's, the one case that is sure to clash, and
    // checks that the kits built from the preferences still differ.
    Preferences::SetString(GameData::MP_OPPO_JERSEY, Kit::OfUser().jersey);
    EXPECT_NE(WornJersey(Kit::OfOpponent().jersey), WornJersey(Kit::OfUser().jersey));
}

TEST_F(FigureTest, ASideOfTheTeamListsWearsItsOwnKitForItsTypeAndHand) {
    const struct {
        std::string type, team;
        bool leftHanded;
        std::string clothes, pads;
    } CASES[] = {
        {"ODI", "IND", false, "costumes/odi/IND/gencostume_rh", "costumes/odi/IND/batkeeper_props"},
        {"ODI", "AUS", true, "costumes/odi/AUS/gencostume_lh", "costumes/odi/AUS/batkeeper_props"},
        {"TEST", "IND", true, "costumes/test/IND/gencostume_rh", "costumes/test/IND/batkeeper_props"},
        // A side without a kit of its own keeps the jersey; an id is never a path.
        {"ODI", "NOBODY", false, "LiveJerseys/default/gencostume_rh", "LiveJerseys/default/legpad"},
        {"ODI", "../odi/IND", false, "LiveJerseys/default/gencostume_rh", "LiveJerseys/default/legpad"},
    };
    for (const auto& c : CASES) {
        // One figure goes through all rows, so the rows for unknown teams also show that nothing
        // of the kit worn before them is left.
        figure->SetLeftHanded(c.leftHanded);
        figure->SetTeamType(c.type);
        figure->Dress({.team = c.team}, {});
        EXPECT_EQ(MaterialNamed("clothes").texture->Name(), c.clothes) << c.type << " " << c.team;
        EXPECT_EQ(MaterialNamed("pads").texture->Name(), c.pads) << c.type << " " << c.team;
    }
    // Turning round keeps the side's kit.
    figure->SetTeamType("ODI");
    figure->Dress({.team = "IND"}, {});
    figure->SetLeftHanded(true);
    EXPECT_EQ(MaterialNamed("clothes").texture->Name(), "costumes/odi/IND/gencostume_lh");
}

TEST_F(FigureTest, ALeftHandersShirtFrontReadsAsARightHandersWhateverTheCut) {
    // He is the right-hander in a mirror, so at each point of him the picture must be the right-hander's
    // at the mirrored point. A left-handed cut carries the mirror in its picture and keeps the shape.
    const Ref<Figure> right = Figure::Create(nullptr, Figure::Outfit::Batsman);
    const auto clothes = [](const Ref<Figure>& someone) {
        for (const Ref<MeshRenderer>& part : someone->node->GetAllInChildren<MeshRenderer>())
            if (part->material.name == "clothes") return part;
        return Ref<MeshRenderer>();
    };
    // How many of the shirt's points show the right-hander's picture at the mirrored point, of how many.
    const auto matching = [&] {
        const auto& mine = clothes(figure)->mesh->vertices;
        const auto& his = clothes(right)->mesh->vertices;
        int same = 0, shirt = 0;
        for (const Vertex& vertex : mine) {
            // The part of the picture that holds the shirt front: v up to 0.45 and u from 0.3 to
            // 0.7. Points outside it are not counted in either number.
            if (vertex.uv.y > 0.45f || vertex.uv.x < 0.3f || vertex.uv.x > 0.7f) continue;
            const Vec3 mirrored = vertex.position * Vec3(-1, 1, 1);
            // The two meshes need not list their points in the same order, so the twin is found by
            // position, as the nearest point to the mirrored one.
            const auto twin = std::ranges::min_element(
                his, {}, [&](const Vertex& v) { return glm::distance(v.position, mirrored); });
            ++shirt;
            same += glm::distance(twin->uv, vertex.uv) < 1e-3f;
        }
        return std::pair(same, shirt);
    };
    const struct {
        const char* type;
        bool leftHanded;
        bool turned;
    } CASES[] = {
        {"TEST", true, true},
        {"STREET", true, true},
        {"ODI", true, false},
        {"TEST", false, false},
    };
    for (const auto& [type, leftHanded, turned] : CASES) {
        for (const Ref<Figure>& someone : {figure, right}) {
            someone->SetTeamType(type);
            someone->Dress({.team = "IND"}, {});
        }
        figure->SetLeftHanded(leftHanded);
        const auto [same, shirt] = matching();
        // Without this, a window that caught no points would make the comparison below 0 against 0
        // and pass.
        ASSERT_GT(shirt, 20);
        if (turned) {
            EXPECT_EQ(same, shirt) << type << " " << leftHanded;
        } else {
            // Compares the mesh pointers, not their contents: where nothing is turned, both
            // figures must share one mesh, with no copy made.
            EXPECT_EQ(clothes(figure)->mesh, clothes(right)->mesh) << type << " " << leftHanded;
        }
    }
    // His own costume put on over the side's, as a cut scene does, turns it too; back to the right hand,
    // plain.
    figure->SetTeamType("TEST");
    figure->SetLeftHanded(true);
    ASSERT_TRUE(figure->WearCostume("costumes/test/AUS/gencostume_rh"));
    EXPECT_EQ(matching().first, matching().second);
    ASSERT_TRUE(figure->WearCostume("costumes/odi/AUS/gencostume_lh"));
    EXPECT_EQ(clothes(figure)->mesh, clothes(right)->mesh);
    figure->SetLeftHanded(false);
    EXPECT_EQ(clothes(figure)->mesh, clothes(right)->mesh);
}

TEST_F(FigureTest, UnderACapOrAHatOnlyTheHairAtTheNapeShows) {
    const auto vertices = [](const Ref<Figure>& someone) {
        for (const Ref<MeshRenderer>& part : someone->node->GetAllInChildren<MeshRenderer>())
            if (part->material.name == "skin") return part->mesh->vertices.size();
        return size_t(0);
    };
    const Looks spiky{.skinTone = "asian", .hairStyle = "spike_normal", .hairColour = "black"};
    // A style that nobody has leaves the head bare.
    const Ref<Figure> bald = Figure::Create(nullptr, Figure::Outfit::Fielder);
    bald->Dress({}, {.hairStyle = "shaven"});
    // Whoever is dressed without looks of his own wears the common short cut.
    const Ref<Figure> plain = Figure::Create(nullptr, Figure::Outfit::Fielder);
    plain->Dress({}, {});
    EXPECT_GT(vertices(plain), vertices(bald));
    const Ref<Figure> fielder = Figure::Create(nullptr, Figure::Outfit::Fielder);
    fielder->Dress({}, spiky);
    const std::shared_ptr<const Model> rack = Model::Load("figures/headwear");
    const auto napePart =
        std::ranges::find(rack->parts, "hair_nape", [](auto& p) { return p.material.name; });
    ASSERT_NE(napePart, rack->parts.end());
    const size_t nape = napePart->mesh->vertices.size();
    // If the bald figure had 500 vertices and this one 800, the whole hair would be 300. Under a
    // cap the same difference must shrink to the size of the nape part alone.
    const size_t whole = vertices(fielder) - vertices(bald);
    EXPECT_GT(whole, nape);

    ASSERT_TRUE(fielder->AddAccessory("cap"));
    fielder->CoverHair(true);
    EXPECT_EQ(vertices(fielder) - vertices(bald), nape);
    fielder->WearLooks(spiky);
    EXPECT_EQ(vertices(fielder) - vertices(bald), nape) << "new looks stay under the cap";
    fielder->CoverHair(false);
    EXPECT_EQ(vertices(fielder) - vertices(bald), whole);
}

TEST_F(FigureTest, LetteringIsCentredInItsBandsAndNeverOverruns) {
    // The box round all that is painted, in the square that the back's patches are mapped on, with rows
    // counted from the bottom: the namer's mapping puts each row of the picture there.
    figure->SetNameAndNumber("Varma", 7);
    const Material& patch = MaterialNamed("lettering");
    const auto inked = [&](std::string_view number, std::string_view name) {
        const TexturePtr texture = JerseyNamingManager::UpdateJerseyNameTexture(number, name);
        const Bitmap& bitmap = texture->Pixels();
        EXPECT_EQ(bitmap.width, 1024);
        // Starts inside out, so the first painted pixel sets both corners. If nothing is painted,
        // the maximum stays at -1, which the check for unprintable text relies on.
        Rect box{Vec2(1024), Vec2(-1)};
        for (int pixel = 0; pixel < bitmap.width * bitmap.height; ++pixel) {
            // Four bytes a pixel, with the fourth as alpha: a pixel that is fully transparent
            // counts as unpainted.
            if (bitmap.pixels[pixel * 4 + 3] == 0) continue;
            const float v = (float(pixel / bitmap.width) + 0.5f) / float(bitmap.height);
            // Undoes the material's mapping, taking the middle of a bitmap row back to a row of
            // the 1024 square. A result of 256 from the top becomes 1023 - 256 = 767 from the
            // bottom.
            const float rowFromTop = (v - patch.uvOffset.y) / patch.uvScale.y * 1024;
            const Vec2 at(pixel % bitmap.width, 1023 - std::floor(rowFromTop));
            box = {glm::min(box.min, at), glm::max(box.max, at)};
        }
        return box;
    };
    // The ink must lie inside the band and also be wider than half of it, so lettering that is far
    // too small fails too. For the 7, the band is 598 - 426 = 172 wide, so the ink must be wider
    // than 86.
    const auto fills = [](Rect ink, Rect band) {
        return band.Contains(ink.min) && band.Contains(ink.max) && ink.Size().x > band.Size().x / 2;
    };
    EXPECT_TRUE(fills(inked("7", ""), {{426, 301}, {598, 560}}));
    EXPECT_TRUE(fills(inked("", "AB"), {{476, 601}, {548, 651}}));
    EXPECT_TRUE(fills(inked("1234567", std::string(40, 'W')), {{0, 301}, {1024, 651}}));
    // A letter as the number, and a space, a digit and an accented letter as the name, must all
    // leave the texture blank.
    EXPECT_EQ(inked("x", " 9\xC3\xA9").max, Vec2(-1));

    EXPECT_GT(MaterialNamed("lettering").uvScale.x, 0);
    figure->SetLeftHanded(true);
    // A left-hander is the right-hander mirrored, which would turn his lettering back to front.
    // The negative scale mirrors the picture once more, so it reads the right way.
    EXPECT_LT(MaterialNamed("lettering").uvScale.x, 0);
}

}  // namespace
