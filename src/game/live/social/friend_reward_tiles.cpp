/*
 * Fills one tile for each entry of FRIEND_REWARDS, so `tiles` needs at least that many children,
 * in the same order.
 */
#include "game/live/social/friend_reward_tiles.h"

#include "engine/ui/widgets.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/social/friend_rules.h"

namespace game {

void ShowFriendRewards(Ref<Node> tiles) {
    for (int index = 0; const FriendReward& reward : FRIEND_REWARDS) {
        const Ref<Node> tile = tiles->Child(index++);
        tile->Find<Text>("coins")->Set(reward.coins);
        tile->Find<Text>("needs")->Set(fmt::format("{} FRIENDS", reward.friendsNeeded));
        // `index` is already one ahead: with two claimed, tiles one and two are ticked.
        tile->Find("tick")->SetActive(index <= UserDeckManager::Instance->facebookFriendsRewardsClaimedCount);
    }
}

}  // namespace game
