// Which document the player plays with, and what else the game needs first: catalogue, store and tickets.

#include "game/player/backend/chain.h"
#include "game/player/backend/leader_board_manager.h"
#include "game/records/data/built_in_data.h"
#include "game/records/data/save_file.h"

namespace game {

using namespace chain;

namespace {

constexpr const char* CATALOGUE_VERSION = "InitCardData/version";
// How far two versions may differ and still be the same: 2.3 and 2.30001 match, 2.3 and 2.4 do
// not.
constexpr float SAME_VERSION = 0.0001f;

// A failed read, an absent value and a version stored as text all come back empty, so callers have
// a single case to handle.
std::optional<float> VersionIn(const Task<Json>& read) {
    if (!read.Succeeded() || !read.Result().is_number()) return std::nullopt;
    return read.Result().get<float>();
}

}  // namespace

// Picks the way in. Without the key the server is asked for a copy; with the key and a readable
// save file the game data is fetched at once. The routine started here may still be waiting when
// the leader board and userDataLoaded run below, so listeners must not count on the catalogue or
// the tickets being there. An unreadable file returns before any of that.
void BackendManager2::CheckForUserData() {
    Loader().SetLoadingBarSlider(progress::USER_DATA);
    SendLogToServer("DEBUG : Check for user data");
    // Believing the key alone would load nothing, and then save that nothing over the online copy.
    if (!FileExists(SaveFilePath())) Preferences::DeleteKey(GameData::PLAYER_PRESENT);

    if (!Preferences::HasKey(GameData::PLAYER_PRESENT)) {
        SendLogToServer("DEBUG : user data not present in device");
        StartRoutine(CheckIfDbHasDataForAuth());
    } else if (ReadSaveFile()) {
        isLoadFromOnline = false;
        SendLogToServer("DEBUG : user data present in device");
        StartRoutine(GetGameDataFromDb());
    } else {
        // The error path forgets this device's copy, so the next sign-in offers the online one.
        return Fail("ERROR : the save file cannot be read");
    }
    LeaderBoardManager::Instance->GetScore();
    LeaderBoardManager::Instance->AssignLiveUserData();
    userDataLoaded();
}

// Runs when this device has no copy of its own. The online document is left in
// saveDataFromOnlineV2, where StartWithDataFromDbForAuth picks it up.
Routine BackendManager2::CheckIfDbHasDataForAuth() {
    const auto read = co_await TheBackend().Read(UserPath());
    saveDataFromOnlineV2 = RecordOf<UserPlayerCardSaveDataV2>(read);
    // Null means a new player, but a value that is there and cannot be read is an error. Taken for
    // a new player, it would lead to StartWithNewData, which clears the tickets kept online.
    if (!read.Succeeded() || (!saveDataFromOnlineV2 && !read.Result().is_null())) {
        co_return Fail("ERROR : checkIfDBHasDataForAuth :" + read.Error(), Loading_CheckIfDataForAuth);
    }
    Note("DEBUG : check for db has data for auth success", Loading_11);

    if (!saveDataFromOnlineV2) {
        SendLogToServer("DEBUG : Start with new data");
        co_return StartWithNewData();
    }
    SendLogToServer("DEBUG : Data present in backend");
    // A fresh start with a Facebook or Apple account takes the online copy without asking.
    // Otherwise the player is shown the choice.
    if (isNewStarting && (Deck().isFacebookAccount || Deck().isAppleUser)) {
        SendLogToServer("DEBUG : Start with new data - Facebook");
        co_return StartWithDataFromDbForAuth();
    }
    Loader().ShowDataChoicePanel();
}

// Needs saveDataFromOnlineV2 to be filled, as value() throws on an empty one.
// CheckIfDbHasDataForAuth fills it.
void BackendManager2::StartWithDataFromDbForAuth() {
    Deck().ticketData = {};
    isLoadFromOnline = true;
    Loader().ShowLoadingPage(false);
    // The key vouches for the file, so a file of another account must not be left under it.
    if (!WriteSaveFile(saveDataFromOnlineV2.value())) RemoveFile(SaveFilePath());
    // Set even if the file could not be written, because GetGameDataFromDb asks for the server's
    // catalogue version only when the key is there. A key without its file is dropped by the next
    // CheckForUserData.
    Preferences::SetInt(GameData::PLAYER_PRESENT, 1);
    StartRoutineForConnectionTimeOut();
    StartRoutine(GetGameDataFromDb());
}

void BackendManager2::StartWithNewData() {
    isLoadFromOnline = false;
    Loader().ShowLoadingPage(false);
    StartRoutineForConnectionTimeOut();
    StartRoutine(ClearTicketDataForNewData());
}

// The two steps run one after the other because GetGameDataFromDb ends by reading the same tickets
// path; side by side, it could still find the old tickets. The outcome of the write is not looked
// at, so a failed one does not stop the start.
Routine BackendManager2::ClearTicketDataForNewData() {
    co_await TheBackend().Write(TicketsPath(), nullptr);
    co_await GetGameDataFromDb();
}

// The stretch that new, local and online starts share: catalogue, store, tickets, then the second
// ban check, each waiting for the one before. A missing version or an unreadable store ends it
// through Fail, while tickets that cannot be read are only logged and the start goes on.
Routine BackendManager2::GetGameDataFromDb() {
    letsDownload = false;
    // A new player has no key yet and plays with the built-in catalogue, without asking for the
    // server's version.
    if (Preferences::HasKey(GameData::PLAYER_PRESENT)) {
        Loader().SetLoadingBarSlider(progress::GAME_DATA);
        const std::optional<float> version = VersionIn(co_await TheBackend().Read(CATALOGUE_VERSION));
        if (!version) co_return Fail("ERROR : Card Pack Version check ");
        Note("DEBUG : Card pack version check completed", Loading_12);
        co_await ChooseCatalogue(*version);
    } else {
        LoadLocalAllDataPack();
    }

    Report(Loading_13);
    const Task<Json> read = co_await TheBackend().Read("StoreData");
    const auto store =
        read.Succeeded() && read.Result().is_object() ? StoreDataFrom(read.Result()) : std::nullopt;
    if (!store) co_return Fail("ERROR : Download store data file", Loading_StoreDataDownloadError);
    SendLogToServer("DEBUG : store data download success");
    storeCardData = *store;

    Report(Loading_14);
    co_await DownloadTickets();
    StartRoutine(CheckForBannedDevicesPartTwo());
}

// Tries the cheapest source first: the built-in catalogue, then the copy on disk, then a download.
// With 1.0 built in and 1.2 on the server, a save that names 1.2 leads to the copy, and a save
// that names 1.1 leads to a download.
Routine BackendManager2::ChooseCatalogue(float serverVersion) {
    SendLogToServer("DEBUG : check available card pack version in local");
    // Loaded first in any case, so that there is a catalogue whatever else fails.
    LoadLocalAllDataPack();
    if (std::abs(onlineDataVersion - serverVersion) < SAME_VERSION) co_return;

    // An online document tells which copy another device holds, not this one.
    const auto saved = isLoadFromOnline ? std::nullopt : ReadSaveFile();
    // Compared exactly, without the tolerance used above: a near miss costs no more than a
    // download. After an online start there is no saved version to compare, so this branch is
    // taken.
    if (!saved || saved->privateData.currentDataPackVersion != serverVersion) {
        SendLogToServer("DEBUG : version mismatch - download card data:::: Lets Downlaod status =>> True");
        co_return co_await DownloadCatalogue(serverVersion);
    }
    SendLogToServer("DEBUG : version same - use local data:::: Lets Downlaod status =>> False");
    // The save may name the right version while the copy itself is missing or unreadable; then the
    // catalogue is downloaded after all.
    if (std::optional<AllDataPack> copy = ReadCatalogueCopy()) {
        allDataPack = std::move(*copy);
        onlineDataVersion = serverVersion;
        co_return SendLogToServer("DEBUG : local card data success");
    }
    Note("ERROR : All card file doesnt exist, Tying to create a file in the place...",
         Loading_AllCardDataNotAvailable);
    SendLogToServer("ERROR : All card file doesnt exist");
    co_await DownloadCatalogue(serverVersion);
}

// The catalogue and onlineDataVersion change together, because ChooseCatalogue judges the one by
// the other. A built-in catalogue that does not open throws here, as nothing is left to fall back
// on.
void BackendManager2::LoadLocalAllDataPack() {
    SendLogToServer("DEBUG : card pack version in init is correct");
    allDataPack = OpenCatalogue(BuiltIn::EnvelopedCatalogue()).value();
    onlineDataVersion = BuiltIn::CatalogueVersion();
    SendLogToServer("DEBUG : local card data decryption success");
}

// A failed read or a pack without player cards returns before anything is replaced, so the
// catalogue in memory and its version stay in use and letsDownload stays false.
Routine BackendManager2::DownloadCatalogue(float version) {
    letsDownload = false;
    std::optional<AllDataPack> download =
        RecordOf<AllDataPack>(co_await TheBackend().Read("InitCardData/allDataPack"));
    if (!download || download->myPlayerCardPack.playerCards.empty()) {
        co_return Note("ERROR : All card data pack", Loading_AllCardsDownloadError);
    }
    allDataPack = std::move(*download);
    onlineDataVersion = version;
    SendLogToServer("DEBUG : save card data to local");
    // The save records this version only once the copy is on disk, or an older copy would pass for it.
    letsDownload = WriteCatalogueCopy(allDataPack);
    if (letsDownload) SendLogToServer("DEBUG : downloaded card data and saved in local file");
}

Routine BackendManager2::DownloadTickets() {
    // Taken out of the member before the first wait, so a second run cannot hand the same tickets
    // on again.
    const std::optional<TournamentTicketData> carried = std::exchange(carriedTickets, std::nullopt);
    const auto read = co_await TheBackend().Read(TicketsPath());
    if (!read.Succeeded()) co_return SendLogToServer("ERROR : Download tournament tickets data ");

    if (!read.Result().is_null()) {
        // What the server holds replaces the tickets in memory. Only when it holds none are those
        // in memory written up to it.
        Deck().ticketData.SetUp(Member(read.Result(), "currentTickets"));
    } else if (!(co_await WriteTicketsInMemory()).Succeeded()) {
        SendLogToServer("ERROR :new tourney save data failed");
    }
    // Told last, once the server's tickets are settled in the deck, so that listeners do not act
    // on counts about to be replaced.
    if (carried) {
        ticketsCarried(carried->bronzeTickets, carried->silverTickets, carried->goldTickets);
    }
}

void BackendManager2::UpdatePlayerSquadFromGame() {
    StartRoutine(DownloadDataFromGame());
}

// The deck takes the new version and is saved only if the copy reached the disk. Otherwise the
// save keeps its old version, and the next start downloads again unless the built-in catalogue
// matches.
Routine BackendManager2::DownloadDataFromGame() {
    if (const std::optional<float> version = VersionIn(co_await TheBackend().Read(CATALOGUE_VERSION))) {
        co_await DownloadCatalogue(*version);
        if (letsDownload) {
            Deck().currentDataPackVersion = onlineDataVersion;
            Deck().SaveData();
        }
    }
    // Reached whether or not the version and the download came through, so the loader does not
    // stay up after a failure.
    MyPluginManager::instance->TransactionLoader(false);
}

// Does nothing while nobody is signed in.
void BackendManager2::StartSaveToDbV2(const UserPlayerCardSaveDataV2& document) {
    if (TheBackend().CurrentUser()) TheBackend().Mirror(UserPath(), ToJson(document));
}

}  // namespace game
