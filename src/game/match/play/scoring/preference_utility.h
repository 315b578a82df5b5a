// Helpers over groups of preferences and the state files: resets, the unlock lists, coins and experience.
// The three components at the end reset preferences when their scene starts.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {
namespace PreferenceUtility {

void ResetAllPrefsOnLoginAfterGuest();
/// Saved matches, the career, purchase flags and tournament progress go; the coin store stays.
void ClearAllXMLStates();

void ResetAllStadiums();
void UnlockAllStadiums();
void ResetAllTournaments();

// The server keeps an unlock list as its ids, each followed by ";".
void SetUnlockStadiumsToLocalPrefs();
void SetUnlockedTournamentsToLocalPrefs();
std::string GetUnlockedStadiumIdsInServerFormat();
std::string GetUnlockedTournamentIdsInServerFormat();

int GetCurrentCoins();
void AddCoins(int coins);
void DeductCoins(int coins);

void AddXPs(int xps);
void DeductXPs(int xps);
void SetCurrentXPLevel();
int GetCurXPLevel();

/// Would open the app's page in the phone's store; there is none on the desktop.
inline void OpenStore() {}

void IncrementRewardVideoCount();
void IncrementInterstiialAdCount();
int GetTotalFours();
int GetTotalSixes();

}  // namespace PreferenceUtility

/// Writes the stadium unlock list on the first start after installation.
class KVRGamePrefs final : public Component {
public:
    /// What PREFS_FRESH_INSTALL held when the component started: 0 on the first start after installation.
    int IsFreshInstall = 0;

private:
    void OnStart() override;
};

class ResetSessionPrefs final : public Component {
    void OnStart() override;
};

/// Deletes every preference.
class DelAll final : public Component {
    void OnStart() override;
};

}  // namespace game
