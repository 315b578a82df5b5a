/*
 * Keeps the confidence of striker and bowler while a ball is played. SetBatsman and SetBowler
 * derive it from the players' skills, the event methods only add points to an account, and Reset
 * applies the account, writes the skills back and clears it. The bars are redrawn when a player is
 * set or the energy drink is taken, not by Reset.
 */
#include "game/match/play/batting/confidence_meter.h"
#include "game/match/play/batting/batting_screens.h"

#include "engine/host/preferences.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr float FULL_SKILL = 100;
constexpr float ENERGY_DRINK_FACTOR = 1.75f;

}  // namespace

// The settings are read once, here. The rules use difficulty, which must therefore stay declared
// before them.
ConfidenceMeter::ConfidenceMeter(Ref<ConfidenceBars> bars)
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
    batsman = striker;
    batsmanProfile = striker->GetProfile();
    // The floor here is 0, not the minimum of the rules; that one first applies in Reset. In
    // limited overs a skill of 20 starts at 20, and a single run settles it at 30.
    batsmanConfidence = std::clamp(batsmanProfile.battingSkill, 0.f, rules.BATSMAN_MAX_CONFIDENCE_RANGE);
    ShowBatsman();
}

void ConfidenceMeter::SetBowler(Ref<IPlayer> currentBowler) {
    bowler = currentBowler;
    bowlerProfile = currentBowler->GetProfile();
    // Scales skill to the bowler's own range: with a maximum of 40, a skill of 75 becomes 30.
    // Reset reverses this.
    bowlerConfidence = Clamp01(bowlerProfile.bowlingSkill / FULL_SKILL) * rules.BOWLER_MAX_CONFIDENCE_RANGE;
    confidenceMeterUI->SetBowlerConfidence(bowlerProfile.id, bowlerConfidence,
                                           rules.BOWLER_MAX_CONFIDENCE_RANGE);
}

void ConfidenceMeter::ShowBatsman() {
    confidenceMeterUI->SetBatsmanConfidence(batsman->GetProfile().name, batsmanProfile.id, batsmanConfidence,
                                            rules.BATSMAN_MAX_CONFIDENCE_RANGE);
}

// An empty reference counts as not his, so Reset can run before either player is set.
bool ConfidenceMeter::IsStillHis(const Ref<IPlayer>& player, const Player& profile) {
    return player && player->GetProfile().id == profile.id;
}

void ConfidenceMeter::Add(float forBatsman, float forBowler, int times) {
    batsmanPoints += forBatsman * times;
    bowlerPoints += forBowler * times;
}

void ConfidenceMeter::BatsmanSecuredRuns(int runs) {
    runsSecured += runs;
    UpdateRunsSecured(runs);
}

/// A boundary takes the place of whatever was run.
void ConfidenceMeter::ReplaceRuns(float forBatsman, float forBowler) {
    // Takes back the points of the runs counted so far and zeroes the count, so they cannot be
    // taken back twice. In limited overs two runs and then a four leave the batsman 2 - 2 + 5 = 5
    // points.
    UpdateRunsSecured(-std::exchange(runsSecured, 0));
    Add(forBatsman, forBowler);
}

void ConfidenceMeter::Reset() {
    if (IsStillHis(batsman, batsmanProfile)) {
        batsmanConfidence = std::clamp(batsmanConfidence + batsmanPoints, rules.BATSMAN_MIN_CONFIDENCE_RANGE,
                                       rules.BATSMAN_MAX_CONFIDENCE_RANGE);
        // Taken afresh, so that whatever else changed in his profile during the ball is kept.
        batsmanProfile = batsman->GetProfile();
        batsmanProfile.battingSkill = batsmanConfidence;
        batsman->UpdateProfile(batsmanProfile);
    }
    if (IsStillHis(bowler, bowlerProfile)) {
        bowlerConfidence = std::clamp(bowlerConfidence + bowlerPoints, rules.BOWLER_MIN_CONFIDENCE_RANGE,
                                      rules.BOWLER_MAX_CONFIDENCE_RANGE);
        bowlerProfile = bowler->GetProfile();
        bowlerProfile.bowlingSkill = bowlerConfidence / rules.BOWLER_MAX_CONFIDENCE_RANGE * FULL_SKILL;
        bowler->UpdateProfile(bowlerProfile);
    }
    // Cleared even when a player was skipped above, so the points do not pass to his successor.
    batsmanPoints = bowlerPoints = 0;
    runsSecured = 0;
}

void ConfidenceMeter::IncrementBatsmanConfidence() {
    if (!batsman) return;
    // 40 becomes 70, while 60 would give 105 and stops at 100. The skill itself changes only at
    // the next Reset.
    batsmanConfidence = std::min(batsmanConfidence * ENERGY_DRINK_FACTOR, rules.BATSMAN_MAX_CONFIDENCE_RANGE);
    ShowBatsman();
}

float ConfidenceMeter::CalculateBallReachTime(float actualReachTime) const {
    // With the batsman at 70 and the bowler at 30 this is 0.6, so the time is multiplied by 1.6,
    // or by 1.8 on the hardest level.
    const float behind = 1 - (batsmanConfidence - bowlerConfidence) / FULL_SKILL;
    return actualReachTime * ((difficulty == GameData::DIFF_HARD ? 1.2f : 1) + behind);
}

float ConfidenceMeter::GetStrikerConfidence() const {
    return confidenceMeterUI->GetStrikerConfidence();
}

}  // namespace game
