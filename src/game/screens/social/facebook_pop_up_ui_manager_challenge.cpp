// The challenger's side: choose a room, then wait. A "yes" ends the wait by changing the scene; everything
// else ends it through CancelChallengeSent.

#include "game/player/backend/friends.h"
#include "game/screens/online/rooms/play_rooms_manager.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/social/facebook_pop_up_ui_manager.h"
#include "game/screens/social/player_plate.h"

namespace game {

using namespace menu;

namespace {

// Both the length of the countdown and the full scale of the bar.
constexpr int WAIT_SECONDS = 60;
constexpr float CANCELLED_VIEW_TIME = 2;

}  // namespace

void FacebookPopUpUiManager::BindChallenge() {
    OnClick("challengeRooms/back", &FacebookPopUpUiManager::BackFromFriendsRoomList);
    AnswerBackKey("FriendRooms", roomChooser, [this] { BackFromFriendsRoomList(); });
    OnClick("/challengeWait/cancel", &FacebookPopUpUiManager::CancelChallengeSent);
    AnswerBackKey("ChallengeSent", challengeSentWaitingPanel, [this] { CancelChallengeSent(); });
}

// The chooser's callback carries only the room and the kind of friend. The id waits in
// challengeFriendId until a room is chosen, and BackFromFriendsRoomList clears it.
void FacebookPopUpUiManager::InviteFriendForChallenge(const std::string& friendId, bool isGameFriend) {
    Click();
    challengeFriendId = friendId;
    roomChooser->SetActive(true);
    roomChooser->GetInChildren<PlayRoomsManager>()->SetUpRooms(
        /*isFtue=*/false,
        RoomChallenge{FriendWithId(friendId, isGameFriend).onlineData.userUnlockedRoomIndexList,
                      [this, isGameFriend](int room) { ChallengerRoomChosen(room, isGameFriend); }});
}

void FacebookPopUpUiManager::BackFromFriendsRoomList() {
    challengeFriendId.clear();
    roomChooser->SetActive(false);
}

void FacebookPopUpUiManager::ChallengerRoomChosen(int roomIndex, bool isGameFriend) {
    // Coins equal to the fee are enough: 500 will enter a room that costs 500. With fewer, the
    // chooser stays open for another choice.
    if (Deck().Coins < Bank().allRoomsData.roomInfos.at(roomIndex).entryFee) {
        return UiManager::Find()->OpenNotEnoughCoins();
    }
    roomChooser->SetActive(false);
    challengeSentWaitingPanel->Find<PlayerPlate>("plate")->Show(
        FriendWithId(challengeFriendId, isGameFriend).onlineData);
    // The wait before this one may have ended with the cancelled view showing, so both views are
    // set again.
    challengeWaitingShowPanel->SetActive(true);
    cancelledView->SetActive(false);
    timeLeft = WAIT_SECONDS;
    ShowTimeLeft();
    challengeSentWaitingPanel->SetActive(true);
    // Sent last, with the waiting view already up: ChallengeSentSuccess takes a hidden view to
    // mean that the player gave up.
    FacebookController::Instance->SendInviteForFriendIndex(challengeFriendId, roomIndex, isGameFriend);
}

// The countdown starts here, on delivery, and not when the invitation is sent. The exchange turns
// away a second success for the same challenge, which would start another countdown.
void FacebookPopUpUiManager::ChallengeSentSuccess() {
    // The player may have given up while the invitation was on its way.
    if (!challengeWaitingShowPanel->IsActive() || std::exchange(isChallengeSent, true)) return;
    Deck().UserBusyStatusChange(true);
    InvokeRepeating(&FacebookPopUpUiManager::ReduceTimeLeftUI, 1, 1);
}

void FacebookPopUpUiManager::ReduceTimeLeftUI() {
    // From 60 the first tick shows 59; the tick that reaches 0 cancels instead of showing it.
    --timeLeft > 0 ? ShowTimeLeft() : CancelChallengeSent();
}

void FacebookPopUpUiManager::ShowTimeLeft() {
    challengeWaitingShowPanel->Find<Text>("time")->Set(fmt::format("{} SECONDS", timeLeft));
    // The cast keeps the fraction: 45 of 60 gives 0.75, where whole numbers would give 0.
    challengeWaitingShowPanel->Find<Slider>("bar")->SetValue(static_cast<float>(timeLeft) / WAIT_SECONDS);
}

// The waiting view itself marks a challenge that stands. Hiding it makes a second call return at
// once, so the cancellation goes out once.
void FacebookPopUpUiManager::CancelChallengeSent() {
    if (!challengeWaitingShowPanel->IsActive()) return;
    CancelInvoke(&FacebookPopUpUiManager::ReduceTimeLeftUI);
    challengeWaitingShowPanel->SetActive(false);
    cancelledView->SetActive(true);
    Invoke(&FacebookPopUpUiManager::CloseChallengeUI, CANCELLED_VIEW_TIME);
    FacebookController::Instance->FriendChallengeCancelled();
}

void FacebookPopUpUiManager::CloseChallengeUI() {
    // Close may come here while the delayed call is still due. Left running, it could shut the
    // panel of a new challenge.
    CancelInvoke(&FacebookPopUpUiManager::CloseChallengeUI);
    // The busy status is given back only if ChallengeSentSuccess took it.
    if (std::exchange(isChallengeSent, false)) Deck().UserBusyStatusChange(false);
    challengeSentWaitingPanel->SetActive(false);
    RebuildOpenTab();
}

}  // namespace game
