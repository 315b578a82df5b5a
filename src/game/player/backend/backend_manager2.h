// The game's side of the backend: the start-up chain, the server's clock, every way to sign in and out.
// It outlives every scene. Each step of the chain starts the next; any failure ends in one error path.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/json_fwd.h"
#include "engine/scene/component.h"
#include "game/player/economy/signed_in_account.h"
#include "game/player/economy/start_up_chain.h"
#include "game/records/data/cards.h"
#include "game/records/data/save_document.h"
#include "game/records/data/store_card_data.h"
#include "game/records/data/tournament_ticket_data.h"
#include "game/records/fwd.h"

namespace wire {
struct ChallengeChannel;
struct User;
}  // namespace wire

namespace game {

enum class E_EVENT_NAME;

/// Number by number, so that 1.3.10 is older than 1.4. None unless both are digits and dots.
std::optional<bool> IsOlderVersion(std::string_view version, std::string_view than);
/// The text between the last "=" of an invitation and the next "/", once it is out of any wrapping link.
std::string RoomIdInLink(std::string_view link);
/// Whether a signed-in Apple credential's user replaces the one stored: only where none is, or for another.
bool ReplacesStoredAppleId(std::string_view stored, std::string_view credentialUser);

class BackendManager2 final : public Component, public SignedInAccount, public StartUpChain {
public:
    static inline Ref<BackendManager2> Instance;

    // These three also work where there is no backend manager.

    /// UTC, by the server, moving on in whole seconds of real time. The device's clock until the server is
    /// heard.
    static DateTime getServerDateTime() { return ServerDateTime(); }
    /// NO_USER while nobody is signed in.
    static std::string GetUserID() { return SignedInUserId(); }
    static std::string getMailID();
    DateTime ServerNow() const override;
    std::string UserId() const override;

    // The chain (backend_manager2.cpp, backend_manager2_gates.cpp)

    void InitBackend();
    void GameVersionIsCorrect();
    void checkForTimeoutTimerAndStop() override { routineForLoginTime.Stop(); }
    /// The error path: signs out, forgets the player and shows the time-out pop-up.
    void StopRoutinesAndShowErrorPage();
    /// Into the log that the time-out pop-up can send.
    void SendLogToServer(const std::string& message) override;
    void SendLogOnFeedback();
    void DetectCountryFallback();

    // The player's document and the game's data (backend_manager2_data.cpp)

    void CheckForUserData();
    void StartWithDataFromDbForAuth();
    void StartWithNewData();
    void StartSaveToDbV2(const UserPlayerCardSaveDataV2& document);
    /// Fetches the newest catalogue from the menu, behind the common waiting pop-up.
    void UpdatePlayerSquadFromGame();

    AllDataPack allDataPack;
    float onlineDataVersion = 0;
    /// A newer catalogue was downloaded and stored in this run.
    bool letsDownload = false;
    StoreCardData storeCardData;
    bool isLoadFromOnline = false;
    std::optional<UserPlayerCardSaveDataV2> saveDataFromOnlineV2;

    // The hand-over to the player's state at the chain's end (backend_manager2_start.cpp)

    const StoreCardData& DownloadedStoreData() const override { return storeCardData; }
    const AllDataPack& DownloadedCatalogue() const override { return allDataPack; }
    bool LoadsFromOnline() const override { return isLoadFromOnline; }
    std::optional<float> NewCatalogueVersion() const override;
    std::string DeviceSocialId() const override;
    void LogOutForOtherAccount() override;
    void LoadMenuWhenStoreIsReady() override;

    // Signing in and out (backend_manager2_sign_in.cpp, _social.cpp, _account_move.cpp, _apple.cpp)

    void LoginAsGuest();
    void AnonomousLoginCheck();
    void LoginAsFacebookAccount();
    void FacebookLoginFromExistingUser();
    void FacebookChosenCurrentData();
    void FacebookChosenOnlineData();
    void SignInWithApple(bool fromSettings);
    void SignOutOfApple();
    void SignOutOfCurrentAuth();
    /// Signs out of everything and empties the state. The save file stays, but no longer counts.
    void ForgetPlayer();
    void LogoutToMainLogin();
    void LogoutFromMessage(const std::string& fbId);

    std::string myDeviceId;
    /// The social login was started from the login page, not by a player who has a game going.
    bool isNewStarting = false;
    /// This device has just found its account taken over, so the push that says so is old news.
    bool isLoggedOutDueToOtherFb = false;

    // Social friends and presence (backend_manager2_friends.cpp)

    /// Loads the friends who are new since start-up, and has the list redrawn.
    void UpdateFacebookFriendListAndData();
    void DisconnectTheListenersForFacebook();
    void UserOnlineNow();
    /// For the friends pop-up. Both give an empty record when there is none to be had.
    Task<UserPublicData> FetchPublicDataOfDeviceIdForDetailPage(const std::string& fbUserId);
    Task<UserPublicData> FetchPublicDataOfUserFriendForDetailPage(const std::string& gameFriendUserId);

    // Pushes for the menu (backend_manager2_messages.cpp). The menu listens while it is shown, and lets
    // neither through during its first run.

    /// A friend challenges the user: the challenger's id, the room's index as text, and whether he is a game
    /// friend.
    static inline Event<const std::string&, const std::string&, bool> challengePushed;
    /// A round of a tournament that the user plays in has opened; its id.
    static inline Event<const std::string&> tournamentRoundOpened;

    // What the chain tells the player's other parts, each at its step and before the chain goes on.

    /// The user's data is in place: the inbox fetches its messages.
    static inline Event<> userDataLoaded;
    /// The user is let in, or an account move is done: the game friends' lists are read afresh.
    static inline Event<> friendListsDue;
    /// The tickets that this device held before the sign-in, as bronze, silver and gold: they are granted to
    /// whoever is signed in now.
    static inline Event<int, int, int> ticketsCarried;

    // Notices to social friends (backend_manager2_notices.cpp)

    void SendOnlineNotificationsToFacebookFriends();
    void SendTournamentNotificationsToFacebookFriends(const std::string& tourneyName);
    /// Once a run for each friend.
    void PokeFriendToComeOnline(const std::string& friendName, const std::string& friendToken);
    bool CheckIsFriendAlreadyPoked(const std::string& friendToken) const;

    // The calls of a challenge (backend_manager2_challenges.cpp). A friend is addressed by push token.

    void FacebookFriendSendInvite(const std::string& friendTokenId, const std::string& friendFacebookUserId,
                                  int room);
    void GameFriendSendInvite(const std::string& friendTokenId, const std::string& gameFriendUserId,
                              int room);
    void CancelTheChallengeInvite(const std::string& friendTokenId);
    void CancelTheChallengeGameFriendInvite(const std::string& friendTokenId);
    void FacebookInviteResponse(bool accepted, const std::string& roomName, const std::string& friendTokenId);
    void GameFriendInviteResponse(bool accepted, const std::string& roomName,
                                  const std::string& friendTokenId);

    // Pushes and invitation links (backend_manager2_messages.cpp)

    void StartListeningToMessaging() override;
    void StopListeningToMessaging();
    void OnDynamicLinkReceived(const std::string& link);
    void ResetDeepLinking();
    static std::string GetDynamicLink(const std::string& roomId);

    bool isFromDeepLink = false;
    std::string DeepLinkRoomId;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    /// Asks the server's time again once the device's clock has gone on without the frames, as across a
    /// sleep.
    void OnUpdate() override;

    static void Report(E_EVENT_NAME event);
    /// Logs the line and reports the event.
    void Note(const std::string& line, std::optional<E_EVENT_NAME> event);
    /// The same, and takes the error path.
    void Fail(const std::string& line, std::optional<E_EVENT_NAME> event = {});
    Routine CatchUpAfterOutage();
    void InitializeBackend();
    void StartRoutineForConnectionTimeOut(float seconds = LOGIN_SECONDS);
    Routine routineForLoginTimer(float seconds);
    /// A second ask that fails keeps the time worked out so far; a first one falls back on the device's.
    Routine GetServerTime(bool isStart, bool isReask = false);
    void UserAuthIsPresentContinue();
    void LoadCompleteStartGame();

    Routine CheckForLatestVersion();
    Routine CheckForBannedDevices();
    Routine CheckForBannedDevicesPartTwo();
    Routine DetectCountry(std::string address, std::optional<E_EVENT_NAME> event);

    Routine CheckIfDbHasDataForAuth();
    Routine ClearTicketDataForNewData();
    Routine GetGameDataFromDb();
    Routine ChooseCatalogue(float serverVersion);
    void LoadLocalAllDataPack();
    Routine DownloadCatalogue(float version);
    Routine DownloadTickets();
    Routine DownloadDataFromGame();

    Routine InitializeFacebook();
    Routine CreateToken();
    Routine FinishGuestSignIn(Task<wire::User> signIn);
    static void TriggerLoginEventOnce(const char* preference, const char* loginType);
    /// Nothing is saved from here until ResumeSaving, so that no account's document is overwritten unasked.
    void HoldSaving();
    void ResumeSaving();

    Routine LogInFromLoginPage();
    /// Takes whichever road the account's link to a device calls for.
    Routine FollowSocialLink(std::string linkedDeviceId);
    Routine CheckIfOtherFbDeviceIsInGame();
    Routine SignInToFacebookAndReLink();
    Routine SignUpWithFacebook();
    void RecordSocialIdentity();
    Routine LinkCurrentUserIdToFacebookDb(bool isSignUp);
    Routine SendLogOutToOtherFbDevice(std::string token);
    Routine CheckIfFacebookIdIsLinked();
    void FailSocialSignIn(const std::string& line, std::optional<E_EVENT_NAME> event = {});

    Routine LogInFromGame();
    void BeginAccountMove();
    void OfferBothDocuments();
    void AbandonAccountMove();
    Routine KeepCurrentData();
    Routine GetOnlineTourneyTicketData();
    void SendLogFacebookDataMerge(const UserPlayerCardSaveDataV2& kept,
                                  const UserPlayerCardSaveDataV2& dropped);
    void CompleteAccountMove();
    Routine RemoveGuestCopies(std::shared_ptr<const wire::User> guest);

    Routine PerformLoginWithAppleIdAndBackend(bool fromSettings);
    Routine ContinueAppleFromSettings();
    void KeepThisDeviceForApple();
    void TakeOnlineDataForApple();
    Routine CheckAppleIdUserCredentialStatus();

    Routine GetFacebookFriendData();
    Routine RefreshFacebookFriendData();
    /// False when the network would not say, and the player has been logged out for it.
    bool HandleResultFriendsList(const Task<std::vector<std::string>>& friends);
    Routine GetAllFacebookDataForFbUserId(bool isStartUp);
    void OnValueChanged(const Json& onlineData);
    /// Asks the server to mark a friend offline whose record has said online for too long.
    void MakeFriendOffline(const std::string& friendUserId);

    Routine SendInvite(const wire::ChallengeChannel& channel, std::string friendToken);
    Routine CancelInvite(const wire::ChallengeChannel& channel, std::string friendToken);

    Routine LoadSceneAfterInitialse();

    using PushMessage = std::map<std::string, std::string>;
    void OnMessageReceived(const PushMessage& message);
    void OnInviteReply(const PushMessage& message, bool isGameFriend);
    Routine AnnounceTournamentRound(PushMessage message);

    static constexpr float LOGIN_SECONDS = 45;

    RoutineHandle routineForLoginTime;
    std::string _serverLogValues;
    DateTime serverTimeWhenHeard;
    std::optional<double> realTimeWhenHeard;
    /// The device's clock at the same moment: only to see a sleep, never to tell the time.
    DateTime deviceTimeWhenHeard;
    RoutineHandle reaskServerTime;

    bool isInitCompleted = false;
    /// A login that was asked for before the chain had got far enough.
    bool isInitFromGuest = false, isInitFromFB = false;

    /// Who was playing when a social or Apple login began inside the game. Set until that move has ended.
    std::shared_ptr<const wire::User> oldUser;
    std::optional<int> heldPlayerPresent;
    /// A guest's tickets on their way to an Apple account.
    std::optional<TournamentTicketData> carriedTickets;

    std::vector<int> presenceListeners;
    std::vector<std::string> _pokeFriend;
    /// Once a run for each friend: true, and remembered, the first time only.
    bool isValidFriendToPoke(const std::string& friendToken);
    std::string tempRoomId;

    /// The user's challenge stands, and its answer is awaited.
    bool isChallengeSent = false;
    bool isChallengeCancelled = false;
    std::string challengedFacebookUsedId, challengedGameFriendUserId;
    int challengedRoomId = 0;
};

}  // namespace game
