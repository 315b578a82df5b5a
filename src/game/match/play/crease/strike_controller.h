// Decides what each strike of the bat does and sends the ball on its way.
// The rules are in "shot_outcome.h", "bot_shot.h" and "path_chooser.h"; this feeds them and keeps the over's
// record.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/match_scene.h"
#include "game/match/play/core/path_chooser.h"
#include "game/match/play/core/shot_outcome.h"

namespace game {

class StrikeController final : public Component {
public:
    using Result = StrikeResult;

    struct StrikeInfo {
        Vec3 strikePosition{0};
        int runs = 0;
        Vec3 ballMaxReachPoint{0};
        /// Where the shot's path ends, and how long it takes to get there.
        Ball::Destination destination;
    };

    /// The user's last strike went against the line of the ball.
    bool isWrongDirection = false;

    StrikeResult HandlePlayerStrike(Ball& ball, Vec3 strikePosition, float shotAngle, bool isLoft,
                                    ActionTime actionTime, const std::string& animationName);
    StrikeResult HandleBotStrike(Ball& ball, Vec3 strikePosition, float shotAngle, StrikeResult planned,
                                 const std::string& animationName, bool isLoft);
    /// The deflection off the stumps or off the body.
    void PlaySpecialBallpath(Ball& ball, BallPath::BallpathType type, Vec3 from);

    /// Null until this ball has been sent along one.
    BallPath* GetCurrentBallpath() const { return currentBallpath; }
    float GetCurrentBallpathAngle() const { return currentBallpathAngle; }
    int GetCurrentOutcome() const { return currentOutcome; }

    void Ready();
    void BallReachedBoundary(const Ball& ball) { NoteReach(ball); }
    void BallCaughtByFielder(const Ball& ball) { NoteReach(ball); }
    void SetBallComplete(int runs);
    void OverComplete() { strikeInfos.clear(); }
    void InningsComplete() { strikeInfos.clear(); }

    const std::vector<StrikeInfo>& StrikeInfos() const { return strikeInfos; }
    StrikeResult LastBallResult() const { return lastBallResult; }
    float LastShotAngle() const { return lastShotAngle; }
    const std::string& GetLastShotAnimName() const { return lastShotAnimName; }
    float GetLastShotAnimTime() const { return lastShotAnimTime; }
    void SetLastPlayedAnimTime(float time) { lastShotAnimTime = time; }

    /// The fixed destination nearest the shot.
    float GetInfluencedShotAngle(float shotAngle) const;
    /// The location at the controller's own height.
    Vec3 GroundLocation(Vec3 location) const;
    /// The one lofted shot that keeps the ball low.
    static bool IsSafeLoftShot(std::string_view animationName) {
        return animationName == "s_straight_drive_1";
    }

    /// The runs class that a result without one of its own keeps, shown on a hidden label for testing the
    /// paths by hand. It lasts until the next ball is made ready.
    void ToggleTargetOutcome();
    void UpdateOutcome(int value);
    int Outcome() const { return outcome; }
    Ref<Text> txtTargetRun;

private:
    void OnCreate() override;
    void FindDestinationAngles();

    ShotOutcome DecidePlayerShot(ActionTime actionTime, bool isLoft);
    void PlayedWrongWay();
    void ShowTimingHint(const ShotOutcome& shot);
    bool TakeEdge(const Ball& ball);
    FieldSurvey SurveyField() const;
    void TakeChoice(const PathChoice& choice);
    void Conclude(StrikeResult result);
    void PlayCommentaryBasedOnShotOrResult(StrikeResult result);
    /// A burst at the bat for a shot that brings runs, when the setting allows it.
    void SetParticleEffect(StrikeResult result, Vec3 strikePosition);
    void ThrowBall(Ball& ball, Vec3 from, float shotAngle);
    void NoteReach(const Ball& ball);
    Routine ShowParticles(Vec3 position);
    RoutineHandle particleRoutine;

    const MatchScene& scene = CurrentMatch();
    std::vector<ShotDestinationHolder> OutFieldDestinations = MakeShotDestinations();
    std::vector<BallPath> specialBallpaths = MakeSpecialBallpaths();
    /// Where the ground's fixed destinations lie, one on the rope in each holder's direction, and their
    /// angles from the striker.
    std::vector<Vec3> StrikeDestinations;
    std::vector<float> FixedDestinationAngles;
    Ref<SpriteRenderer> particleObj;

    /// The path of this ball, the angle of its holder and its runs class; a choice that found no path
    /// leaves them as they were.
    BallPath* currentBallpath = nullptr;
    float currentBallpathAngle = 0;
    int currentOutcome = 0;
    bool ballPlayed = false;
    bool strikeInfoBallMaxReachPointSet = false;
    Vec3 strikeInfoBallMaxReachPoint{0};
    Vec3 lastStrikePosition{0};
    std::vector<StrikeInfo> strikeInfos;
    // The user's, in the over in progress.
    int sixCount = 0;
    int fourCount = 0;
    int ultraEdgeUseCount = 0;

    StrikeResult lastBallResult = StrikeResult::bp_none;
    float lastShotAngle = 0;
    std::string lastShotAnimName;
    float lastShotAnimTime = 0;

    static constexpr std::array outcomes{0, 1, 2, 4, 6, -1};
    size_t pointer = 0;
    int outcome = 0;
};

}  // namespace game
