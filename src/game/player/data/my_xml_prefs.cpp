/*
 * Keeps the offline coin and token balances as number texts in a state file, with Stored and Store
 * as the shared way in and out. Each change loads the state, alters it and writes it back, so the
 * methods here hold no balance between calls.
 */
#include "game/player/data/my_xml_prefs.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/preference_keys.h"

namespace game {

// A missing file, a missing balance and a text that is not a number all give `fallback`.
int MyXMLPrefs::Stored(Balance balance, int fallback) const {
    const PrefsState state = LoadMatchState().value_or(PrefsState{});
    return ParseInt((state.*balance).value_or("")).value_or(fallback);
}

void MyXMLPrefs::Store(Balance balance, int amount) const {
    // The whole state is loaded first, because saving a fresh one would wipe the other balance and
    // the mark for used tokens. Without a file it starts from an empty state.
    PrefsState state = LoadMatchState().value_or(PrefsState{});
    if (UserDeckManager::Instance) state.deviceId = UserDeckManager::Instance->myUserDeviceId;
    state.*balance = std::to_string(amount);
    SaveMyPrefs(state);
}

int MyXMLPrefs::GetPrefsCoins() const {
    return LoadMatchState()
               ? Stored(&PrefsState::prefs_coins, Preferences::GetInt(GameData::S_PREFS_TOTAL_COINS))
               : 0;
}
void MyXMLPrefs::SavePrefsCoins(int coins) const {
    Store(&PrefsState::prefs_coins, coins);
}
void MyXMLPrefs::AddCoins(int coins) const {
    SavePrefsCoins(Stored(&PrefsState::prefs_coins, 0) + coins);
}

int MyXMLPrefs::GetPrefsTokens() const {
    return Stored(&PrefsState::prefs_tokens, -1);
}
void MyXMLPrefs::SavePrefsTokens(int tokens) const {
    Store(&PrefsState::prefs_tokens, tokens);
}
void MyXMLPrefs::AddTokens(int tokens) const {
    SavePrefsTokens(Stored(&PrefsState::prefs_tokens, 0) + tokens);
}

int MyXMLPrefs::IsPrefsTokensUsed() const {
    return Stored(&PrefsState::is_prefs_tokens_used, 0);
}

void MyXMLPrefs::SetPrefsTokensUsed(int value) const {
    std::optional<PrefsState> state = LoadMatchState();
    if (state) state->is_prefs_tokens_used = std::to_string(value);
    SaveMatchState(state);
}

std::optional<std::string> MyXMLPrefs::GetPrefsDeviceId() const {
    const auto state = LoadMatchState();
    return state ? state->deviceId : "false";
}

}  // namespace game
