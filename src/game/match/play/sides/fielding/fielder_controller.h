// The fielding side: it gives the eleven their players, sets the field for each ball, and reports the
// keeper's take of every ball that is not hit. A hit ball follows its own path; nobody chases it.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/core/ball_path.h"
#include "game/match/play/core/match_scene.h"
#include "game/match/play/fielding/fielding_profile.h"
#include "game/match/play/fielding/fielding_zones.h"
#include "game/match/play/players/fielders.h"
#include "game/records/data/team.h"

namespace game {

class Ball;
class Bowling;
class Stump;
class Fielder;
class FieldPanel;
class NewKeeper;
class XMLGamePlayers;

class FielderController final : public Component, public Fielders {
public:
    /// What the scene builds for this side.
    struct Parts {
        /// The bowler first and the keeper last.
        std::vector<Ref<Fielder>> fielders;
        Ref<NewKeeper> newKeeper;
    };

    Parts parts;
    /// The panel of a player who bowls, and what it edits and snaps to.
    Ref<FieldPanel> fieldPanel;
    FieldingProfile manualFieldingProfile;
    const std::vector<FieldingPosition> fieldingPositions = SnapPositions();
    FieldingZones fieldingZones;

    // The players.

    void ChooseTeam();
    void AssignFaceToPlayers(XMLGamePlayers& squads, TeamRole userRole);
    void AssignPlayers(XMLGamePlayers& squads, const Player& bowlerProfile, TeamRole userRole);
    void AssignCostumeToTeam(const Team& team);
    void Enable(bool enable);
    void SetShadows();

    const std::vector<Ref<Fielder>>& GetAllFielders() const { return parts.fielders; }
    Ref<Fielder> GetBowler() const { return parts.fielders.front(); }
    Ref<Fielder> GetKeeper() const { return parts.fielders.back(); }
    /// All but bowler and keeper.
    std::span<const Ref<Fielder>> NineFielders() const;

    // The field.

    /// At each choice of a bowler.
    void OverComplete(BowlingType bowlingType, MatchOvers oversType, int oversComplete);
    void InningsComplete();
    void SelectFieldingProfile(int index);
    /// The hand-edited setting becomes the one that stands; nobody moves.
    void SelectManualFieldingProfile();
    /// The hand-edited lists hold where the nine stand now, in the ring or out of it by their flags.
    void RefillManualFieldingProfile();
    /// The places that the panel's markers snap to, shown for the striker's hand.
    void EnableFieldingMarkers(bool enable);
    Ref<Node> FindMark(std::string_view name) const override { return node->Find(name); }
    const FieldingProfile* GetCurrentFieldingProfile() const override { return fieldingProfile; }
    /// The standing setting's places on one side, by the angle at which a batsman of that hand sees them;
    /// empty before the first ball. The computer batsman's gap search reads the field through these.
    FieldingProfile::AngleMap GetOutfieldAngles(bool isBatsmanLeftHand, GapSide side) const;
    FieldingProfile::AngleMap GetInfieldAngles(bool isBatsmanLeftHand, GapSide side) const;
    /// The standing setting's gaps on one side, against the game's shot table.
    std::vector<FieldingGapAngle> GetFieldingGapAngles(bool isBatsmanLeftHand,
                                                       FieldingProfile::FieldType type, GapSide side) const;
    /// The men that the last setting put in the ring.
    int GetInfieldersCount() const { return inFieldersCount; }
    int GetOutfieldersCount() const override { return outFieldersCount; }
    bool IsInfielderInAngle(float angle) const override;
    bool IsOutfielderInAngle(float angle) const override;
    bool IsSlipfielderInAngle(float angle) const;
    bool IsSpinBowling() const override { return isSpinBowling; }

    // One ball, in the order of play.

    void Reset();
    void Ready();
    void BallDelivered(Bowling& bowling);
    void BallFaced();
    void BallPlayed(bool isLoft, float shotAngle, StrikeResult result, const BallPath* path, float ballAngle);
    void SetBallMissedByBatsman(bool missed) { isBallMissedByBatsman = missed; }
    bool IsBallMissedByBatsman() const { return isBallMissedByBatsman; }
    void UnAttendBall() override;
    void HandleOverThrow(Vec3 destination, Fielder& thrower) override;
    void CancelOverThrowCheck() { overThrowCorutine.Stop(); }
    void OverThrow();
    void StumpHit();
    void HitStump(Stump& stump, Ball& ball) override;
    void StopFielding();
    void WicketCelebrate();
    void WicketByFielder(const Fielder& catcher);
    /// The ball goes into the keeper's gloves.
    void DisableBall();
    void StopAllCouroutinesOfActiveFielders();

    // The fielders' own chase of a hit ball. The match never starts one; where one is used, `driveChase`
    // runs every fielder's chase step each frame.

    using FielderMessage = game::FielderMessage;
    /// Who chases a ball just hit first.
    void RetrieveBall(Ball& ball);
    bool ActivateFielder(Fielder& fielder, float angle) override;
    void BallMissedByFielder(Fielder& missed, Ball& ball) override;
    Ref<Fielder> GetActiveFielder() const;
    Ref<Fielder> GetInfieldCloseFielder(const Ball& ball) const;
    Ref<Fielder> GetActiveFielderCloseToBallAngle() const;
    Ref<Fielder> GetCloseFielderExceptKeeperAndBowler(std::span<const Ref<Fielder>> fielders,
                                                      const Ball& ball) const;
    void SendMessageToActiveFielders(FielderMessage message, const Fielder* sender) override;
    bool IsFieldersActive() const;
    const std::vector<Ref<Fielder>>& ActiveFielders() const { return activeFielders; }
    Vec3 BallLandingPoint() const { return ballLandingPoint; }
    bool driveChase = false;
    /// Every report of a gathered ball, before the match hears it.
    Event<Fielder&> ballGathered;

    // A fielder who has the ball, by a chase, a routine or a stunt.

    void BallCaughtByFielder(Fielder& fielder, Ball& ball) override;
    void BallCaughtByFielderWithReaction(Fielder& fielder, Ball& ball) override;
    void BeginNextBall() override;
    bool IsBatsmanRunning() const override;

    // Reviews and appeals.

    void StartDRS();
    void AppealDRS();
    void StopDRS();
    void StopKeeperDRSAndResetKeeper();
    void StopBowlerDRSAndResetKeeper();
    /// The first captain among those who are not bowling, else the keeper; none for a field of bowlers.
    Ref<Fielder> GetDRSCaptainOrFielder() const;
    void Appeal(Vec3 target, AppealType type);

private:
    void OnStart() override;

    void Place(const FieldingProfile& profile, bool isLeftHandStriker);
    void SelectBowler(const Player& profile);
    void InitializeFieldingProfileSelector();
    void SetFieldForBall();
    /// Among the settings with the most men in the deep, the one that covers the last shot.
    void SelectMaxOutFieldProfile();
    void SelectLastBallGapFieldProfile(std::span<const int> candidates);
    bool IsTimeToThinkAgain() const;
    bool IsFielderInAngle(FieldPosition kind, float angle, float tolerance) const;
    void PlanBackups(const BallPath& path, float ballAngle);
    void StopDRSOf(const Ref<Fielder>& fielder);

    Routine StartNextBallBowling(float delay);
    Routine CheckOverThrow(Vec3 destination, Ref<Fielder> thrower);

    const MatchScene& scene = CurrentMatch();
    FieldingProfiles selectableFieldingProfiles;
    const FieldingProfile* fieldingProfile = nullptr;
    int selectedFieldingProfileIndex = 0;
    /// None until a setting has been placed.
    int lastFieldingIndex = -1;
    int inFieldersCount = 0;
    int outFieldersCount = 0;
    bool isSpinBowling = false;

    /// The balls of this innings that were hit, and the last of them.
    int ballPlayCount = 0;
    bool isLastBallLoftShot = false;
    float lastBallShotAngle = 0;

    bool ballPlayed = false;
    bool isBallMissedByBatsman = false;
    std::vector<Ref<Fielder>> backupFielders;
    RoutineHandle overThrowCorutine;
    std::vector<Ref<Node>> fiedlingPosMarkers;

    void OnUpdate() override;
    void AddActiveFielder(const Ref<Fielder>& fielder);
    std::vector<Ref<Fielder>> activeFielders;
    /// Degrees: the smallest angle between a man in the ring and the ball's line in this choice.
    float closeFielderAngle = 10;
    Vec3 ballLandingPoint{0};
    Vec3 ballCatchingPoint{0};
};

}  // namespace game
