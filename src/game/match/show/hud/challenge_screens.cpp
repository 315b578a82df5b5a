/*
 * Fills a challenge's opening and closing pop-ups and carries out their buttons. The closing one
 * works out coins and points in SetChallengeRewards, which has to run before Show(true), since
 * showing pays the amounts in through Credit and then announces them. OK, home and a replay that
 * finds energy call Credit again, which does nothing once the amounts are paid. A replay also
 * takes one energy from the preferences before it loads the match.
 */
#include "game/match/show/hud/challenge_screens.h"

#include "base/clock.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"

namespace game {

REGISTER_CONTROLLER(BeginChallengeScreen);
REGISTER_CONTROLLER(EndChallengeScreen);

BeginChallengeScreen::BeginChallengeScreen() = default;

void BeginChallengeScreen::OnBind() {
    OnClick("ok", &BeginChallengeScreen::OnOK);
}

void BeginChallengeScreen::SetText(const std::string& msg, const std::string& challenge, int challengeNum,
                                   const std::string& playerTeamType, const std::string& playerTeamId,
                                   const std::string& oppoTeamType, const std::string& oppoTeamId) {
    challengeNumber->Set(fmt::format("CHALLENGE NO.{}", challengeNum));
    messageText->Set(msg);
    challengeText->Set(challenge);
    // The ids are the names shown.
    TeamAName->SetLiteral(playerTeamId);
    TeamBName->SetLiteral(oppoTeamId);
    // Looked up once, as the player's flag is drawn twice: beside his team's name and as the
    // challenge's own flag.
    const std::string playerFlag = XMLGamePlayers::GetTeamFlag(playerTeamType, playerTeamId);
    TeamAFlag->SetPicture(playerFlag);
    TeamBFlag->SetPicture(XMLGamePlayers::GetTeamFlag(oppoTeamType, oppoTeamId));
    ChallengeTeamFlag->SetPicture(playerFlag);
}

void BeginChallengeScreen::OnOK() {
    MiscManager::PlayButtonClickSound();
    Show(false);
    if (callback) callback();
}

EndChallengeScreen::EndChallengeScreen() = default;

void EndChallengeScreen::OnBind() {
    PanelEnergy = node->Root()->Find("challengeEnergy");
    PanelTopBar = node->Root()->Find("challengeTopBar");
    OnClick("ok", &EndChallengeScreen::OnOK);
    OnClick("home", &EndChallengeScreen::OnHome);
    OnClick("restart", &EndChallengeScreen::OnRestart);
    PanelEnergy->Find<Button>("energyOk")->clicked.Add(this, [this] { PanelEnergy->SetActive(false); });
}

void EndChallengeScreen::SetMessage(const std::string& msg) {
    message->Set(msg);
    // The comparison is exact: "Success" or an empty message brings up the failed panel.
    const bool success = msg == "SUCCESS";
    PanelCompleted->SetActive(success);
    PanelFailed->SetActive(!success);
}

// 20 runs at difficulty 3 give 60 points; the coins are 20 times the fixed reward, whatever the
// difficulty. Call it before the first Credit: amounts set later would be displayed but no longer
// paid in.
void EndChallengeScreen::SetChallengeRewards(int /*curChallengeId*/, int challengeRuns, int difficulty) {
    coinsEarned = challengeRuns * GameData::CHALLENGE_COINS_REWARD;
    xpsEarned = challengeRuns * difficulty;
    txtCoinsEarned->Set(coinsEarned);
    txtXPSEarned->Set(fmt::format("+ {}", xpsEarned));
}

void EndChallengeScreen::SetMyCareerRewards(int curChallengeId, int challengeRuns, int difficulty) {
    SetChallengeRewards(curChallengeId, challengeRuns, difficulty);
}

void EndChallengeScreen::Show(bool show) {
    SetActive(show);
    PanelTopBar->SetActive(show);
    if (!show) return;
    Credit();
    earningsCounted(coinsEarned, xpsEarned);
}

void EndChallengeScreen::Credit() {
    // The exchange sets the flag and returns its old value: the first call finds false and pays, a
    // later one finds true and leaves.
    if (std::exchange(credited, true)) return;
    PreferenceUtility::AddCoins(coinsEarned);
    PreferenceUtility::AddXPs(xpsEarned);
}

void EndChallengeScreen::OnOK() {
    MiscManager::PlayButtonClickSound();
    Credit();
    Show(false);
    if (callback) callback();
}

void EndChallengeScreen::OnHome() {
    Credit();
    MiscManager::PlayButtonClickSound();
    Scenes::Load(scenes::LOADING_HOME);
}

void EndChallengeScreen::OnRestart() {
    MiscManager::PlayButtonClickSound();
    CheckEnergyAndLoadChallenge();
}

void EndChallengeScreen::CheckEnergyAndLoadChallenge() {
    // A player with no stored count has the full 5, so his first replay leaves 4.
    const int energy = Preferences::GetInt(PREFS_TOTAL_ENERGY, TOTAL_ENERGY_BARS);
    // Without energy neither the count nor the time is written, and the match is not loaded.
    if (energy < 1) {
        walletAsked();
        PanelEnergy->SetActive(true);
        return;
    }
    Preferences::SetInt(PREFS_TOTAL_ENERGY, energy - 1);
    Preferences::SetString(PREFS_LAST_SAVED_ENERGY_TIME, base::WallClock().LocalNow().ToString());
    // Replaying counts as finishing: what this one earned is credited before the match goes.
    Credit();
    Scenes::Load(scenes::LOADING_MATCH);
}

}  // namespace game
