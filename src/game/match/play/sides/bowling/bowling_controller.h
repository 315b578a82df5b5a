// The bowling side: it asks for a bowler before each over and sees each delivery from the choice of a spot to
// the release. The computer's deliveries are in bowling_controller_computer.cpp, the player's in
// ..._manual.cpp.
#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/match/play/bowling/bowling_strategy.h"
#include "game/match/play/core/match_scene.h"
#include "game/match/play/players/bowling_attack.h"
#include "game/records/data/team.h"

namespace game {

class SpeedGun;
class Bowler;
class Bowling;
class BowlingDirectionPointer;
class BowlingOptionSelector;
class BowlingSideController;
class BowlingSpeedIndicator;
class CatchPoint;
class PitchIndicator;
class XMLGamePlayers;

class BowlingController final : public Component, public BowlingAttack {
public:
    using BowlingDifficultyType = game::BowlingDifficultyType;

    struct BowlingRecord {
        Vec3 pitch;
        Ref<CatchPoint> target;
        Vec3 ballReleasePoint;
    };

    /// What the scene builds for this side.
    struct Parts {
        Ref<Bowler> bowler;
        /// By `BowlingType`.
        std::vector<Ref<Bowling>> styles;
        Ref<PitchIndicator> ballPitchIndicator;
        Ref<BowlingDirectionPointer> bowlingDirectionPointer;
        Ref<BowlingOptionSelector> bowlingOptionSelector;
        Ref<BowlingSpeedIndicator> speedIndicator;
        Ref<SpeedGun> BallSpeed_KVRLive;
        Ref<BowlingSideController> leftSideBowling;
        Ref<BowlingSideController> rightSideBowling;
    };

    Parts parts;

    // The innings.

    /// Answers the overs that one bowler may bowl.
    int SetMatchOvers(MatchOvers oversType);
    int MaxBowlerOvers() const { return maxBowlerOvers; }
    void ChooseTeam(TeamRole userRole);
    void FetchPlayers(XMLGamePlayers& gamePlayers) { FetchPlayers(gamePlayers, team); }
    void FetchPlayers(XMLGamePlayers& gamePlayers, TeamRole userRole);
    void SetControlType(ControlType type) { controlType = type; }
    void Enable(bool enable) { SetActive(enable); }

    const Team& BowlingTeam() const override { return bowlingTeam; }
    const Team& GetTeam() const { return bowlingTeam; }
    const std::string& GetTeamName() const { return bowlingTeam.id; }
    const std::string& GetCountryName() const { return bowlingTeam.country; }
    const std::string& GetFlag() const { return bowlingTeam.flag; }
    const std::vector<Player>& Players() const { return bowlingTeam.players; }
    /// The last of the eleven marked captain; the earlier captain while none is.
    int CaptainId() const { return captainId; }
    bool IsAIBowling() const { return team == TeamRole::Batting; }

    // The over.

    void SelectBowler();
    void BowlerSelected(const Player& profile);
    void UpdateBowlerProfile(const Player& profile) override;
    void OverComplete();
    /// Gives the ball back to whoever the book says is bowling the over in progress, without his
    /// introduction.
    void UpdateBowlersInfo();
    Ref<Bowler> GetBowler() const override { return parts.bowler; }
    BowlingType GetBowlingType() const;
    int GetBouncersCount() const { return bouncerCount; }
    int StumpBallCount() const { return overCounts.stumpBallCount; }
    /// The legal balls of this over, by ball number.
    const std::map<int, BowlingRecord>& BowlingRecords() const { return bowlingRecords; }

    // One ball, in the order of play.

    void Reset();
    void Ready();
    void BowlingSideChanged(BowlingSide side) override;
    void SetBowlerInitPos();
    void StartBowling();
    void BowlerDecidedBallPitchAndDirection() override;
    void BallDelivered(bool noBall) override;
    void BallFaced();
    void SetBallComplete(int ballNumber, BallType ballType);
    void Bowled();
    /// The same delivery once more, for a review.
    void RebowlLastBall(float delay);

    BowlingSide GetBowlingSide() const override { return bowlingSide; }
    Ref<Bowling> GetLastBowling() const { return lastBowling; }
    Vec3 Pitch() const override { return pitch; }
    /// Where the pitch marker stands.
    Vec3 GetPitchPointLocation() const;
    static bool IsSpinBowling(BowlingType type) { return IsSpin(type); }
    Ref<CatchPoint> Target() const { return target; }
    BallLength GetBallLength() const { return ballLength; }
    BowlingDifficultyType GetIntent() const override { return bowlingDiffType; }
    /// In km/h.
    float GetLastBallSpeed() const;
    /// The speed of the last ball, shown as it leaves the hand.
    void ShowNewBallSpeed();
    /// The speed of the last ball, shown a moment late and for a while.
    void ShowAndHideBallSpeed();
    bool IsNoBall() const { return isNoBall; }
    bool IsBouncerBall() const override { return ballLength == BallLength::VeryShort; }
    /// No bowler is treated as a spinner by this query; ask `IsSpinBowling` with his type.
    bool IsSpinBowler() const { return false; }
    /// The computer's intent is not told to anyone, so no ball counts as an attacking one here.
    bool IsAttackBall() const { return false; }
    bool IsNickEligibleBall() const override { return ballLength > BallLength::Yorker; }

    // Cut scenes.

    void CutSceneBowlerWarmUpBegin(Ref<Node> place);
    void CutSceneBowlerWarmUpEnd();
    void CutSceneBowlerSledgingBatsmanBegin();
    void CutSceneBowlerSledgingBatsmanEnd() { CutSceneBowlerWarmUpEnd(); }

private:
    void SetupTeamInfo();
    void SetBowlerProfile(const Player& profile);
    void ShowSideControls();
    void TakeSideForStriker();
    void Aim(Vec3 pitchPoint, PitchDirection direction);
    void RunIn(bool noBall);
    void PlayCameraMove();
    void DecideOntheBeforeBowlingCommentary();
    /// The cells of this over's strip that say "W".
    int WicketsTakenInThisOver() const;
    Routine Rebowl(float delay);

    Routine AutoBowl();
    void SetAIBowlingStrategy();
    bool ShouldAimAtStumps() const;
    const PitchTarget& ChoosePitchTarget();

    void StartManualBowling();
    void BowlingOptionSelected(DeliveryOption option);
    void ShowBallPitchIndicator();
    void ManualBowlingPitchAndDirectionSelected(Vec3 pitchPoint, PitchDirection direction);
    void BowlingSpeed(float ratio, bool noBall);

    const MatchScene& scene = CurrentMatch();
    TeamRole team = TeamRole::Batting;
    ControlType controlType = ControlType::Auto;
    Team bowlingTeam;
    int maxBowlerOvers = 0;
    int captainId = 0;

    OverCounts overCounts;
    int bouncerCount = 0;
    int casualBallsCount = 0;
    std::map<int, BowlingRecord> bowlingRecords;

    BowlingSide bowlingSide = BowlingSide::Left;
    Ref<Bowling> lastBowling;
    BowlingDifficultyType bowlingDiffType = BowlingDifficultyType::CasualBall;
    Vec3 pitch{0};
    Ref<CatchPoint> target;
    BallLength ballLength = BallLength::UnKnown;
    bool isNoBall = false;
    RoutineHandle rebowl;
};

}  // namespace game
