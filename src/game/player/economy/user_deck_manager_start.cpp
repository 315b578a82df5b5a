// The end of the start-up chain: take the configuration and the player, then hand over to the menu.
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/backend/sign_in_view.h"
#include "game/player/backend/user_save_load_manager.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/economy_reports.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/built_in_data.h"
#include "game/records/data/preference_keys.h"
#include "game/records/scene_names.h"

namespace game {
namespace {

constexpr float NEARLY_LOADED = 0.98f;
constexpr float FIRST_STORE_CHECK = 0.1f;
constexpr float STORE_CHECK_PERIOD = 0.25f;

void LogStartUp(const std::string& line) {
    if (BackendManager2::Instance) BackendManager2::Instance->SendLogToServer(line);
}

}  // namespace

void UserDeckManager::StartLoad() {
    const Ref<BackendManager2> backend = noBackend ? nullptr : BackendManager2::Instance;
    reports::Send(E_EVENT_NAME::Loading_17);
    if (backend) backend->checkForTimeoutTimerAndStop();
    LogStartUp("DEBUG : start loading game");
    reports::Send(E_EVENT_NAME::Loading_StartGame);
    isLoadComplete = true;

    storeCardData = backend ? backend->storeCardData : BuiltIn::StoreConfiguration();
    if (!backend) myCountryCode = "GO";

    // Owned cards point into the catalogue that is about to be replaced.
    ForgetCards();
    CardBankManager::Instance->CardBankStart(backend ? backend->allDataPack : BuiltIn::Catalogue());
    LoadUser(backend);
    CardBankManager::Instance->SetUpInitialItems();
    SetUpKitBagOffers();
    reports::Send(E_EVENT_NAME::Loading_18);

    if (backend && isFacebookAccount && !isAppleUser &&
        myUserFacebookId != FacebookController::Instance->myFbId) {
        LogStartUp("DEBUG : Facebook login initial start");
        backend->isLoggedOutDueToOtherFb = true;
        SignInView::Instance->ShowLoggedOutPanel(false);
        return;
    }
    if (backend) backend->StartListeningToMessaging();
    LogStartUp("DEBUG : check for inapp purchase init and START SHOWING MENU PAGE");
    StartCalculating();
}

void UserDeckManager::LoadUser(Ref<BackendManager2> backend) {
    if (Preferences::HasKey(GameData::PLAYER_PRESENT)) {
        UserSaveLoadManager& saves = *UserSaveLoadManager::Instance;
        backend && backend->isLoadFromOnline ? saves.LoadDataFromBackend() : saves.LoadDataFromLocal();
        if (backend && backend->letsDownload) currentDataPackVersion = backend->onlineDataVersion;
    }
    const bool mayBeInFirstRun = Preferences::GetInt(GameData::PLAYER_PRESENT) == GameData::IN_FIRST_RUN;
    startWithFtue = !HasSquad() || (mayBeInFirstRun && !isFtue1_Complete);
    startWithFtue2 = !startWithFtue && mayBeInFirstRun && !isFtueComplete;
}

void UserDeckManager::StartCalculating() {
    reports::Send(E_EVENT_NAME::Loading_19);
    ResetNewOfferData();
    if (ReadyForMenu.HasListeners()) {
        ReadyForMenu();
    } else if (!noBackend) {
        StartRoutine(LoadSceneAfterInitialse());
    }
}

Routine UserDeckManager::LoadSceneAfterInitialse() {
    SignInView::Instance->SetLoadingBarSlider(NEARLY_LOADED);
    co_await Seconds(FIRST_STORE_CHECK);
    while (!MyPluginManager::instance->isInAppInitialised() &&
           !MyPluginManager::instance->IsStoreInitCompleted()) {
        LogStartUp("DEBUG : inapp init not completed");
        co_await Seconds(STORE_CHECK_PERIOD);
    }
    if (MyPluginManager::instance->IsStoreInitFailed()) {
        LogStartUp("DEBUG : inapp Failed to init : Init again");
        MyPluginManager::instance->RetryStoreInit();
    }
    SignInView::Instance->SetLoadingBarSlider(1);
    reports::Send(E_EVENT_NAME::Loading_20);
    reports::Send(E_EVENT_NAME::Loading_ShowMenuPage);
    Scenes::Load(scenes::MAIN_MENU);
}

}  // namespace game
