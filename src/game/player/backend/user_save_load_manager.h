// Turns the player's state into the save document and back.
// Every save goes whole to the encrypted file and to the server.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/records/data/save_document.h"
#include "game/records/fwd.h"

namespace game {

class UserSaveLoadManager final : public Component {
public:
    static inline Ref<UserSaveLoadManager> Instance;

    void SaveData();
    UserPlayerCardSaveDataV2 ConvertSaveDataToObject() const;

    /// Raised when the save can no longer be written, such as on a full disk: once, until a write succeeds.
    Event<> savingStopped;
    /// Set with it, for whoever tells the player; a screen that was not up then tells him when it opens.
    bool isSavingStoppedUntold = false;

    /// Leaves the state as it is when there is no readable file.
    void LoadDataFromLocal();
    std::optional<UserPlayerCardSaveDataV2> LoadDataFromLocalToObject() const;
    /// From the online copy that the start-up chain fetched.
    void LoadDataFromBackend();

private:
    void OnCreate() override { BecomeSingleton(Instance); }

    bool isSavingStopped = false;
};

}  // namespace game
