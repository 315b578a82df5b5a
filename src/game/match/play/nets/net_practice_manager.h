// Runs the nets: the first choice of players, the cycle of balls two seconds apart, and the banner that
// says what a struck ball came to.
#pragma once

#include <optional>

#include "game/match/play/core/match_types.h"
#include "game/match/play/nets/net_practice_choice.h"
#include "game/match/play/nets/net_practice_scene.h"

namespace game {

class CatchPoint;

/// The banner of a result; most quiet results have none.
std::optional<std::string_view> NetPracticeResultText(StrikeResult result);

class NetPracticeManager final : public Component {
public:
    using Play = NetPracticeChoice::Play;

    /// The next ball begins so long after the last one ended.
    static constexpr float NEXT_BALL_DELAY = 2;
    /// The nets' two sides, each in its own kit.
    static constexpr const char* BATTING_SIDE = "IND";
    static constexpr const char* BOWLING_SIDE = "PAK";

    void ChoosePlay(Play play);
    void SelectBatsman(const NetPracticeChoice::Batsman& profile);
    void SelectBowler(const NetPracticeChoice::Bowler& profile);
    /// What OK does, on the first choice and on every later one.
    void SelectPlayers(Play play, const NetPracticeChoice::Batsman& batsman,
                       const NetPracticeChoice::Bowler& bowler);

    void Begin();
    void BowlerDecidedBallPitchAndDirection(Ball& ball, Vec3 pitch, Ref<CatchPoint> target,
                                            BallLength ballLength, BowlingType bowlingType);
    void BallDelivered(Ball& ball, bool noball);
    void BallPlayed(StrikeResult result);
    void BatsmanHurt();
    void BallOutOfPitch(Ball& ball);
    void BallReached(Ball& ball);
    void StumpHit();
    void OnPauseClicked();

    /// The balls begun so far, and how many of them were no-balls.
    int Balls() const { return balls; }
    int NoBalls() const { return noBalls; }

private:
    void OnCreate() override;
    void OnStart() override;
    /// The back key pauses, and steps back out of the pause menu.
    void OnUpdate() override;
    /// Each ball starts the next one once, whichever report comes first.
    void ScheduleNextBall();

    const NetPracticeScene& scene = CurrentNets();
    bool ballPlayed = false;
    int balls = 0;
    int noBalls = 0;
};

}  // namespace game
