// What the player's state asks of the start-up and sign-in chain, which stands above it: the chain hands
// over what it fetched when the state takes over at its end, and keeps the save.
#pragma once

#include <optional>
#include <string>

#include "base/ref.h"
#include "game/records/data/cards.h"
#include "game/records/data/store_card_data.h"
#include "game/records/fwd.h"

namespace game {

/// BackendManager2 implements it. Without a backend there is none, and the state starts from what the game
/// carries.
class StartUpChain {
public:
    /// The start-up's time-out.
    virtual void checkForTimeoutTimerAndStop() = 0;
    /// Into the start-up log.
    virtual void SendLogToServer(const std::string& message) = 0;
    /// The store's configuration and the card catalogue as the chain downloaded them.
    virtual const StoreCardData& DownloadedStoreData() const = 0;
    virtual const AllDataPack& DownloadedCatalogue() const = 0;
    /// Whether the user document comes from the online copy that the chain fetched, not the file.
    virtual bool LoadsFromOnline() const = 0;
    /// The catalogue's version, when a newer one was downloaded in this run.
    virtual std::optional<float> NewCatalogueVersion() const = 0;
    /// The social account signed in on this device.
    virtual std::string DeviceSocialId() const = 0;
    /// The document belongs to another social account: back to the loader, logged out.
    virtual void LogOutForOtherAccount() = 0;
    virtual void StartListeningToMessaging() = 0;
    /// No menu is there to take over: the menu is loaded once the store has started.
    virtual void LoadMenuWhenStoreIsReady() = 0;

protected:
    ~StartUpChain() = default;
};

/// Writes the player's state to the save and reads it back: UserSaveLoadManager implements it.
class SaveKeeper {
public:
    virtual void SaveData() = 0;
    virtual void LoadDataFromLocal() = 0;
    virtual void LoadDataFromBackend() = 0;

protected:
    ~SaveKeeper() = default;
};

/// Each once its manager has been created.
inline Ref<StartUpChain> startUpChain;
inline Ref<SaveKeeper> saveKeeper;

}  // namespace game
