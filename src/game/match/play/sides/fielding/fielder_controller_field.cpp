// Setting the field: which settings an over allows, and when the captain changes to another.
#include "base/random.h"
#include "game/match/play/core/bowling_types.h"
#include "game/match/play/fielding/field_panel.h"
#include "game/match/play/fielding/field_settings.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/batting_side.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/fielding/fielder_controller.h"

namespace game {
namespace {

/// Degrees either side of his place that a man covers.
constexpr float INFIELDER_REACH = 3;
constexpr float OUTFIELDER_REACH = 9;
constexpr float SLIP_REACH = 9;

constexpr int BOUNDARY_RUNS = 4;

}  // namespace

/// The cameras see the ground long before the first field is set.
void FielderController::OnStart() {
    // Laid out for a right-hander, as no striker is asked for here.
    Place(FieldSettings().back(), false);
    // Place has just counted these men, but no setting has been chosen yet. lastFieldingIndex also
    // stays at -1, so the first ball still brings a real choice.
    inFieldersCount = outFieldersCount = 0;
}

void FielderController::OverComplete(BowlingType bowlingType, MatchOvers oversType, int oversComplete) {
    selectableFieldingProfiles =
        SelectableProfiles(FieldSettings(), FieldingRules(), bowlingType, oversType, oversComplete);
    isSpinBowling = IsSpin(bowlingType);
    // Must return before the selector is set up: the minmax there needs at least one setting.
    if (selectableFieldingProfiles.empty())
        return LogError("Error: Fielding profile not give for BowlingType:{}", game::NameOf(bowlingType));
    InitializeFieldingProfileSelector();
}

/// The panel may put as few and as many men in the deep as the settings allowed in this over.
void FielderController::InitializeFieldingProfileSelector() {
    const auto [fewest, most] =
        std::ranges::minmax(selectableFieldingProfiles, {}, &FieldingProfile::OutFieldCount);
    fieldPanel->SetMinMaxOutFields(fewest->OutFieldCount(), most->OutFieldCount());
}

void FielderController::InningsComplete() {
    // With no hits on record, the next choice of the computer's captain is a random pick again.
    ballPlayCount = 0;
    selectedFieldingProfileIndex = 0;
    fieldPanel->InningsReset();
}

void FielderController::SelectFieldingProfile(int index) {
    // An index outside this over's settings is ignored, and the field stands as it was.
    if (index < 0 || index >= std::ssize(selectableFieldingProfiles)) return;
    lastFieldingIndex = selectedFieldingProfileIndex = index;
    fieldPanel->Initialize(selectableFieldingProfiles, index,
                           static_cast<int>(selectableFieldingProfiles.size()));
    fieldingProfile = selectableFieldingProfiles[index];
    Place(*fieldingProfile, scene.battingSide->GetStriker()->IsLeftHand());
}

void FielderController::Place(const FieldingProfile& profile, bool isLeftHandStriker) {
    // Ring places come first, so the index alone tells the two kinds apart below. With five in the
    // ring and four in the deep, 0 to 4 count as infielders and 5 to 8 as outfielders.
    std::vector places = profile.inFieldLocations;
    places.insert(places.end(), profile.outFieldLocations.begin(), profile.outFieldLocations.end());
    inFieldersCount = outFieldersCount = 0;
    // Places beyond the ninth are dropped; with fewer than nine, the men left over stay where they
    // are and are not counted.
    for (std::size_t i = 0; i < std::min(places.size(), NineFielders().size()); ++i) {
        NineFielders()[i]->TakePosition(places[i], isLeftHandStriker);
        ++(i < profile.inFieldLocations.size() ? inFieldersCount : outFieldersCount);
    }
}

void FielderController::SetFieldForBall() {
    // A player who bowls gets his own choice laid again for each ball, which also turns it to suit
    // the present striker's hand. The computer's captain below acts only when there is reason to.
    if (scene.match->IsAITeamBatting()) {
        if (fieldPanel->IsManualSelection()) return SelectManualFieldingProfile();
        return SelectFieldingProfile(selectedFieldingProfileIndex);
    }
    if (IsTimeToThinkAgain()) SelectMaxOutFieldProfile();
}

void FielderController::SelectMaxOutFieldProfile() {
    SelectLastBallGapFieldProfile(DeepestProfiles(selectableFieldingProfiles));
}

/// Before the first hit of the innings the captain has nothing to go by.
void FielderController::SelectLastBallGapFieldProfile(std::span<const int> candidates) {
    if (candidates.empty()) return;
    if (ballPlayCount < 1) return SelectFieldingProfile(Random().Pick(candidates));
    // The line is mirrored for a left-handed striker: a shot at 90 is looked up as 270, while a
    // right-hander's stays 90.
    const float line =
        scene.battingSide->GetStriker()->IsLeftHand() ? 360 - lastBallShotAngle : lastBallShotAngle;
    SelectFieldingProfile(ProfileCovering(selectableFieldingProfiles, candidates, line, isLastBallLoftShot));
}

/// A change of striker alone is no reason: the field then stays as it stands, unmirrored.
bool FielderController::IsTimeToThinkAgain() const {
    const ScoreController& score = *scene.scoreController;
    // Any one reason is enough: no setting laid yet, no ball of the over completed, four or more
    // runs off the ball, or a striker near a milestone. After a single in mid-over, with no
    // milestone near, the field stays.
    return lastFieldingIndex == -1 || score.BallsCompletePerOver() == 0 ||
           score.RunsPerBall() >= BOUNDARY_RUNS ||
           IsNearMilestone(score.GetBatsmanScore(scene.battingSide->GetStriker()->Id()).runs);
}

bool FielderController::IsFielderInAngle(FieldPosition kind, float angle, float tolerance) const {
    return std::ranges::any_of(parts.fielders, [&](const Ref<Fielder>& fielder) {
        // Both ends count: with a reach of 3, an infielder at 45 covers 42 to 48. His kind must
        // match too, so a slip at the same angle does not count as an infielder.
        return fielder->GetFieldPosition() == kind && std::abs(fielder->FieldingAngle() - angle) <= tolerance;
    });
}

bool FielderController::IsInfielderInAngle(float angle) const {
    return IsFielderInAngle(FieldPosition::Infield, angle, INFIELDER_REACH);
}

bool FielderController::IsOutfielderInAngle(float angle) const {
    return IsFielderInAngle(FieldPosition::Outfield, angle, OUTFIELDER_REACH);
}

bool FielderController::IsSlipfielderInAngle(float angle) const {
    return IsFielderInAngle(FieldPosition::Slip, angle, SLIP_REACH);
}

}  // namespace game
