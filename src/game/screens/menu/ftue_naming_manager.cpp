/*
 * Prepares a name, flag and profile picture each time the panel is enabled, then goes through the
 * same confirm step as the button. Flag and generated names are written to the deck at once, while
 * a name from the platform account or typed by the player reaches it only when confirmed.
 */
#include "game/screens/menu/ftue_naming_manager.h"

#include "base/random.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/player/backend/backend_manager2.h"
#include "game/screens/setup/player_profile_panel_manager.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {
namespace {

using namespace menu;

constexpr float WARNING_TIME = 2;
constexpr int STARTER_AVATARS = 3;

}  // namespace

REGISTER_CONTROLLER(Ftue_namingManager);

void Ftue_namingManager::OnBind() {
    OnClick("confirm", &Ftue_namingManager::ClosePanel);
    OnClick("flag", &Ftue_namingManager::OpenFlagSelection);
    flagSelectionPanel->picked.Add(this, &Ftue_namingManager::FlagChanged);
}

void Ftue_namingManager::OnEnable() {
    UserDeckManager& deck = Deck();
    const std::string country = deck.myCountryCode;
    // The country was copied above, so whatever this detection finds does not alter the flag
    // chosen in this pass.
    if (country.empty() || country == GLOBE_FLAG || !IsFlag(deck.FlagId)) {
        if (BackendManager2::Instance) BackendManager2::Instance->DetectCountryFallback();
    }
    FlagChanged(IsFlag(country) ? country : GLOBE_FLAG);
    NameAtRandom("GUEST_");
    deck.selectedProfilePic = RandomInt(1, STARTER_AVATARS + 1);

    // Replaces the guest name and flag just set; an account without a stored name gets a random
    // one.
    if (deck.isAppleUser) {
        FlagChanged(GLOBE_FLAG);
        const std::string name = Preferences::GetString(MyPluginManager::AppleIdName);
        name.empty() ? NameAtRandom("USER_") : nameInputField->SetValue(name);
    }
    ClosePanel();
}

void Ftue_namingManager::NameAtRandom(std::string_view prefix) {
    nameInputField->SetValue(fmt::format("{}{}", prefix, RandomInt(123123, 987789)));
    Deck().ChangeNickName(nameInputField->Value());
}

void Ftue_namingManager::FlagChanged(const std::string& newId) {
    Deck().ChangeFlagId(newId);
    flagImg->SetPicture(FlagPicture(newId));
}

void Ftue_namingManager::ClosePanel() {
    // A refused name leaves the panel open with a warning for two seconds, and the first run does
    // not advance.
    if (!IsAcceptableNickName(nameInputField->Value())) {
        warningText->SetActive(true);
        return Invoke(&Ftue_namingManager::SwitchOffWarning, WARNING_TIME);
    }
    Deck().ChangeNickName(nameInputField->Value());
    UiManager::Find()->Ftue_ProfilePlayerComplete();
}

}  // namespace game
