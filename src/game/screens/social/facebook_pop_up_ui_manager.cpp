// The page and its three lists. Rows are never changed in place: a list is built afresh.
#include "game/screens/social/facebook_pop_up_ui_manager.h"

#include "engine/ui/layout.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/friends.h"
#include "game/player/social/game_friends_controller.h"
#include "game/screens/online/rooms/modes_page_online_players_handler.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/social/facebook_friend_detail_page_manager.h"
#include "game/screens/social/single_facebook_friend_list_ui_manager.h"
#include "game/screens/social/single_friend_request_manager.h"

namespace game {

using namespace menu;

namespace {

using Ids = std::vector<std::string>;
using Records = OrderedMap<std::string, FriendData>;

/// With fewer social friends than this, the player is asked to invite more.
constexpr size_t ENOUGH_FRIENDS = 10;

Ids IdsOf(const Records& records) {
    Ids ids;
    for (const auto& [id, record] : records) ids.push_back(id);
    return ids;
}

// Keeps the ids that have both a record and a place in the list, in the order of the records.
// Records a, b, c with the list c, a, d give a, c: d has no record to show yet, and b is no longer
// listed.
Ids StillListed(const Records& records, const Ids& list) {
    Ids ids = IdsOf(records);
    std::erase_if(ids, [&](const std::string& id) { return std::ranges::count(list, id) == 0; });
    return ids;
}

// Each id is looked up in the records for its onlineData, so the ids must come from that same map;
// at() throws otherwise. The sort is stable: friends that rank equal keep the map's order and do
// not change places from one rebuild to the next.
Ids InListOrder(Ids ids, const Records& records) {
    std::ranges::stable_sort(ids, IsListedBefore,
                             [&](const std::string& id) -> auto& { return records.at(id).onlineData; });
    return ids;
}

}  // namespace

REGISTER_CONTROLLER(FacebookPopUpUiManager);

void FacebookPopUpUiManager::OnBind() {
    const auto leave = [this] {
        Click();
        BackFromFacebookPanel();
    };
    OnClick("friendLists/back", leave);
    AnswerBackKey("Rooms", node, leave);
    OnClick("edit", &FacebookPopUpUiManager::EditGameFriendButton);
    OnClick("inviteFriends", &FacebookPopUpUiManager::OnInviteClick);
    OnClick("sendInvitation", [] { UiManager::Find()->InviteNow(); });
    tabs->selected.Add(this, &FacebookPopUpUiManager::TopPanelTabClicked);
    ModesPageOnlinePlayersHandler::friendsWanted.Add(this, &FacebookPopUpUiManager::FriendButtonClicked);
    BindRewards();
    BindChallenge();

    FacebookController& social = *FacebookController::Instance;
    social.friendListChanged.Add(this, &FacebookPopUpUiManager::ShowFriendsList);
    social.friendChanged.Add(this, &FacebookPopUpUiManager::ChangeUiOfFriend);
    social.friendsLoginFailed.Add(this, &FacebookPopUpUiManager::BackFromFacebookPanel);
    GameFriendsController::Instance->changed.Add(this, [this] {
        // The social list is not drawn from this controller's data, so its rows are left alone.
        if (currentFriendsTabIndex != SOCIAL_FRIENDS) RebuildOpenTab();
    });
}

void FacebookPopUpUiManager::OnInviteClick() {
    FacebookController::Instance->InviteFriends();
}

void FacebookPopUpUiManager::FriendButtonClicked() {
    Click();
    UiManager::Find()->pages->playModesPanel->SetActive(false);
    SetActive(true);
    tabs->Toggles()[SOCIAL_FRIENDS]->ShowOn(true);
    // Called directly, so the tab opens whether or not ShowOn raises the selected event. Should
    // both happen, the second call returns at its first line.
    TopPanelTabClicked(SOCIAL_FRIENDS);
}

void FacebookPopUpUiManager::BackFromFacebookPanel() {
    Close();
    UiManager::Find()->pages->playModesPanel->SetActive(true);
}

// The order matters. With NO_TAB set first, the RebuildOpenTab at the end of CloseChallengeUI
// builds nothing, and the next opening counts as a change of tab. CancelChallengeSent must come
// before CloseChallengeUI, which hides the panel around the waiting view that it tests, and which
// also calls off the delayed close that it schedules.
void FacebookPopUpUiManager::Close() {
    currentFriendsTabIndex = NO_TAB;
    CancelChallengeSent();
    CloseChallengeUI();
    BackFromFriendsRoomList();
    CloseAutoClaim();
    SetActive(false);
}

void FacebookPopUpUiManager::ShowSquadUpdatePopUp(UI_MESSAGE_TYPE type) {
    BackFromFacebookPanel();
    UiManager::Find()->ShowMessagePopUp(type);
}

void FacebookPopUpUiManager::TopPanelTabClicked(int index) {
    // Stores the new tab and compares the old one in a single step. Choosing the open tab again
    // neither reloads it nor reports it twice.
    if (std::exchange(currentFriendsTabIndex, index) == index) return;
    // NO_TAB matches no list, so all stay hidden until MakeRows shows the open one.
    ShowOnly(lists, NO_TAB);
    // RebuildOpenTab does nothing while this view is on, so it has to be switched off for the two
    // other tabs before they are built below.
    loading->SetActive(index == SOCIAL_FRIENDS);
    rewardsPanel->SetActive(false);
    editButton->SetActive(index == GAME_FRIENDS);
    Report(E_EVENT_NAME::Modes, "PWF");

    if (index != SOCIAL_FRIENDS) return RebuildOpenTab();
    if (!FacebookController::isFBLoggedIn()) return FacebookController::Instance->LoginFromPlayWithFriends();
    // One request at a time: the flag is raised here and lowered in ShowFriendsList. Coming back
    // to the tab in between shows the loading view and waits for the same answer.
    if (!std::exchange(isLoadingData, true)) BackendManager2::Instance->UpdateFacebookFriendListAndData();
}

void FacebookPopUpUiManager::ShowFriendsList() {
    // Lowered before the tab is looked at, because the list may arrive when the player has already
    // moved to another tab. Otherwise the next visit would wait for a request that is over.
    isLoadingData = false;
    if (currentFriendsTabIndex != SOCIAL_FRIENDS) return;
    LoadCompleteShowUi();
    // 9 friends bring up the invitation, 10 do not.
    if (FacebookController::Instance->facebookFriendDataDict.size() < ENOUGH_FRIENDS) {
        UiManager::Find()->ShowInviteMessagePopUp(true);
    }
}

void FacebookPopUpUiManager::ChangeUiOfFriend(const std::string& socialId) {
    if (currentFriendsTabIndex == SOCIAL_FRIENDS) RebuildOpenTab();
    // Told whichever tab is open, since the detail page lies above this one. It ignores friends
    // other than the one it shows.
    FacebookFriendDetailPageManager::Find()->UpdatePresenceOf(socialId);
}

void FacebookPopUpUiManager::RebuildOpenTab() {
    // While the loading view is on, the social list has yet to arrive, and a change of one friend
    // must not draw it early. ShowFriendsList gets past this by calling LoadCompleteShowUi
    // directly.
    if (loading->IsActiveSelf()) return;
    switch (currentFriendsTabIndex) {
        case SOCIAL_FRIENDS: return LoadCompleteShowUi();
        case GAME_FRIENDS: return ShowUserFriendsUi();
        case REQUESTS: return ShowFriendRequests();
    }
}

// The first child of "rows" is the template that the rows are cloned from. There is one row for
// each id, in the same order, so callers can step through both together without running past the
// end. With no ids the "empty" node is shown instead. A real tab must be open, as its index picks
// the list.
std::vector<Ref<Node>> FacebookPopUpUiManager::MakeRows(const Ids& ids) {
    const Ref<Node> list = lists[currentFriendsTabIndex], rowTemplate = list->Find("rows")->Child(0);
    list->SetActive(true);
    list->Find("empty")->SetActive(ids.empty());
    ClearClones(rowTemplate);
    std::vector<Ref<Node>> rows(ids.size());
    std::ranges::generate(rows, [&] { return Clone(rowTemplate); });
    return rows;
}

void FacebookPopUpUiManager::LoadCompleteShowUi() {
    const Records& friends = FacebookController::Instance->facebookFriendDataDict;
    const Ids ids = InListOrder(IdsOf(friends), friends);
    for (auto id = ids.begin(); const Ref<Node>& row : MakeRows(ids)) {
        row->Require<SingleFacebookFriendListUiManager>()->SetUp(*id++, true);
    }
    // Only from here on does RebuildOpenTab act on this tab.
    loading->SetActive(false);
    rewardsPanel->SetActive(true);
    // The number of friends may have changed, so the rewards are worked out afresh with each
    // rebuild.
    SetFriendsRewardsRegion();
}

void FacebookPopUpUiManager::ShowUserFriendsUi() {
    const GameFriendsController& known = *GameFriendsController::Instance;
    const Ids ids = InListOrder(StillListed(known.gameFriendsDataDict, known.gameFriendsUserIds),
                                known.gameFriendsDataDict);
    for (auto id = ids.begin(); const Ref<Node>& node : MakeRows(ids)) {
        const auto row = node->Require<SingleFacebookFriendListUiManager>();
        row->SetUpGameFriend(*id++, true);
        // The rows are new clones each time, so the edit mode has to be applied again after every
        // rebuild.
        row->ShowRemoveButton(isGameFriendRemovableMode);
    }
}

void FacebookPopUpUiManager::ShowFriendRequests() {
    const GameFriendsController& known = *GameFriendsController::Instance;
    const Ids ids = StillListed(known.friendRequestDataDict, known.friendRequestUserIds);
    for (auto id = ids.begin(); const Ref<Node>& row : MakeRows(ids)) {
        row->Require<SingleFriendRequestManager>()->SetUp(*id++);
    }
}

// The button is shown on the GAME_FRIENDS tab alone, so the rows built here go into the right
// list. Mode and label outlast a change of tab together.
void FacebookPopUpUiManager::EditGameFriendButton() {
    isGameFriendRemovableMode = !isGameFriendRemovableMode;
    editButton->SetLabel(isGameFriendRemovableMode ? "DONE" : "EDIT");
    ShowUserFriendsUi();
}

// The page opens at once in its loading state, and the fetched record fills it by way of
// ShowFetchedRecord. The callbacks capture the id but not this object: they look the pop-up up
// again when the answer comes, as it may be gone by then.
void FacebookPopUpUiManager::OpenFriendDetailPage(const std::string& friendId, bool isGameFriend) {
    FacebookFriendDetailPageManager::Find()->OpenForFriend(friendId);
    if (isGameFriend) {
        BackendManager2::Instance->FetchPublicDataOfUserFriendForDetailPage(friendId).Then(
            [friendId](const auto& record) {
                if (const auto popUp = FindOfType<FacebookPopUpUiManager>())
                    popUp->GameFriendDataIsReady(friendId, record.Result());
            });
    } else {
        BackendManager2::Instance->FetchPublicDataOfDeviceIdForDetailPage(friendId).Then(
            [friendId](const auto& record) {
                if (const auto popUp = FindOfType<FacebookPopUpUiManager>())
                    popUp->FriendDataIsReady(friendId, record.Result());
            });
    }
}

void FacebookPopUpUiManager::FriendDataIsReady(const std::string& socialId, const UserPublicData& record) {
    ShowFetchedRecord(socialId, false, record);
}

void FacebookPopUpUiManager::GameFriendDataIsReady(const std::string& userId, const UserPublicData& record) {
    ShowFetchedRecord(userId, true, record);
}

void FacebookPopUpUiManager::ShowFetchedRecord(const std::string& friendId, bool isGameFriend,
                                               const UserPublicData& record) {
    // Stored first, because SetUp reads the record back through FriendWithId. It is kept even if
    // the page has moved on and SetUp ignores the call.
    FriendWithId(friendId, isGameFriend).userPublicData = record;
    FacebookFriendDetailPageManager::Find()->SetUp(friendId, isGameFriend);
}

}  // namespace game
