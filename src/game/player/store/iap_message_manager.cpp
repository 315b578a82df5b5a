/*
 * Fetches the user's inbox from the server, and remembers on the device which messages were read
 * or claimed. The lists that the server returns pass through Take, which removes the claimed
 * messages and raises `changed`. DeleteMessage records the claim here first and then asks the
 * server to delete, and a later fetch asks again for those still listed.
 */
#include "game/player/store/iap_message_manager.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/platform/my_plugin_manager.h"
#include "services/backend.h"

namespace game {
namespace {

constexpr const char* READ_IDS = "prefs_ReadMessagesList";
constexpr const char* CLAIMED_IDS = "prefs_ClaimedMessagesList";
constexpr int FETCH_TRIES = 2;

// The list is kept as "a;b;". With a semicolon on both sides of the search, "12" is not found
// inside "112".
bool IsListed(const char* list, const std::string& id) {
    return Contains(";" + Preferences::GetString(list), ";" + id + ";");
}

void List(const char* list, const std::string& id) {
    if (!IsListed(list, id)) Preferences::SetString(list, Preferences::GetString(list) + id + ";");
}

bool IsClaimed(const InboxData& message) {
    return IsListed(CLAIMED_IDS, message.id);
}

Json Request() {
    return {{"userId", MyPluginManager::UserId()}, {"push", true}};
}

std::optional<ResultData> ResultOf(const Task<Json>& call) {
    if (!call.Succeeded()) {
        LogWarning("FAILED! {}", call.Error());
        return std::nullopt;
    }
    return InboxFrom(call.Result());
}

}  // namespace

REGISTER_CONTROLLER(IapMessageManager);

void IapMessageManager::OnCreate() {
    Instance = this;
    BackendManager2::userDataLoaded.Add(this, &IapMessageManager::FetchMessages);
}

bool IapMessageManager::IsRead(const std::string& messageId) {
    return IsListed(READ_IDS, messageId);
}

void IapMessageManager::MarkRead(const std::string& messageId) {
    List(READ_IDS, messageId);
}

void IapMessageManager::FetchMessages() {
    if (MyPluginManager::UserId() != "NULL") StartRoutine(FetchUserMessages());
}

Routine IapMessageManager::FetchUserMessages() {
    for (int attempt = 0; attempt < FETCH_TRIES; ++attempt) {
        const auto result =
            ResultOf(co_await services::TheBackend().Call("inboxsystem-fetchInboxData", Request()));
        if (!result) co_return;
        // An answer with the status "error" is tried once more, but a call that fails outright
        // ends the routine above.
        if (result->status == "error") continue;
        Take(result->inboxData);
        for (const InboxData& message : result->inboxData) {
            if (IsClaimed(message)) StartRoutine(DeleteUserMessages(message.id));
        }
        co_return;
    }
}

void IapMessageManager::DeleteMessage(const std::string& messageId) {
    List(CLAIMED_IDS, messageId);
    // Saved before the request goes out, so that a restart cannot bring the message back.
    Preferences::Save();
    StartRoutine(DeleteUserMessages(messageId));
    // Filters the present list again, which takes the message off at once.
    Take(IndoxMessages);
}

// The id is held by value, since the routine can outlast the caller's string.
Routine IapMessageManager::DeleteUserMessages(std::string messageId) {
    Json request = Request();
    request["msgId"] = messageId;
    const auto result =
        ResultOf(co_await services::TheBackend().Call("inboxsystem-deleteInboxData", request));
    if (result && result->status != "error") Take(result->inboxData);
}

void IapMessageManager::Take(std::vector<InboxData> messages) {
    std::erase_if(messages, IsClaimed);
    IndoxMessages = std::move(messages);
    changed();
}

}  // namespace game
