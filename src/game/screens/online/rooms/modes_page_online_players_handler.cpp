/*
 * Invents a players-online figure for each room, counts the friends who are online, and opens or
 * locks play with friends. The work is redone whenever the component is enabled. The figures stay
 * in a static list in the order of the rooms, and the room cards read it by index, so it has to be
 * filled before the cards are set up. The button and the social pop-up both lead to the
 * friendsWanted event, but an Apple user gets a pop-up of his own instead.
 */
#include "game/screens/online/rooms/modes_page_online_players_handler.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/online/dice.h"
#include "game/records/social/friend_rules.h"
#include "game/screens/shell/back_key.h"
#include "services/social_login.h"

namespace game {
namespace {

constexpr const char* KVRLIVE_PWF_DEMO = "KVRLIVE_PWF_Demo";
constexpr int MATCHES_TO_UNLOCK_FRIENDS = 3;

// Percentages of the base value, indexed by the local hour from 0 to 23. The entry for 11 is 100,
// and the peak of 125 falls at 20 and 21.
constexpr std::array<int, 24> PERCENTAGE_BY_HOUR{20, 5,  5,  10, 10, 20, 20,  30,  40,  50,  80, 100,
                                                 90, 90, 80, 75, 60, 60, 110, 110, 125, 125, 95, 60};
constexpr IntRange WITHOUT_BASE_VALUE{10, 199};
constexpr IntRange NOISE{15, 29};

}  // namespace

REGISTER_CONTROLLER(ModesPageOnlinePlayersHandler);

// Scales the base value by the hour and then draws from a band around the result. A base of 1000
// at 20 hours gives 1250; with 20 below and 25 above, the figure is drawn between 1230 and 1275.
// The hour must lie in 0 to 23, or at() throws.
int DrawPlayersOnline(const std::string& baseValue, int localHour) {
    const std::optional<int> base = ParseInt(baseValue);
    // An empty or unreadable base value gets a figure that does not depend on the hour.
    if (!base) return WITHOUT_BASE_VALUE.Draw();
    const int above = NOISE.Draw();
    const int below = NOISE.Draw();
    const float share = static_cast<float>(PERCENTAGE_BY_HOUR.at(localHour)) / 100;
    const int scaled = static_cast<int>(static_cast<float>(*base) * share);
    return RandomInt(scaled - below, scaled + above);
}

void ModesPageOnlinePlayersHandler::OnBind() {
    OnClick("playWithFriends", &ModesPageOnlinePlayersHandler::OnPWFButtonClick);
    OnClick("/socialPopUp/enter", &ModesPageOnlinePlayersHandler::OnFBEnterClick);
    OnClick("/socialPopUp/connect", &ModesPageOnlinePlayersHandler::OnFBEnterClick);
    for (const Ref<Transition>& popUp : {Ref(obj_FacebookPopUp.Get()), Ref(obj_ApplePWFPopUp.Get())}) {
        // Captures the Ref by value, because the handlers outlive the loop and its list. The close
        // button and the back key share this one closure.
        const auto close = [popUp] { popUp->CloseAndHide(); };
        popUp->OnClick("close", close);
        AnswerBackKey("ModesSocial", popUp->node, close);
    }
}

void ModesPageOnlinePlayersHandler::OnEnable() {
    OnCalculateOnlinePlayer();
    UpdateFriendsOnlineData();
    // Must come before the unlock check, which may open this very pop-up.
    obj_FacebookPopUp->SetActive(false);
    CheckForPWFUnlock();
}

void ModesPageOnlinePlayersHandler::OnCalculateOnlinePlayer() {
    // The hour comes from the server's time, turned into local time to match the table.
    const int hour = BackendManager2::Instance->getServerDateTime().ToLocalTime().Calendar().hour;
    _onlinePlayersCount.clear();
    for (const RoomInfo& room : CardBankManager::Instance->allRoomsData.roomInfos) {
        _onlinePlayersCount.push_back(DrawPlayersOnline(room.onlinePlayerRandomValue, hour));
    }
    onlinePlayers->Set(fmt::format("players online : {}",
                                   std::reduce(_onlinePlayersCount.begin(), _onlinePlayersCount.end())));
}

void ModesPageOnlinePlayersHandler::UpdateFriendsOnlineData() {
    const bool isLoggedIn = services::TheSocialLogin().IsLoggedIn();
    const auto count =
        std::ranges::count_if(FacebookController::Instance->facebookFriendDataDict, [](const auto& entry) {
            // Any presence other than Offline counts, judged at the server's time.
            return PresenceAt(entry.second.onlineData, BackendManager2::getServerDateTime()) !=
                   Presence::Offline;
        });
    onlineFriends->Set(fmt::format("friends online : {}", count));
    onlineFriends->SetActive(isLoggedIn);
    onlineFriends_Login->SetActive(!isLoggedIn);
}

void ModesPageOnlinePlayersHandler::CheckForPWFUnlock() {
    // Goes below zero once more matches are played: 1 match leaves 2, and 5 leave -2. Hence the
    // tests for <= 0 further down.
    const int matchesLeft = MATCHES_TO_UNLOCK_FRIENDS - UserDeckManager::Instance->TotalMatches;
    // Equality limits the invitation to a total of exactly three matches, and the stored flag
    // keeps it from coming back when the page is reopened at that total.
    if (matchesLeft == 0 && Preferences::GetInt(KVRLIVE_PWF_DEMO) == 0) {
        Preferences::SetInt(KVRLIVE_PWF_DEMO, 1);
        ShowFBConnectPopUp();
    }
    btn_PWF->interactable = matchesLeft <= 0;
    obj_PWF_Unlocked->SetActive(matchesLeft <= 0);
    obj_PWF_Locked->SetActive(matchesLeft > 0);
    PWF_UnlockText->Set(fmt::format("Complete {} more matches to unlock.", matchesLeft));
}

void ModesPageOnlinePlayersHandler::OnPWFButtonClick() {
    if (UserDeckManager::Instance->isAppleUser) {
        obj_ApplePWFPopUp->SetActive(true);
    } else if (services::TheSocialLogin().IsLoggedIn()) {
        friendsWanted();
    } else {
        ShowFBConnectPopUp();
    }
}

void ModesPageOnlinePlayersHandler::ShowFBConnectPopUp() {
    // CheckForPWFUnlock calls this without looking at the kind of user, so the test is needed here
    // although the button's handler has its own.
    if (UserDeckManager::Instance->isAppleUser) return;
    const bool isLoggedIn = services::TheSocialLogin().IsLoggedIn();
    obj_FacebookPopUp->SetActive(true);
    obj_FBEnterButton->SetActive(isLoggedIn);
    obj_FBConnectButton->SetActive(!isLoggedIn);
}

// The login itself is offered inside the friends pop-up.
void ModesPageOnlinePlayersHandler::OnFBEnterClick() {
    obj_FacebookPopUp->SetActive(false);
    friendsWanted();
}

}  // namespace game
