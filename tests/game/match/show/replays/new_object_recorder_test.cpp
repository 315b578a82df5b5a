// The light recorder: what its object did, frame by frame, played again as a clip.
#include "game/match/show/replays/new_object_recorder.h"

#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace game {
namespace {

class NewRecorder : public support::EngineTest {
protected:
    NewRecorder() : object(Node::Create("Umpire")) { recorder = object->Add<NewObjectRecorder>(); }

    /// Walks along x while turning about the vertical, from 340 degrees through 0 to 20, one step a frame.
    void Walk(int frames) {
        // With 21 frames the turn is 2 degrees a frame: 340 at the first, 360 at the eleventh and
        // 380, which is 20, at the last. The pose is set before the frame runs, so each frame has
        // a new one to key. At least two frames are needed, since the step divides by frames - 1.
        for (int i = 0; i < frames; ++i) {
            object->SetLocalPosition({i, 2, -i});
            object->SetLocalRotation(Euler(0, 340 + 40.0f * i / (frames - 1), 0));
            RunFrame();
        }
    }
    // The result lies between -180 and 180, so 340 degrees reads as -20 and the whole walk stays
    // within 20 of north.
    float Yaw() const {
        const Vec3 forward = object->Forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    Ref<Node> object;
    Ref<NewObjectRecorder> recorder;
};

TEST_F(NewRecorder, PlaysBackTheWalkAndTurnsTheShortWayRoundThroughNorth) {
    recorder->Record();
    Walk(21);
    ASSERT_EQ(recorder->xPosKeys.size(), 21u);
    EXPECT_NEAR(recorder->time, 21 * frameTime, 1e-4f);

    // Moved far away first, so that only the played clip can bring it back to the walk.
    object->SetLocalPosition({500, 0, 500});
    recorder->Play();
    EXPECT_FALSE(recorder->record);
    float widest = 0;
    for (int frame = 0; frame < 21; ++frame) {
        RunFrame();
        widest = std::max(widest, std::abs(Yaw()));
        EXPECT_NEAR(object->LocalPosition().y, 2, 1e-3f) << frame;
    }
    // Blending plainly from 358 down to 0 would pass through 180 and show up here as a wide yaw.
    EXPECT_LE(widest, 20.5f) << "a turn across 0 degrees must not swing round the back";
    EXPECT_NEAR(object->LocalPosition().x, 20, 0.5f);
    EXPECT_NEAR(Yaw(), 20, 0.5f);
}

TEST_F(NewRecorder, RecordingAgainKeepsTheKeysAndStopForgetsThem) {
    recorder->Record();
    Walk(5);
    // A second Record sets the time back to 0 but adds to the keys already there, so five frames
    // and five more make ten.
    recorder->Record();
    EXPECT_EQ(recorder->time, 0);
    Walk(5);
    EXPECT_EQ(recorder->yRotKeys.size(), 10u);
    recorder->Stop();
    EXPECT_FALSE(recorder->record);
    for (const auto* keys : {&recorder->xPosKeys, &recorder->yPosKeys, &recorder->zPosKeys,
                             &recorder->xRotKeys, &recorder->yRotKeys, &recorder->zRotKeys})
        EXPECT_TRUE(keys->empty());
    RunFrame();
    EXPECT_TRUE(recorder->xPosKeys.empty()) << "stopped, it keys nothing";
    recorder->Play();
    EXPECT_FALSE(recorder->animation->IsPlaying()) << "nothing to play";
}

}  // namespace
}  // namespace game
