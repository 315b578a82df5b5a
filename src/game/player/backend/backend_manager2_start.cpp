// The chain's end: what it hands the player's state as the state takes over, and the way on to the menu.
#include "engine/scene/scenes.h"
#include "game/player/backend/chain.h"
#include "game/records/scene_names.h"

namespace game {

using namespace chain;

namespace {

constexpr float NEARLY_LOADED = 0.98f;
constexpr float FIRST_STORE_CHECK = 0.1f;
constexpr float STORE_CHECK_PERIOD = 0.25f;

}  // namespace

// No value means that there is no new catalogue to fetch, so a caller need not compare version
// numbers.
std::optional<float> BackendManager2::NewCatalogueVersion() const {
    return letsDownload ? std::optional(onlineDataVersion) : std::nullopt;
}

std::string BackendManager2::DeviceSocialId() const {
    return FacebookController::Instance->myFbId;
}

// Leaves the same flag and panel as a launch that finds the account linked elsewhere.
// RecordSocialIdentity clears the flag at the next sign-in.
void BackendManager2::LogOutForOtherAccount() {
    isLoggedOutDueToOtherFb = true;
    Loader().ShowLoggedOutPanel(false);
}

void BackendManager2::LoadMenuWhenStoreIsReady() {
    StartRoutine(LoadSceneAfterInitialse());
}

Routine BackendManager2::LoadSceneAfterInitialse() {
    Loader().SetLoadingBarSlider(NEARLY_LOADED);
    co_await Seconds(FIRST_STORE_CHECK);
    // Waits while both answers are false, so either one ends it; the loop has no time limit of its
    // own. If three checks fail, the fourth comes 0.1 + 3 * 0.25 = 0.85 seconds after the start.
    while (!MyPluginManager::instance->isInAppInitialised() &&
           !MyPluginManager::instance->IsStoreInitCompleted()) {
        SendLogToServer("DEBUG : inapp init not completed");
        co_await Seconds(STORE_CHECK_PERIOD);
    }
    // The new attempt is not waited for: a store that failed does not keep the player from the
    // menu.
    if (MyPluginManager::instance->IsStoreInitFailed()) {
        SendLogToServer("DEBUG : inapp Failed to init : Init again");
        MyPluginManager::instance->RetryStoreInit();
    }
    Loader().SetLoadingBarSlider(1);
    Report(Loading_20);
    Report(Loading_ShowMenuPage);
    Scenes::Load(scenes::MAIN_MENU);
}

}  // namespace game
