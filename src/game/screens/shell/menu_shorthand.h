// The handful of long-lived managers that every menu screen turns to, by short names.
// For sources only: it brings their whole headers with it.
#pragma once

#include "game/match/show/audio/menu_audio_manager.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"

namespace game::menu {

inline UserDeckManager& Deck() {
    return *UserDeckManager::Instance;
}

inline CardBankManager& Bank() {
    return *CardBankManager::Instance;
}

inline MyPluginManager& Plugins() {
    return *MyPluginManager::instance;
}

inline void Click() {
    MenuAudioManager::Instance->PlayButtonClickSound();
}

inline void Swish() {
    MenuAudioManager::Instance->PlayPanelOpenSound();
}

inline void Report(E_EVENT_NAME event, std::string attribute = {}) {
    Plugins().SendEventData(event, {.attribute_1 = std::move(attribute)});
}

/// An event that is reported for every count above its threshold.
struct Band {
    int threshold;
    E_EVENT_NAME event;
};

inline void ReportBands(std::span<const Band> bands, std::string_view prefix, int count) {
    for (const Band& band : bands) {
        if (count > band.threshold) Report(band.event, fmt::format("{}{}", prefix, count));
    }
}

}  // namespace game::menu
