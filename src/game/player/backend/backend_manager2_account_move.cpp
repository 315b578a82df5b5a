// A player who has a game going logs in socially, and moves from the guest user to the account's.
// Until one set of data has been chosen and stored, neither the guest's copies nor the account's are touched.

#include "game/player/backend/chain.h"
#include "game/player/backend/leader_board_manager.h"
#include "game/player/backend/user_save_load_manager.h"

namespace game {

using namespace chain;

namespace {

// Built afresh at each call, so the result depends on whether the account's data has been loaded
// yet.
UserPlayerCardSaveDataV2 CurrentData() {
    return UserSaveLoadManager::Instance->ConvertSaveDataToObject();
}

}  // namespace

void BackendManager2::FacebookLoginFromExistingUser() {
    Loader().SetLoadingBarSlider(progress::SIGNING_IN);
    isNewStarting = false;
    StartRoutine(LogInFromGame());
}

Routine BackendManager2::LogInFromGame() {
    if (!(co_await TheSocialLogin().LogIn()).Succeeded())
        co_return FailSocialSignIn("DEBUG : FB Login Failed");
    // Done before the link is followed, while the backend's current user is still the one who was
    // playing.
    BeginAccountMove();
    Loader().SetLoadingBarSlider(progress::SIGNED_IN);

    const auto link = co_await TheBackend().Read(LinkPath());
    if (!link.Succeeded()) co_return FailSocialSignIn("ERROR : FB link check error :" + link.Error());
    co_await FollowSocialLink(TextOf(link));
}

void BackendManager2::BeginAccountMove() {
    // A copy, because the current user changes during the move. With nobody signed in it is an
    // empty user and not null, so the steps that read its uid can rely on it.
    oldUser = std::make_shared<wire::User>(TheBackend().CurrentUser().value_or(wire::User()));
    HoldSaving();
}

void BackendManager2::AbandonAccountMove() {
    // The exchange makes a second call harmless to the user. If the login failed before the
    // backend changed users, the ids are equal and there is nobody to return to.
    if (const auto guest = std::exchange(oldUser, nullptr); guest && guest->uid != GetUserID())
        TheBackend().ReturnTo(*guest);
    ResumeSaving();
}

void BackendManager2::OfferBothDocuments() {
    // The online document must have been read by now, since value() throws on an empty one.
    const UserPlayerCardSaveDataV2& online = saveDataFromOnlineV2.value();
    Loader().ShowFacebookDataChoicePanel(online.onlineData.trophies, online.privateData.coins,
                                         Deck().Trophies, Deck().Coins);
}

void BackendManager2::FacebookChosenCurrentData() {
    // The panel is shared with the Apple move, which is recognised by the tickets it has set
    // aside.
    if (carriedTickets) return KeepThisDeviceForApple();
    StartRoutine(KeepCurrentData());
}

void BackendManager2::FacebookChosenOnlineData() {
    if (carriedTickets) return TakeOnlineDataForApple();
    StartRoutine(GetOnlineTourneyTicketData());
}

Routine BackendManager2::KeepCurrentData() {
    co_await WriteTicketsInMemory();
    // Without an online document nothing is dropped, so there is nothing to log.
    if (saveDataFromOnlineV2) SendLogFacebookDataMerge(CurrentData(), *saveDataFromOnlineV2);
    ResumeSaving();
    // Only a name such as "GUEST_123" gives way to the social one; a name like "Rex" stays.
    if (Deck().NickName.starts_with("GUEST_"))
        Deck().ChangeNickName(FacebookController::Instance->myFbNickName);
    Deck().FacebookLoggedIn();
    co_await GetFacebookFriendData();
}

Routine BackendManager2::GetOnlineTourneyTicketData() {
    const auto tickets = co_await TheBackend().Read(TicketsPath());
    // A failed read is only logged, and like an empty record it leaves this device's tickets as
    // they are.
    if (!tickets.Succeeded()) {
        SendLogToServer("ERROR : Download tournament tickets data ");
    } else if (!tickets.Result().is_null()) {
        Deck().ticketData.SetUp(Member(tickets.Result(), "currentTickets"));
    }
    // Logged before the load, while CurrentData still describes the set that is being given up.
    SendLogFacebookDataMerge(saveDataFromOnlineV2.value(), CurrentData());
    UserSaveLoadManager::Instance->LoadDataFromBackend();
    // Saving waits until the account's data is in, so that the guest's is not written over the
    // account's document.
    ResumeSaving();
    Deck().FacebookLoggedIn();
    co_await GetFacebookFriendData();
}

// Needs oldUser, so it has to run before CompleteAccountMove empties it.
void BackendManager2::SendLogFacebookDataMerge(const UserPlayerCardSaveDataV2& kept,
                                               const UserPlayerCardSaveDataV2& dropped) {
    TheBackend().Call("logFacebookDataUpdate", {{"userSaveId", oldUser->uid},
                                                {"facebookSaveId", GetUserID()},
                                                {"savedata", ToJsonText(kept)},
                                                {"deletedata", ToJsonText(dropped)},
                                                {"push", true}});
}

void BackendManager2::CompleteAccountMove() {
    // Emptying oldUser marks the move as ended, while the routine's own shared pointer keeps the
    // guest alive across its wait.
    StartRoutine(RemoveGuestCopies(std::exchange(oldUser, nullptr)));
    Deck().UserBusyStatusChange(false);
    friendListsDue();
    SendOnlineNotificationsToFacebookFriends();
    LeaderBoardManager::Instance->GetScore();
    Loader().SetLoadingBarSlider(progress::GAME_DATA);
    FacebookController::Instance->FacebookTransferComplete();
    Report(Loading_31);
}

Routine BackendManager2::RemoveGuestCopies(std::shared_ptr<const wire::User> guest) {
    const auto stored = co_await TheBackend().Write(UserPath(), ToJson(CurrentData()));
    // The guest's copies go only once the account's document is stored. If both ids are the same,
    // removing them would delete what was just written.
    if (!stored.Succeeded() || guest->uid == GetUserID()) co_return;
    // Removed in the guest's name, because the current user is already another one.
    TheBackend().RemoveAs(*guest, UserPath(guest->uid));
    TheBackend().RemoveAs(*guest, TicketsPath(guest->uid));
}

}  // namespace game
