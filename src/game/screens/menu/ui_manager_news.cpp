// The menu's side of what the lower bands announce: the player's state is ready, a friend challenges, a
// tournament round opens, the account has moved onto this device. Heard only while the menu is shown, as each
// of these once asked whether there was a menu to tell.

#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/backend/friends.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/social/facebook_pop_up_ui_manager.h"

namespace game {

// Each subscription carries this as its key, which is how StopListeningToPlayer finds it again;
// whatever is added here needs its Remove there. The deck manager must already exist, since it is
// used without a check.
void UiManager::ListenToPlayer() {
    UserDeckManager::Instance->ReadyForMenu.Add(this, &UiManager::InitialStart);

    BackendManager2::challengePushed.Add(
        this, [this](const std::string& challengerId, const std::string& roomId, bool isGameFriend) {
            // Dropped before IncomingChallenge is asked, so during this flow the controller never
            // sees the push.
            if (isInFtueFlow) return;
            // An empty answer means there is nothing to show, and the push ends here.
            if (const auto news =
                    FacebookController::Instance->IncomingChallenge(challengerId, roomId, isGameFriend))
                OpenFacebookInvitePanel(news->challenger, news->room);
        });
    BackendManager2::tournamentRoundOpened.Add(this, [this](const std::string& tournamentId) {
        if (!isInFtueFlow) OpenTournamentRoundReady(tournamentId);
    });

    FacebookController::challengeDelivered.Add(this, [] {
        // The pop-up is looked up when the news arrives, not when the menu subscribes, so one that
        // is absent is simply passed over.
        if (const auto popUp = FindOfType<FacebookPopUpUiManager>()) popUp->ChallengeSentSuccess();
    });
    FacebookController::challengeTurnedDown.Add(this, [] {
        if (const auto popUp = FindOfType<FacebookPopUpUiManager>()) popUp->CancelChallengeSent();
    });
    FacebookController::challengeWithdrawn.Add(
        this, [this] { popUps->facebookChallengeInvitePanel->SetActive(false); });
    FacebookController::accountMoved.Add(this, [this] {
        SetUpRewardKitBags();
        userProfilePicManager->SetUpPicture();
    });
    FacebookController::backHome.Add(this, [this] {
        ResetUiState();
        OpenMainScreen();
    });
    FacebookController::pictureChanged.Add(this, [this] { userProfilePicManager->SetUpPicture(); });
    // Goes straight to LoadGame, past the entry fee and team strength checks that PlayEnterInRoom
    // makes.
    friendMatchReady.Add(this, &UiManager::LoadGame);
}

// Mirrors ListenToPlayer entry for entry. An event left out would go on calling a menu that no
// longer listens.
void UiManager::StopListeningToPlayer() {
    // This event belongs to an instance, which may already be gone when the menu closes; the
    // others do not hang on it.
    if (UserDeckManager::Instance) UserDeckManager::Instance->ReadyForMenu.Remove(this);
    BackendManager2::challengePushed.Remove(this);
    BackendManager2::tournamentRoundOpened.Remove(this);
    FacebookController::challengeDelivered.Remove(this);
    FacebookController::challengeTurnedDown.Remove(this);
    FacebookController::challengeWithdrawn.Remove(this);
    FacebookController::accountMoved.Remove(this);
    FacebookController::backHome.Remove(this);
    FacebookController::pictureChanged.Remove(this);
    friendMatchReady.Remove(this);
}

}  // namespace game
