// The older top bar and gift on the two-innings result screen. That screen lives in the match, below the
// menus, so it cannot reach these two; they find it above them as they are bound and listen to it.

#include "game/match/show/hud/stats_menu.h"
#include "game/screens/home/spin_wheel.h"
#include "game/screens/home/topbar_manager.h"

namespace game {

void TopbarManager::ListenToResultScreen() {
    if (const Ref<StatsMenu> menu = node->GetInParent<StatsMenu>())
        menu->earningsCounted.Add(this, &TopbarManager::UpdateTopBarUIWithAnim);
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
