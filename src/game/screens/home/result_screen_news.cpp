// The older top bar and gift on the two-innings result screen and over a challenge's end. Those screens live
// in the match, below the menus, so they cannot reach these two; they find them as they are bound and
// listen to them.

#include "game/match/show/hud/challenge_screens.h"
#include "game/match/show/hud/stats_menu.h"
#include "game/screens/home/spin_wheel.h"
#include "game/screens/home/topbar_manager.h"

namespace game {

void TopbarManager::ListenToResultScreen() {
    if (const Ref<StatsMenu> menu = node->GetInParent<StatsMenu>())
        menu->earningsCounted.Add(this, &TopbarManager::UpdateTopBarUIWithAnim);
    const Ref<Node> challenge = node->Root()->TryFind("endChallenge");
    if (const Ref<EndChallengeScreen> end = challenge ? challenge->Get<EndChallengeScreen>() : nullptr) {
        end->earningsCounted.Add(this, &TopbarManager::UpdateTopBarUIWithAnim);
        end->walletAsked.Add(this, &TopbarManager::UpdateTopBar);
    }
}

void GiftHandler::ListenToResultScreen() {
    const Ref<StatsMenu> menu = node->GetInParent<StatsMenu>();
    if (!menu) return;
    menu->giftOffered.Add(this, [this, menu] {
        closed = [menu] { menu->GiftClosed(); };
        EnableGiftPanel(menu->node->Find<TopbarManager>("topBar"));
    });
}

}  // namespace game
