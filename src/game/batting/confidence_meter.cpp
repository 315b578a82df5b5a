/*
 * Holds a confidence account for the striker and one for the bowler, with the points of the
 * current ball kept apart from both. SetBatsman and SetBowler open the accounts from the players'
 * skills, the event calls add points, and Reset applies the sums and writes the skills back. The
 * bars are given a new confidence when a player is set or the energy drink is taken.
 */
#include "game/batting/confidence_meter.h"

#include "engine/host/preferences.h"
#include "game/batting/confidence_meter_ui.h"
#include "game/data/game_data.h"

namespace game {
namespace {

constexpr float FULL_SKILL = 100;
constexpr float ENERGY_DRINK_FACTOR = 1.75f;

}  // namespace

// The rules are chosen by difficulty, so `difficulty` must stay declared before `rules` in the
// class.
ConfidenceMeter::ConfidenceMeter(Ref<ConfidenceMeterUI> bars)
    : confidenceMeterUI(bars),
      difficulty(Preferences::GetInt(GameData::PREFS_MATCH_DIFFICULTY, GameData::DIFF_MEDIUM)),
      rules(ConfidenceRulesFor(Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH),
                               difficulty)) {}

void ConfidenceMeter::InningsReset() {
    confidenceMeterUI->InningsReset();
}

void ConfidenceMeter::OverComplete() {
    confidenceMeterUI->Reset();
}

void ConfidenceMeter::SetBatsman(Ref<IPlayer> striker) {
    const Player& profile = striker->GetProfile();
    batsman = {striker, profile.id, std::clamp(profile.battingSkill, 0.f, rules.BATSMAN_MAX)};
    ShowBatsman();
}

void ConfidenceMeter::SetBowler(Ref<IPlayer> currentBowler) {
    const Player& profile = currentBowler->GetProfile();
    // A bowler's skill is a share of BOWLER_MAX, so skill 50 gives half of it; a batsman's skill
    // is used directly. Reset reverses this scaling.
    bowler = {currentBowler, profile.id, Clamp01(profile.bowlingSkill / FULL_SKILL) * rules.BOWLER_MAX};
    confidenceMeterUI->SetBowlerConfidence(bowler.id, bowler.confidence, rules.BOWLER_MAX);
}

void ConfidenceMeter::ShowBatsman() {
    confidenceMeterUI->SetBatsmanConfidence(batsman.player->GetProfile().name, batsman.id, batsman.confidence,
                                            rules.BATSMAN_MAX);
}

void ConfidenceMeter::Add(ConfidencePoints earned, int times) {
    points.batsman += earned.batsman * times;
    points.bowler += earned.bowler * times;
}

void ConfidenceMeter::BatsmanSecuredRuns(int runs) {
    runsSecured += runs;
    Add(rules.singleRun, runs);
}

/// A boundary takes the place of whatever was run.
void ConfidenceMeter::ReplaceRuns(ConfidencePoints earned) {
    // After two runs and then a boundary, the points of two singles come off and the boundary's go
    // on. Zeroing the count keeps them from being taken back twice.
    Add(rules.singleRun, -std::exchange(runsSecured, 0));
    Add(earned);
}

void ConfidenceMeter::Reset() {
    if (batsman.IsStillHis()) {
        // The floor applies here but not in SetBatsman, so a striker below batsmanMin is lifted to
        // it even by a ball worth no points.
        batsman.confidence =
            std::clamp(batsman.confidence + points.batsman, rules.batsmanMin, rules.BATSMAN_MAX);
        Player profile = batsman.player->GetProfile();
        profile.battingSkill = batsman.confidence;
        batsman.player->UpdateProfile(profile);
    }
    if (bowler.IsStillHis()) {
        bowler.confidence = std::clamp(bowler.confidence + points.bowler, rules.BOWLER_MIN, rules.BOWLER_MAX);
        Player profile = bowler.player->GetProfile();
        profile.bowlingSkill = bowler.confidence / rules.BOWLER_MAX * FULL_SKILL;
        bowler.player->UpdateProfile(profile);
    }
    points = {};
    runsSecured = 0;
}

void ConfidenceMeter::IncrementBatsmanConfidence() {
    if (!batsman.player) return;
    // A confidence of 40 becomes 70. His profile learns of it only at the next Reset.
    batsman.confidence = std::min(batsman.confidence * ENERGY_DRINK_FACTOR, rules.BATSMAN_MAX);
    ShowBatsman();
}

float ConfidenceMeter::CalculateBallReachTime(float actualReachTime) const {
    // Equal confidence gives 1. With 80 against 50 it is 0.7, so a time of 1 becomes 1.7, or 1.9
    // on the hardest level.
    const float behind = 1 - (batsman.confidence - bowler.confidence) / FULL_SKILL;
    return actualReachTime * ((difficulty == GameData::DIFF_HARD ? 1.2f : 1) + behind);
}

float ConfidenceMeter::GetStrikerConfidence() const {
    return confidenceMeterUI->GetStrikerConfidence();
}

}  // namespace game
