/*
 * Gathers the player's state from the deck into one document, saves it to the backend and to a
 * local file, and loads it back from either. SaveData builds the document and hands it to both
 * places. A document that the disk refuses is held in `unwritten`, and OnUpdate tries it again
 * until it is written or a newer save replaces it. Loading resets the deck before filling it.
 */
#include "game/player/backend/user_save_load_manager.h"

#include "base/clock.h"
#include "base/strings.h"
#include "engine/scene/time.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/economy/save_mapping.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/save_file.h"
#include "services/device.h"

namespace game {
namespace {

constexpr const char* PLATFORM = "Android";
/// How often a save that the disk would not take is tried again.
constexpr float RETRY_SECONDS = 2;

/// Of the date as its text gives it, so without the fraction of a second.
std::string MillisecondsOf(const std::string& date) {
    // A date that cannot be parsed counts as a default DateTime instead of failing the save.
    return std::to_string(DateTime::Parse(date).value_or(DateTime()).UnixMilliseconds());
}

CurrentOnlineData OnlineDataOf(const UserDeckManager& deck) {
    // Read once, so that the text and the milliseconds below name the same moment.
    const std::string now = WallClock().UtcNow().ToString();
    CurrentOnlineData online{
        .isOnline = deck.isOnline,
        .isBusy = deck.isBusy,
        .lastOnlineDateTime = now,
        .lastOnlineDateTimeInMilliseconds = MillisecondsOf(now),
        .myUserDeviceId = deck.myUserDeviceId,
        .myUserFacebookId = FacebookController::GetAccessToekn(),
        .myUserSaveId = BackendManager2::GetUserID(),
        .myUserTokenId = deck.myUserTokenId,
        .playerSquadVersion = BackendManager2::Instance ? BackendManager2::Instance->onlineDataVersion : 0,
    };
    // The fields set by hand above are only part of the record; the mapping copies its own share
    // from the deck.
    save_mapping::Save(deck, online, save_mapping::IDENTITY);
    return online;
}

template <class Owned>
SaveCardData Reference(const Owned* card) {
    // An empty slot becomes a default record, so the callers need no null check before reading
    // cardId.
    return card ? SaveCardData(*card) : SaveCardData();
}

UserPublicData PublicDataOf(const UserDeckManager& deck) {
    std::vector<SaveCardData> eleven;
    for (const UserPlayerCard* card : deck.MyStartingXi) {
        // Empty places are left out, so the list can hold fewer than eleven and an index in it
        // need not be the place in the team.
        if (card) eleven.emplace_back(*card);
    }
    UserPublicData record{
        .country = deck.myCountryCode,
        .playing11CaptainId = Reference(deck.userCaptainCard).cardId,
        .startingXiData = eleven,
        .startingHelmet = Reference(deck.startingHelmetCard),
        .startingJersey = Reference(deck.startingJerseyCard),
        .startingBat = Reference(deck.startingBatCard),
    };
    save_mapping::Save(deck, record, save_mapping::RECORD);
    return record;
}

// Players, bats, helmets and jerseys go into one list in that order, as plain save records.
std::vector<SaveCardData> AllCardsOf(const UserDeckManager& deck) {
    std::vector<SaveCardData> all;
    const auto append = [&all](const auto& owned) {
        for (const auto& card : owned) all.emplace_back(card);
    };
    append(deck.MyPlayerCards);
    append(deck.MyBatCards);
    append(deck.MyHelmetCards);
    append(deck.MyJerseyCards);
    return all;
}

UserPrivateData PrivateDataOf(const UserDeckManager& deck) {
    // An empty date, or one with "0001" in its text, counts as missing, and the present time is
    // saved instead. The deck is const here, so the replacement goes into the document alone.
    const bool hasInstallDate = !deck.installDate_time.empty() && !Contains(deck.installDate_time, "0001");
    const std::string installDate = hasInstallDate ? deck.installDate_time : WallClock().UtcNow().ToString();
    const services::DeviceInfo device = services::TheDevice().Info();
    UserPrivateData saved{
        .allCardData = AllCardsOf(deck),
        .emailID = deck.emailId,
        .installDate_time = installDate,
        .installDate_time_InMilliseconds = MillisecondsOf(installDate),
        .deviceData = {std::to_string(device.memoryMegabytes), PLATFORM, device.model,
                       device.operatingSystem},
        .devicePlatform = PLATFORM,
        .mySubscription = deck.ActiveSubscription.value_or(Subscription()),
    };
    // Two mappings fill the same record, one for progress and one for the store.
    save_mapping::Save(deck, saved, save_mapping::PROGRESS);
    save_mapping::Save(deck, saved, save_mapping::STORE);
    return saved;
}

void Load(const std::optional<UserPlayerCardSaveDataV2>& document) {
    // With no document the deck is left as it is. The reset must stay behind this check, or a
    // missing save would wipe the player's present state.
    if (!document) return;
    UserDeckManager::Instance->ResetAllMyData();
    UserDeckManager::Instance->LoadSaveDataV2(*document);
}

}  // namespace

UserPlayerCardSaveDataV2 UserSaveLoadManager::ConvertSaveDataToObject() const {
    const UserDeckManager& deck = *UserDeckManager::Instance;
    // The three parts are matched by position, so their order must follow the members of the
    // document.
    return {OnlineDataOf(deck), PublicDataOf(deck), PrivateDataOf(deck)};
}

void UserSaveLoadManager::SaveData() {
    UserPlayerCardSaveDataV2 document = ConvertSaveDataToObject();
    // Sign-in state and email are set after the conversion and replace what it took from the deck.
    // A player who is not signed in is saved with an empty email.
    document.onlineData.isFacebookAccount = FacebookController::isFBLoggedIn();
    document.privateData.emailID = FacebookController::isFBLoggedIn() ? FacebookController::getEmailID() : "";
    // Comes before the local write and does not depend on it, so a full disk does not keep the
    // save from the backend.
    if (!UserDeckManager::Instance->noBackend) BackendManager2::Instance->StartSaveToDbV2(document);
    // An older document still waiting must go first. If this write succeeds, a later retry of the
    // old one would put stale progress over the new.
    unwritten.reset();
    if (!WriteSaveFile(document)) {
        // Moving is fine here because the document has no further use in this call.
        unwritten = std::move(document);
        retryAt = Time::RealNow() + RETRY_SECONDS;
    }
}

void UserSaveLoadManager::OnUpdate() {
    // The save catches up as soon as there is room, though nothing new is saved meanwhile.
    if (!unwritten || Time::RealNow() < retryAt) return;
    // Writes the document as it was when the save was asked for, not the deck's present state, and
    // does not send it to the backend again.
    if (WriteSaveFile(*unwritten)) {
        unwritten.reset();
    } else {
        // After a failure at 10 seconds the next tries come at about 12 and 14, not on each frame.
        retryAt = Time::RealNow() + RETRY_SECONDS;
    }
}

void UserSaveLoadManager::LoadDataFromLocal() {
    Load(LoadDataFromLocalToObject());
}

// Only reads the file; the deck is untouched, so a caller can look at the local save without
// loading it.
std::optional<UserPlayerCardSaveDataV2> UserSaveLoadManager::LoadDataFromLocalToObject() const {
    return ReadSaveFile();
}

void UserSaveLoadManager::LoadDataFromBackend() {
    // Uses the copy that BackendManager2 already holds and requests nothing, so the download has
    // to come first.
    Load(BackendManager2::Instance->saveDataFromOnlineV2);
}

}  // namespace game
