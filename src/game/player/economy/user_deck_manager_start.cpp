// The end of the start-up chain: take the configuration and the player, then hand over to the menu.
#include "engine/host/preferences.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/economy_reports.h"
#include "game/player/economy/start_up_chain.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/built_in_data.h"
#include "game/records/data/preference_keys.h"

namespace game {

void UserDeckManager::StartLoad() {
    // Without a chain, the built-in store and catalogue are used and the save is read from the
    // device.
    const Ref<StartUpChain> chain = noBackend ? nullptr : startUpChain;
    const auto log = [](const std::string& line) {
        if (startUpChain) startUpChain->SendLogToServer(line);
    };
    reports::Send(E_EVENT_NAME::Loading_17);
    if (chain) chain->checkForTimeoutTimerAndStop();
    log("DEBUG : start loading game");
    reports::Send(E_EVENT_NAME::Loading_StartGame);
    isLoadComplete = true;

    storeCardData = chain ? chain->DownloadedStoreData() : BuiltIn::StoreConfiguration();
    if (!chain) myCountryCode = "GO";

    // Owned cards point into the catalogue that is about to be replaced.
    ForgetCards();
    // The catalogue must be in place before LoadUser, which looks up the saved cards in it by id.
    CardBankManager::Instance->CardBankStart(chain ? chain->DownloadedCatalogue() : BuiltIn::Catalogue());
    LoadUser(chain);
    CardBankManager::Instance->SetUpInitialItems();
    SetUpKitBagOffers();
    reports::Send(E_EVENT_NAME::Loading_18);

    // The save belongs to another Facebook account than the device's, so the chain logs out and
    // the menu is never reached from here.
    if (chain && isFacebookAccount && !isAppleUser && myUserFacebookId != chain->DeviceSocialId()) {
        log("DEBUG : Facebook login initial start");
        chain->LogOutForOtherAccount();
        return;
    }
    if (chain) chain->StartListeningToMessaging();
    log("DEBUG : check for inapp purchase init and START SHOWING MENU PAGE");
    StartCalculating();
}

void UserDeckManager::LoadUser(Ref<StartUpChain> chain) {
    // Without this key nothing is loaded, and the data pack version stays as it was too.
    if (Preferences::HasKey(GameData::PLAYER_PRESENT)) {
        SaveKeeper& saves = *saveKeeper;
        chain && chain->LoadsFromOnline() ? saves.LoadDataFromBackend() : saves.LoadDataFromLocal();
        if (const std::optional<float> version = chain ? chain->NewCatalogueVersion() : std::nullopt)
            currentDataPackVersion = *version;
    }
    const bool mayBeInFirstRun = Preferences::GetInt(GameData::PLAYER_PRESENT) == GameData::IN_FIRST_RUN;
    // Decided only after loading, because HasSquad and the tutorial flags depend on the save. The
    // two steps exclude each other: the second is possible only if the first is not due.
    startWithFtue = !HasSquad() || (mayBeInFirstRun && !isFtue1_Complete);
    startWithFtue2 = !startWithFtue && mayBeInFirstRun && !isFtueComplete;
}

void UserDeckManager::StartCalculating() {
    reports::Send(E_EVENT_NAME::Loading_19);
    ResetNewOfferData();
    // A listener takes over the way to the menu; the chain loads it only if nobody listens.
    if (ReadyForMenu.HasListeners()) {
        ReadyForMenu();
    } else if (!noBackend && startUpChain) {
        startUpChain->LoadMenuWhenStoreIsReady();
    }
}

}  // namespace game
