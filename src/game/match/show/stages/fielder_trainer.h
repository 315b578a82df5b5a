// A development scene. A fielder plays each stunt in turn; at the moment each one meets the ball it notes
// the time since the stunt began and where the hand is, and at the end saves the stunt table.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class Figure;

void BuildFielderTrainerScene();

class FielderTrainer final : public Component {
public:
    struct AnimationInfo {
        std::string animation;
        float animationTime = 0;
        Vec3 catchPoint{0};
    };

    explicit FielderTrainer(Ref<Figure> fielder);

    /// Measures from the first stunt of the list again.
    void StartPrediction();
    /// The contact event of the stunt that is playing, named by the event itself.
    void AnimationClipFrame(std::string_view animationName);
    /// Stunts that throw have a release event too, which measures nothing.
    void ThrowAnimationClipFrame(std::string_view /*animationName*/) {}
    /// Writes what has been measured as the stunt table, in the order the stunts were first measured.
    void SaveShotPredictions();

    /// The stunts to measure, in order: those of the built-in table.
    std::vector<std::string> animationsList;
    const std::vector<AnimationInfo>& Measured() const { return animationInfo; }
    bool IsDone() const { return done; }

private:
    void OnBind() override;
    void OnStart() override;
    void PlayCurrent();

    Bound<Text> status{"status"};
    Ref<Animator> animator;
    Ref<Node> fielderAvatar;
    Ref<Node> fielderHand;
    /// By name, in the order first measured; a stunt measured again keeps its place.
    std::vector<AnimationInfo> animationInfo;
    int animationsPointer = 0;
    float animationStartTime = 0;
    bool done = false;
};

}  // namespace game
