// Turns the player's state into the save document and back.
// Every save goes whole to the encrypted file and to the server.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/player/economy/start_up_chain.h"
#include "game/records/data/save_document.h"
#include "game/records/fwd.h"

namespace game {

class UserSaveLoadManager final : public Component, public SaveKeeper {
public:
    static inline Ref<UserSaveLoadManager> Instance;

    void SaveData() override;
    UserPlayerCardSaveDataV2 ConvertSaveDataToObject() const;

    /// Leaves the state as it is when there is no readable file.
    void LoadDataFromLocal() override;
    std::optional<UserPlayerCardSaveDataV2> LoadDataFromLocalToObject() const;
    /// From the online copy that the start-up chain fetched.
    void LoadDataFromBackend() override;

private:
    void OnCreate() override {
        if (BecomeSingleton(Instance)) saveKeeper = this;
    }
    void OnUpdate() override;

    /// The latest save, while the file could not take it, such as on a full disk, and when to try again.
    std::optional<UserPlayerCardSaveDataV2> unwritten;
    float retryAt = 0;
};

}  // namespace game
