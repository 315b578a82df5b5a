// The friends page of the main menu: three lists, the rewards for having friends, and a challenge from
// the choice of its room to the end of the wait.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"
#include "game/screens/shell/ui_message_pop_up.h"

namespace game {

struct UserPublicData;

class FacebookPopUpUiManager final : public Component {
public:
    /// Opens it on the social friends, by way of the login if need be.
    void FriendButtonClicked();
    void BackFromFacebookPanel();
    /// Takes its pop-ups with it, and withdraws a challenge that stands.
    void Close();
    void ShowSquadUpdatePopUp(UI_MESSAGE_TYPE type);

    void OpenFriendDetailPage(const std::string& friendId, bool isGameFriend);
    void FriendDataIsReady(const std::string& socialId, const UserPublicData& record);
    void GameFriendDataIsReady(const std::string& userId, const UserPublicData& record);

    // The challenge (facebook_pop_up_ui_manager_challenge.cpp)

    void InviteFriendForChallenge(const std::string& friendId, bool isGameFriend);
    void ChallengeSentSuccess();
    /// Does nothing unless the wait is on.
    void CancelChallengeSent();

private:
    enum Tab { NO_TAB = -1, SOCIAL_FRIENDS, GAME_FRIENDS, REQUESTS };

    void OnBind() override;

    void TopPanelTabClicked(int index);
    void ShowFriendsList();
    void ChangeUiOfFriend(const std::string& socialId);
    void RebuildOpenTab();
    void LoadCompleteShowUi();
    void ShowUserFriendsUi();
    void ShowFriendRequests();
    /// Takes the open tab's old rows away, and makes one for each id.
    std::vector<Ref<Node>> MakeRows(const std::vector<std::string>& ids);
    void EditGameFriendButton();
    void OnInviteClick();
    void ShowFetchedRecord(const std::string& friendId, bool isGameFriend, const UserPublicData& record);

    // The rewards (facebook_pop_up_ui_manager_rewards.cpp). They count from 1.

    void BindRewards();
    void SetFriendsRewardsRegion();
    void OpenClaimPopUp(int index);
    void OnFriendsRewardClaim(int index);
    /// The auto-claim pop-up's button: the reward it offers, if any.
    void OnClaimButtonClick();
    void CloseAutoClaim() { obj_AutoClaimFriendsReward->SetActive(false); }

    void BindChallenge();
    void BackFromFriendsRoomList();
    void ChallengerRoomChosen(int roomIndex, bool isGameFriend);
    void ReduceTimeLeftUI();
    void ShowTimeLeft();
    void CloseChallengeUI();

    Bound<ToggleGroup> tabs{"tabs"};
    BoundList<Node> lists{"lists"};
    Bound<Node> loading{"loading"}, rewardsPanel{"rewards"}, roomChooser{"challengeRooms"};
    Bound<Button> editButton{"edit"};
    Bound<Node> obj_AutoClaimFriendsReward{"/friendsReward"}, challengeSentWaitingPanel{"/challengeWait"};
    Bound<Node> challengeWaitingShowPanel{"/challengeWait/waiting"},
        cancelledView{"/challengeWait/cancelled"};

    int currentFriendsTabIndex = NO_TAB;
    bool isGameFriendRemovableMode = false;
    bool isLoadingData = false;
    int iCurrentClaimIndex = 1;

    /// The invitation was delivered, and the user counts as busy.
    bool isChallengeSent = false;
    std::string challengeFriendId;
    int timeLeft = 0;
};

}  // namespace game
