/*
 * Draws a friend as a row of a list, or as the header of the detail page, and acts on its buttons.
 * The row keeps only an id and the kind of friend; Friend() looks the data up at each use, so
 * there is no copy to go stale. Each set-up fills the plate and then calls ShowPresence, which
 * resets whatever depends on presence, before adding its own touches. Opening the details or
 * sending a challenge first compares squad versions, then hands over to the friends pop-up.
 */
#include "game/screens/social/single_facebook_friend_list_ui_manager.h"

#include "base/clock.h"
#include "engine/ui/layout.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/friends.h"
#include "game/player/social/game_friends_controller.h"
#include "game/screens/social/facebook_friend_detail_page_manager.h"
#include "game/screens/social/facebook_pop_up_ui_manager.h"

namespace game {
namespace {

struct PresenceLook {
    const char* text;
    const char* style;
};

/// By Presence.
constexpr PresenceLook LOOKS[] = {{"OFFLINE", "quiet"}, {"ONLINE", "green"}, {"IN MATCH", "gold"}};

// Searched for, because a row can also sit in the detail page's header, outside the pop-up.
FacebookPopUpUiManager& FriendsPopUp() {
    return *FindOfType<FacebookPopUpUiManager>();
}

}  // namespace

REGISTER_CONTROLLER(SingleFacebookFriendListUiManager);

void SingleFacebookFriendListUiManager::OnBind() {
    OnClick("", &SingleFacebookFriendListUiManager::ClickForDetailPage);
    OnClick("challenge", &SingleFacebookFriendListUiManager::InvitePressed);
    OnClick("poke", &SingleFacebookFriendListUiManager::onPokeClick);
    OnClick("remove", &SingleFacebookFriendListUiManager::RemoveGameFriend);
}

// Needs the id and kind that ShowFriend stores. SetUpStranger stores neither, so its buttons must
// not lead here.
const CurrentOnlineData& SingleFacebookFriendListUiManager::Friend() const {
    return FriendWithId(myFriendUserId, isGameFriend).onlineData;
}

void SingleFacebookFriendListUiManager::SetUp(const std::string& socialId, bool clickable) {
    ShowFriend(socialId, false, clickable);
    const Presence presence = PresenceAt(Friend(), BackendManager2::getServerDateTime());
    ShowPresence(presence);
    // ShowPresence has just hidden the last-seen text and the poke button; only an offline friend
    // gets them back.
    if (presence != Presence::Offline) return;
    setOnlineData();
    SetVisibilityOfPokeButton();
}

void SingleFacebookFriendListUiManager::setOnlineData() {
    lastSeen->Set(LastSeenText(SinceLastSave(Friend(), WallClock().UtcNow())));
    lastSeen->SetActive(true);
}

void SingleFacebookFriendListUiManager::SetVisibilityOfPokeButton() {
    pokeButton->SetActive(!BackendManager2::Instance->CheckIsFriendAlreadyPoked(Friend().myUserTokenId));
}

void SingleFacebookFriendListUiManager::SetUpGameFriend(const std::string& userId, bool clickable) {
    ShowFriend(userId, true, clickable);
    ShowPresence(PresenceOf(Friend()));
}

void SingleFacebookFriendListUiManager::SetUpStranger(const CurrentOnlineData& player) {
    canClick = false;
    plate->Show(player);
    // Offline disables the challenge button and hides the poke button, both of which need a
    // friend's id.
    ShowPresence(Presence::Offline);
    // Must come after ShowPresence, which shows the tag: a stranger's presence is not known here.
    statusTag->SetActive(false);
}

void SingleFacebookFriendListUiManager::ShowFriend(const std::string& id, bool gameFriend, bool clickable) {
    myFriendUserId = id;
    isGameFriend = gameFriend;
    canClick = clickable;
    // Friend() reads the fields set above, so the plate comes last.
    plate->Show(Friend());
}

// Sets each part both ways, as the detail page's header is reused from one friend to the next. A
// friend in a match gets the glow and the gold style, but cannot be challenged: that takes Online
// exactly.
void SingleFacebookFriendListUiManager::ShowPresence(Presence presence) {
    const PresenceLook& look = LOOKS[int(presence)];
    Restyle(indicator, look.style);
    Restyle(statusTag, look.style);
    status->Set(look.text);
    statusTag->SetActive(true);
    onlineGlow->SetActive(presence != Presence::Offline);
    inviteBtn->interactable = presence == Presence::Online;
    lastSeen->SetActive(false);
    pokeButton->SetActive(false);
}

// The two buttons exclude each other, so a friend cannot be challenged while the list is being
// edited.
void SingleFacebookFriendListUiManager::ShowRemoveButton(bool shown) {
    removeButton->SetActive(shown);
    inviteBtn->SetActive(!shown);
}

// On a mismatch this also closes the friends page, through ShowSquadUpdatePopUp, so callers must
// stop when it returns false. The message asks whichever side is behind to update.
bool SingleFacebookFriendListUiManager::CheckSquadVersionsMatch() {
    const SquadVersion version =
        CompareSquadVersions(Friend().playerSquadVersion, BackendManager2::Instance->onlineDataVersion);
    if (version == SquadVersion::Same) return true;
    FriendsPopUp().ShowSquadUpdatePopUp(version == SquadVersion::FriendIsNewer
                                            ? UI_MESSAGE_TYPE::UpdateYourSquad
                                            : UI_MESSAGE_TYPE::UpdateFriendSquad);
    return false;
}

void SingleFacebookFriendListUiManager::ClickForDetailPage() {
    // canClick is tested first, so a tap on the header does not bring up the version message.
    if (canClick && CheckSquadVersionsMatch())
        FriendsPopUp().OpenFriendDetailPage(myFriendUserId, isGameFriend);
}

void SingleFacebookFriendListUiManager::InvitePressed() {
    // A row that is not clickable is the detail page's header, and that page would cover the room
    // chooser.
    if (!canClick) FacebookFriendDetailPageManager::Find()->SetActive(false);
    if (CheckSquadVersionsMatch()) FriendsPopUp().InviteFriendForChallenge(myFriendUserId, isGameFriend);
}

void SingleFacebookFriendListUiManager::onPokeClick() {
    // Hidden at once, so that a second tap does not send another poke.
    pokeButton->SetActive(false);
    BackendManager2::Instance->PokeFriendToComeOnline(Friend().nickName, Friend().myUserTokenId);
}

void SingleFacebookFriendListUiManager::RemoveGameFriend() {
    // The row is not touched here; the open list is rebuilt when the controller raises its changed
    // event.
    GameFriendsController::Instance->RemoveFriend(myFriendUserId);
}

}  // namespace game
