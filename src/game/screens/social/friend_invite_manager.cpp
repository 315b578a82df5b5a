/*
 * Shows a friend's challenge and passes the user's answer to FacebookController. SetUp fills the
 * card and unfolds it, after which the buttons accept, decline or fold. Folding hides the card
 * alone, so the fold button remains to bring it back.
 */
#include "game/screens/social/friend_invite_manager.h"

#include "base/strings.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/social/facebook_pop_up_ui_manager.h"
#include "game/screens/social/player_plate.h"

namespace game {

REGISTER_CONTROLLER(FriendInviteManager);

void FriendInviteManager::OnBind() {
    OnClick("accept", &FriendInviteManager::InviteYesPressed);
    OnClick("decline", &FriendInviteManager::InviteNoPressed);
    OnClick("fold", &FriendInviteManager::CollapseOrExpand);
}

void FriendInviteManager::SetUp(const CurrentOnlineData& challenger, const RoomInfo& room) {
    menu::Click();
    menu::Plugins().VibrateDevice();
    card->Find<PlayerPlate>("plate")->Show(challenger);
    card->Find<Text>("room")->Set(
        fmt::format("IS CHALLENGING YOU IN <color=#81f50dff>{}</color> STADIUM for", ToUpper(room.roomName)));
    card->Find<Text>("fee/amount")->Set(room.entryFee);
    // The last challenge may have been left folded, so each new one opens the card.
    Expand(true);
}

void FriendInviteManager::InviteYesPressed() {
    const Ref<UiManager> menu = UiManager::Find();
    // Tested before anything is closed or answered: with too few coins the challenge stands, and
    // can still be declined or accepted later.
    if (!FacebookController::Instance->CanAcceptInvite()) return menu->OpenNotEnoughCoins();
    // Left standing, a challenge of the user's own could still be accepted, and pull him out of this match.
    menu->pages->facebookPopUpUiManager->Close();
    FacebookController::Instance->InviteReplyYes();
}

void FriendInviteManager::InviteNoPressed() {
    FacebookController::Instance->InviteReplyNo();
    SetActive(false);
}

void FriendInviteManager::CollapseOrExpand() {
    Expand(!card->IsActiveSelf());
}

void FriendInviteManager::Expand(bool expanded) {
    card->SetActive(expanded);
    // A y scale of -1 turns the arrow upside down while the card is folded.
    arrow->SetLocalScale({1, expanded ? 1 : -1, 1});
}

}  // namespace game
