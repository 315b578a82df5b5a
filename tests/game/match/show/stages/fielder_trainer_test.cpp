// The fielders' stunt table and the trainer that measures it.
#include "game/match/show/stages/fielder_trainer.h"
#include "engine/render/renderers.h"
#include "engine/scene/scenes.h"
#include "game/match/play/fielding/fielder_stunt_animations_xml.h"
#include "game/records/scene_names.h"
#include "support/ui_test.h"

namespace game {
namespace {

using FielderStuntAnimationsXML::AnimationDetails;

// Runs the trainer's scene on the plain UI fixture, without a match. Each test calls Open before
// it looks for the trainer, because the trainer exists only once its scene has been loaded.
class FielderTrainerScene : public support::UiTest {
protected:
    void Open() {
        Scenes::Register("Trainer", BuildFielderTrainerScene);
        Scenes::Load("Trainer");
        RunFor(SETTLING_TIME);
    }
    /// A measurement is as exact as a frame.
    static constexpr float FRAME = 1.0f / 70;
};

TEST_F(FielderTrainerScene, MeasuringTheStuntsGivesTheBuiltInTable) {
    Open();
    FielderTrainer& trainer = *FindOfType<FielderTrainer>();
    ASSERT_TRUE(RunUntil([&] { return trainer.IsDone(); }, 60));
    // The measured table is read back from the file in the profile, so the comparison covers the
    // saving as well as the measuring.
    const auto measured =
        AnimationDetails::Load(profile / FielderStuntAnimationsXML::XML_FILE).value().animations;
    const auto builtIn = FielderStuntAnimationsXML::LoadnimationDetails().value().animations;
    ASSERT_EQ(measured.size(), builtIn.size());
    // Rows are compared by index, so the order of the stunts has to agree too. The size check
    // before the loop keeps both indexes in range.
    for (std::size_t i = 0; i < builtIn.size(); ++i) {
        EXPECT_EQ(measured[i].animation_name, builtIn[i].animation_name);
        // A time may be off by one frame, 1/70 or about 0.014 seconds. A stunt listed at 0.4
        // passes when measured between about 0.386 and 0.414.
        EXPECT_NEAR(measured[i].catch_frame_time, builtIn[i].catch_frame_time, FRAME)
            << builtIn[i].animation_name;
    }
    // The file's name, without the folder of the profile that holds it.
    EXPECT_EQ(TextOf("status"),
              fmt::format("{} stunts measured. Saved fielder_animations.xml", builtIn.size()));
}

TEST_F(FielderTrainerScene, ItsScreensShowTheGroundsPictureAndTheBackKeyLeavesIt) {
    Open();
    EXPECT_TRUE(TextOf("status").starts_with("Measuring ")) << TextOf("status");
    for (const char* screen : {"ScoreBoard1", "LedBoard2"}) {
        const std::vector<Ref<SpriteRenderer>> pictures =
            FindNamed(screen)->GetAllInChildren<SpriteRenderer>();
        // This has to stop the test on failure, since the first picture is read on the next line.
        ASSERT_EQ(pictures.size(), 1u) << screen;
        EXPECT_TRUE(pictures[0]->texture) << screen << " is black";
    }
    // An empty builder is enough for the home scene, as only the name of the scene reached is
    // checked.
    Scenes::Register(std::string(scenes::LOADING_HOME), [] {});
    Press(BACK_KEY);
    RunFor(1);
    EXPECT_EQ(Scenes::CurrentName(), scenes::LOADING_HOME);
}

TEST_F(FielderTrainerScene, AStuntMeasuredTwiceKeepsItsFirstPlaceAndLastTime) {
    Open();
    FielderTrainer& trainer = *FindOfType<FielderTrainer>();
    ASSERT_TRUE(RunUntil([&] { return trainer.IsDone(); }, 60));
    // The list is replaced once the first run is done, so StartPrediction measures these three
    // entries and nothing else.
    trainer.animationsList = {"catch_body", "dive_left", "catch_body"};
    trainer.StartPrediction();
    RunFor(0.2f);
    // An event that names another stunt than the one playing is kept under its own name.
    trainer.AnimationClipFrame("catch_face");
    ASSERT_TRUE(RunUntil([&] { return trainer.IsDone(); }, 20));
    const auto table = AnimationDetails::Load(FielderStuntAnimationsXML::GetFilePath()).value().animations;
    std::vector<std::string> names;
    for (const auto& row : table) names.push_back(row.animation_name);
    // The catch_face event came during the first turn, so its row leads. The row of catch_body
    // stands after dive_left because it comes from the third turn.
    EXPECT_EQ(names, (std::vector<std::string>{"catch_face", "dive_left", "catch_body"}));
}

TEST(FielderStuntTable, ReadsBackWhatItWrote) {
    base::TempFolder folder;
    const AnimationDetails written{{{"dive_left", 0.4f, {-18.15f, 6.37f, 1.42f}},
                                    {"catch_jump", 0.5f, {0, 23, 1.4f}},
                                    {"pick_up", 0.42f, {0.05f, 1.05f, 4.2f}}}};
    const base::Path file = folder.GetPath() / "table.xml";
    // An empty table is saved first so that the second save meets an existing file. Rows appended
    // or left over would show in the count below.
    ASSERT_TRUE(AnimationDetails{}.Save(file));
    ASSERT_TRUE(written.Save(file)) << "saving again replaces the file";
    const AnimationDetails read = AnimationDetails::Load(file).value();
    ASSERT_EQ(read.animations.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read.animations[i].animation_name, written.animations[i].animation_name);
        // Times and positions are compared exactly, so the text in the file must carry enough
        // digits to give the same float back, 0.42f for example.
        EXPECT_EQ(read.animations[i].catch_frame_time, written.animations[i].catch_frame_time);
        EXPECT_EQ(read.animations[i].catch_position.x, written.animations[i].catch_position.x);
    }
    // Well-formed XML under another root element must give no table at all, not a table without
    // rows. A missing file is answered in the same way.
    ASSERT_TRUE(base::WriteFile(file, "<keeper_animations/>"));
    EXPECT_FALSE(AnimationDetails::Load(file)) << "another table is no stunt table";
    EXPECT_FALSE(AnimationDetails::Load(folder.GetPath() / "missing.xml"));
}

}  // namespace
}  // namespace game
