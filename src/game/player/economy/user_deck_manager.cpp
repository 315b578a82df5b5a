/*
 * Changes the live player state: the wallet and profile operations set a field, tell the screens
 * through an event, then ask for a save. Those requests meet in SaveData, which postpones them
 * while a HeldSaves lives and otherwise passes them to saveKeeper only once the squad is complete.
 * OnCreate must win the singleton's place before it resets anything, and with noBackend OnStart
 * begins the load itself.
 */
#include "game/player/economy/user_deck_manager.h"

#include "engine/host/preferences.h"
#include "game/player/economy/start_up_chain.h"
#include "game/records/data/preference_keys.h"
#include "game/records/data/time_manager.h"

namespace game {

void UserDeckManager::OnCreate() {
    if (!BecomeSingleton(Instance)) return;
    ResetAllMyData();
    TimeManager::clockSet.Add(this, &UserDeckManager::StartCalculating);
}

void UserDeckManager::OnStart() {
    if (noBackend) StartLoad();
}

void UserDeckManager::OnDisable() {
    // A duplicate that lost the singleton's place in OnCreate must not tell the listeners that the
    // state is going away.
    if (Instance == this) closing();
}

void UserDeckManager::OnApplicationPause(bool isPaused) {
    if (!isLoadComplete || startWithFtue || startWithFtue2) return;
    isOnline = !isPaused;
    if (isPaused) {
        SaveData();
    } else {
        resumed();
    }
}

void UserDeckManager::OnApplicationQuit() {
    closing();
    isOnline = false;
    SaveData();
}

void UserDeckManager::SaveData() {
    if (savesHeld > 0) {
        // Only noted here: the last HeldSaves calls SaveData again when it goes, and the checks
        // below run then.
        isSaveWanted = true;
        return;
    }
    // A state without a squad is a reset or a first run under way: it must never replace a real save.
    if (Preferences::HasKey(GameData::PLAYER_PRESENT) && saveKeeper && HasSquad()) saveKeeper->SaveData();
}

void UserDeckManager::ResetAllMyData(bool keepStarterItems) {
    UserPlayerCardSaveDataV2 blank;
    blank.privateData.kitBagData.currentOpenKitBagSlot = -1;
    if (keepStarterItems) {
        blank.privateData.initialBatCardId = initialBatCardId;
        blank.privateData.initialJerseyCardId = initialJerseyCardId;
    }
    // The blank goes through the same load as a real document, so a reset and a load fill the same
    // fields. The session counts are not in the document and are zeroed apart.
    LoadSaveDataV2(blank);
    SessionMatches = 0;
    SessionLossStreak = 0;
}

void UserDeckManager::DataUpdatesForUi() {
    UpdateCoins(Coins);
    UpdateGems(Cash);
    UpdateKitBags();
    UpdateUserProfile();
    UpdateTrophies(Trophies);
}

void UserDeckManager::UserOnlineStatusChange() {
    isOnline = true;
    UserBusyStatusChange(false);
}

void UserDeckManager::UserBusyStatusChange(bool busy) {
    isBusy = busy;
    SaveData();
}

void UserDeckManager::SetUserFacebookId(const std::string& id, const std::string& email) {
    myUserFacebookId = id;
    emailId = email;
}

void UserDeckManager::FacebookLogOut() {
    LogError("logout");
    isOnline = false;
    SaveData();
}

void UserDeckManager::AddCoins(int amount) {
    UpdateCoins(Coins += amount);
    SaveData();
}

void UserDeckManager::ReduceCoins(int amount) {
    if (Coins < amount) LogError("wrong call- coins lesser than value");
    AddCoins(-amount);
}

void UserDeckManager::AddCash(int amount) {
    UpdateGems(Cash += amount);
    SaveData();
}

bool UserDeckManager::ReduceGems(int amount, const std::function<void()>& bought) {
    if (amount < 0) {
        LogError("a price in cash below zero: {}", amount);
        return false;
    }
    if (Cash < amount) return false;
    // Killed between the two, the player would have paid for nothing.
    const auto held = HoldSaves();
    // With 50 cash and a price of 30, Cash drops to 20 and the screens hear of it before `bought`
    // runs; the save waits until `held` goes at the return.
    AddCash(-amount);
    if (bought) bought();
    return true;
}

void UserDeckManager::AddTrophies(int amount) {
    UpdateTrophies(Trophies += amount);
    SaveData();
}

void UserDeckManager::ReduceTrophies(int amount) {
    // Stops at zero: taking 30 from 10 takes 10.
    AddTrophies(-std::min(amount, Trophies));
}

void UserDeckManager::ChangeNickName(const std::string& name) {
    NickName = name;
    UpdateUserProfile();
    SaveData();
}

void UserDeckManager::ChangeFlagId(const std::string& flagId) {
    FlagId = flagId;
    UpdateUserProfile();
    SaveData();
}

}  // namespace game
