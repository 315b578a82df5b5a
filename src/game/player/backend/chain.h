// What every file of the start-up and sign-in chain needs: its neighbours, and the paths in the database.
// For the sources of BackendManager2 only.
#pragma once

#include "base/clock.h"
#include "engine/host/preferences.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/backend/sign_in_view.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/preference_keys.h"
#include "services/backend.h"
#include "services/social_login.h"

namespace game::chain {

using enum E_EVENT_NAME;
using services::TheBackend;
using services::TheSocialLogin;

/// How full the loading bar is at each step.
namespace progress {
constexpr float BACKEND = 0.05f;
constexpr float SIGNING_IN = 0.1f;
constexpr float SIGNED_IN = 0.15f;
constexpr float STILL_SIGNED_IN = 0.25f;
constexpr float USER_DATA = 0.5f;
constexpr float GAME_DATA = 0.75f;
constexpr float NOT_BANNED = 0.9f;
constexpr float COMPLETE = 0.95f;
}  // namespace progress

inline SignInView& Loader() {
    return *SignInView::Instance;
}

inline UserDeckManager& Deck() {
    return *UserDeckManager::Instance;
}

inline std::string UserPath(const std::string& uid = BackendManager2::GetUserID()) {
    return "users3/" + uid;
}

inline std::string TicketsPath(const std::string& uid = BackendManager2::GetUserID()) {
    return "UserTourneyTicketData/" + uid;
}

/// Holds the device that last signed this social account in.
inline std::string LinkPath() {
    return "facebookLink3/" + FacebookController::GetAccessToekn();
}

/// Holds the user that a social account plays as.
inline std::string SaveIdPath(const std::string& socialId = FacebookController::GetAccessToekn()) {
    return "facebookSaveDataId/" + socialId;
}

/// Puts the tickets that this device holds under whoever is signed in now.
inline Task<> WriteTicketsInMemory() {
    return TheBackend().Write(TicketsPath() + "/currentTickets", ToJson(Deck().ticketData));
}

/// Empty when the read failed or the node holds no text.
inline std::string TextOf(const Task<Json>& read) {
    return read.Succeeded() && read.Result().is_string() ? read.Result().get<std::string>() : "";
}

/// None when the read failed, the node is empty, or it holds something else.
template <class T>
std::optional<T> RecordOf(const Task<Json>& read) {
    return read.Succeeded() && read.Result().is_object() ? FromJson<T>(read.Result()) : std::nullopt;
}

}  // namespace game::chain
