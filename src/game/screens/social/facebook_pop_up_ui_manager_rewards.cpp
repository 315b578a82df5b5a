// Coins for having social friends in the game. One reward is on offer at a time.

#include "game/live/social/friend_reward_tiles.h"
#include "game/player/economy/economy_reports.h"
#include "game/records/social/friend_rules.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/social/facebook_pop_up_ui_manager.h"

namespace game {

using namespace menu;

namespace {

constexpr const char* COUNT_PREFIX = "FriendsCount_";
// Each number is one below the count that its event names: 9 goes with 10 or more. The -1 lies
// below even a count of 0.
constexpr Band COUNT_BANDS[] = {
    {-1, E_EVENT_NAME::PWF_FriendsData},
    {2, E_EVENT_NAME::FriendsCount_GreaterOrEqual3},
    {9, E_EVENT_NAME::FriendsCount_GreaterOrEqual10},
    {24, E_EVENT_NAME::FriendsCount_GreaterOrEqual25},
};

int FriendCount() {
    return static_cast<int>(FacebookController::Instance->facebookFriendDataDict.size());
}

// Worked out anew at each call from the claimed count and the present friends, so no stored offer
// can fall out of step. Empty when there is nothing to claim.
std::optional<int> RewardOnOffer() {
    return ClaimableReward(Deck().facebookFriendsRewardsClaimedCount, FriendCount());
}

}  // namespace

void FacebookPopUpUiManager::BindRewards() {
    for (int index = 1; const Ref<Button>& claim : rewardsPanel->GetAllInChildren<Button>()) {
        // The capture copies the present number and then steps the counter, so the first button
        // claims 1 and the second 2.
        claim->clicked.Add(this, [this, index = index++] { OnFriendsRewardClaim(index); });
    }
    OnClick("/friendsReward/claim", &FacebookPopUpUiManager::OnClaimButtonClick);
    OnClick("/friendsReward/close", &FacebookPopUpUiManager::CloseAutoClaim);
    AnswerBackKey("FriendsReward", obj_AutoClaimFriendsReward, [this] { CloseAutoClaim(); });
}

void FacebookPopUpUiManager::SetFriendsRewardsRegion() {
    rewardsPanel->Find<Text>("count")->Set(fmt::format("FRIENDS\n{}", FriendCount()));
    ReportBands(COUNT_BANDS, COUNT_PREFIX, FriendCount());

    const std::optional<int> onOffer = RewardOnOffer();
    ShowFriendRewards(rewardsPanel->Find("prizes"));
    // Rewards count from 1 and buttons from 0. With nothing on offer, 0 - 1 gives -1, which
    // matches no button.
    ShowOnly(rewardsPanel->GetAllInChildren<Button>(), onOffer.value_or(0) - 1);
    if (onOffer) OpenClaimPopUp(*onOffer);
}

void FacebookPopUpUiManager::OpenClaimPopUp(int index) {
    // This holds back the pop-up only; the panel's own claim button is shown either way.
    if (!Deck().isFacebookAccount) return;
    iCurrentClaimIndex = index;
    obj_AutoClaimFriendsReward->Find<Text>("coins")->Set(FRIEND_REWARDS.at(index - 1).coins);
    obj_AutoClaimFriendsReward->SetActive(true);
}

void FacebookPopUpUiManager::OnClaimButtonClick() {
    const int index = iCurrentClaimIndex;
    CloseAutoClaim();
    if (index >= 1 && index <= std::ssize(FRIEND_REWARDS)) OnFriendsRewardClaim(index);
}

void FacebookPopUpUiManager::OnFriendsRewardClaim(int index) {
    CloseAutoClaim();
    // The offer is checked again at the press, so a reward already claimed is not paid twice. An
    // empty offer equals no index, which also keeps the lookup below in range.
    if (index != RewardOnOffer()) return;
    const int coins = FRIEND_REWARDS.at(index - 1).coins;
    reports::Send(E_EVENT_NAME::PWF_Claimed, {fmt::format("FriendsClaimedIndex_{}", index),
                                              fmt::format("{}{}", COUNT_PREFIX, FriendCount())});
    Deck().facebookFriendsRewardsClaimedCount = index;
    Deck().AddCoins(coins);
    reports::CoinsGained(coins, "FriendsRewardClaim", "FriendsRewardClaimPage");
    // With the claimed count raised, this puts up the next reward at once if there are friends
    // enough for it.
    SetFriendsRewardsRegion();
}

}  // namespace game
