/*
 * One button handler does all the work: it stores the guest's identity through Preferences and the
 * starting amounts through MyXMLPrefs. The scene change comes last, so the next scene starts with
 * the new values already stored.
 */
#include "game/screens/home/title_splash_manager.h"

#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"

namespace game {

/// The offline road's name for a guest.
inline constexpr const char* GUEST_NAME = "GUEST$";
inline constexpr const char* GUEST_LOGIN_TYPE = "3";

REGISTER_CONTROLLER(TitleSplashManager);

void TitleSplashManager::OnBind() {
    OnClick("start", &TitleSplashManager::LoadHome);
}

void TitleSplashManager::LoadHome() {
    MiscManager::PlayButtonClickSound();
    Preferences::SetString(GameData::S_CUR_USERNAME, GUEST_NAME);
    Preferences::SetString(GameData::S_CUR_PASSWORD, "");
    Preferences::SetString(GameData::S_CUR_USER_LOGINTYPE, GUEST_LOGIN_TYPE);
    const MyXMLPrefs wallet;
    wallet.SavePrefsCoins(GameData::FREE_COINS);
    wallet.SavePrefsTokens(GameData::FREE_TOKENS);
    // The used count goes back to zero with the balance; otherwise an earlier session's count
    // would stay beside the new tokens.
    wallet.SetPrefsTokensUsed(0);
    Scenes::Load(scenes::HOME);
}

}  // namespace game
