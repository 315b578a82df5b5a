// What can stop a player at the door: an old version, a banned device, a banned user. And where they are
// from.

#include "base/strings.h"
#include "engine/host/application.h"
#include "engine/host/settings.h"
#include "game/player/backend/chain.h"
#include "game/records/data/remote_notices.h"

namespace game {

using namespace chain;

namespace {

// Trailing zeros are dropped so that "1.2" and "1.2.0" both become {1, 2} and compare as equal.
// One piece that is not a number, as in "1.x", makes the whole version unreadable.
std::optional<std::vector<int>> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(version, ".")) {
        const std::optional<int> number = ParseInt(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

// Only the exact text "yes" bans, so a device or user without an entry passes. Callers rule out a
// failed read first, or it could pass as well.
bool SaysBanned(const Task<Json>& read) {
    return TextOf(read) == "yes";
}

}  // namespace

// Compares number by number, so "1.9" is older than "1.10", which a comparison of the texts would
// get wrong. If one version runs out first, it is the older: {1, 2} comes before {1, 2, 1}. Empty
// if either cannot be read.
std::optional<bool> IsOlderVersion(std::string_view version, std::string_view than) {
    const auto ours = VersionNumbers(version), theirs = VersionNumbers(than);
    if (!ours || !theirs) return std::nullopt;
    return *ours < *theirs;
}

// The first gate. An older version is shown the update panel and goes no further; an equal or
// newer one moves on to the device check.
Routine BackendManager2::CheckForLatestVersion() {
    const auto read = co_await TheBackend().Read("ReleaseInfoAndroid");
    if (!read.Succeeded()) co_return Fail("ERROR :Update version check error");
    Report(Loading_4);

    const LatestUpdateInfo info = RecordOf<LatestUpdateInfo>(read).value_or(LatestUpdateInfo());
    const std::optional<bool> isOld = IsOlderVersion(Application::version, info.versionCode);
    // With no version to go by, the login time-out ends the attempt.
    if (!isOld) co_return;
    *isOld ? Loader().ShowUpdatePanel(info) : GameVersionIsCorrect();
}

void BackendManager2::GameVersionIsCorrect() {
    StartRoutineForConnectionTimeOut();
    StartRoutine(CheckForBannedDevices());
}

// Nobody need be signed in yet, so the device's id is looked up. A failed read stops the start
// instead of letting the player through.
Routine BackendManager2::CheckForBannedDevices() {
    const auto read = co_await TheBackend().Read("bannedDevices/" + myDeviceId);
    if (!read.Succeeded()) co_return Fail("ERROR :Banned Account error");
    Report(Loading_5);
    if (SaysBanned(read)) co_return Loader().ShowBannedPanel();
    StartRoutine(InitializeFacebook());
}

// The last gate, run after the tickets, when there is a user id to look up. As with the device, a
// failed read ends in Fail.
Routine BackendManager2::CheckForBannedDevicesPartTwo() {
    const auto read = co_await TheBackend().Read("bannedDevices/" + GetUserID());
    if (!read.Succeeded()) co_return Fail("ERROR :Banned user 2 check error +" + read.Error());
    Note(fmt::format("DEBUG : Banned user data 2 : {}", SaysBanned(read) ? "True" : "False"), Loading_14);
    if (SaysBanned(read)) co_return Loader().ShowBannedPanel();

    Loader().SetLoadingBarSlider(progress::NOT_BANNED);
    Report(Loading_15);
    friendListsDue();
    // Not waited for, so a slow country service does not delay the game.
    StartRoutine(DetectCountry(Settings::Get("country_service"), Loading_3));
    LoadCompleteStartGame();
}

void BackendManager2::DetectCountryFallback() {
    StartRoutine(DetectCountry(Settings::Get("country_service_fallback"), std::nullopt));
}

// Both arguments are held by value because the routine outlives the call. A failure is only
// logged, and the country code the deck had stays.
Routine BackendManager2::DetectCountry(std::string address, std::optional<E_EVENT_NAME> event) {
    const auto page = co_await TheBackend().Fetch(address);
    if (!page.Succeeded()) co_return SendLogToServer("Detect Country :" + page.Error());
    if (event) Report(*event);
    // The code goes on to name a flag's picture.
    const std::string code = TextMember(ParseJson(page.Result()).value_or(Json()), "countryCode");
    if (IsPlainKey(code)) Deck().myCountryCode = ToUpper(code);
}

}  // namespace game
