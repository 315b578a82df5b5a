// The offline screens' own coin and token balances, in "myps.xml".
// They have nothing to do with the online wallet, and nothing stops them going below zero.
#pragma once

#include <algorithm>

#include "game/records/data/state_file.h"

namespace game {

struct CoinStoreState {
    std::optional<std::string> deviceId, prefs_tokens, is_prefs_tokens_used, prefs_coins;
    RECORD(CoinStoreState, deviceId, prefs_tokens, is_prefs_tokens_used, prefs_coins)
};

class MyXMLPrefs : public StateFile<CoinStoreState> {
public:
    using PrefsState = CoinStoreState;

    MyXMLPrefs() : StateFile("myps.xml", "prefs_state", "LOAD_MY_PREFS_STATE") {}

    /// A file without a coin balance falls back on the preference S_PREFS_TOTAL_COINS.
    int GetPrefsCoins() const;
    void SavePrefsCoins(int coins) const;
    void AddCoins(int coins) const;
    void DeductCoins(int coins) const { AddCoins(-coins); }

    /// -1 when there is no token balance.
    int GetPrefsTokens() const;
    /// What a wallet on screen shows: no balance is none, never a count below zero.
    int ShownTokens() const { return std::max(GetPrefsTokens(), 0); }
    void SavePrefsTokens(int tokens) const;
    void AddTokens(int tokens) const;
    void DeductTokens(int tokens) const { AddTokens(-tokens); }

    int IsPrefsTokensUsed() const;
    /// Does nothing while there is no file.
    void SetPrefsTokensUsed(int value) const;

    /// "false" while there is no file.
    std::optional<std::string> GetPrefsDeviceId() const;

private:
    using Balance = std::optional<std::string> PrefsState::*;

    int Stored(Balance balance, int fallback) const;
    void Store(Balance balance, int amount) const;
};

}  // namespace game
