#include "game/player/social/tournament_ticket_sync_manager.h"

#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "services/backend.h"

namespace game {
namespace {

constexpr float RETRY_PERIOD = 10;

std::string OwedKey() {
    return "tickets_owed_" + MyPluginManager::UserId();
}

TournamentTicketData Owed(const std::string& key) {
    return FromJsonText<TournamentTicketData>(Preferences::GetString(key)).value_or(TournamentTicketData());
}

void ChangeOwed(const std::string& key, int bronze, int silver, int gold) {
    Preferences::SetString(key,
                           ToJsonText(Owed(key).NewTournamentDataWithAddedTickets(bronze, silver, gold)));
    Preferences::Save();
}

}  // namespace

REGISTER_CONTROLLER(TournamentTicketSyncManager);

void TournamentTicketSyncManager::OnCreate() {
    Instance = this;
    InvokeRepeating(&TournamentTicketSyncManager::PayWhatIsOwed, RETRY_PERIOD, RETRY_PERIOD);
}

void TournamentTicketSyncManager::AddTournamentTickets(int bronze, int silver, int gold,
                                                       OnTicketsSyncCallBack callback) {
    changes.push_back({bronze, silver, gold, std::move(callback)});
    if (changes.size() == 1) WriteNextChange();
}

void TournamentTicketSyncManager::ReduceTournamentTickets(int bronze, int silver, int gold,
                                                          OnTicketsSyncCallBack callback) {
    AddTournamentTickets(-bronze, -silver, -gold, std::move(callback));
}

void TournamentTicketSyncManager::WriteNextChange() {
    const Change& change = changes.front();
    const TournamentTicketData counts =
        UserDeckManager::Instance->ticketData.NewTournamentDataWithAddedTickets(change.bronze, change.silver,
                                                                                change.gold);
    const std::string path =
        fmt::format("UserTourneyTicketData/{}/currentTickets", MyPluginManager::UserId());
    services::TheBackend().Write(path, ToJson(counts)).Then(this, [this, counts](const Task<>& write) {
        if (write.Succeeded()) {
            UserDeckManager::Instance->ticketData = counts;
            ticketsChanged();
        } else {
            LogWarning("issue in saving");
        }
        const OnTicketsSyncCallBack callback = std::move(changes.front().callback);
        changes.pop_front();
        if (!changes.empty()) WriteNextChange();
        if (callback) callback(write.Succeeded() ? SUCCESS : FAILURE);
    });
}

void TournamentTicketSyncManager::GrantTickets(int bronze, int silver, int gold) {
    ChangeOwed(OwedKey(), bronze, silver, gold);
    PayWhatIsOwed();
}

void TournamentTicketSyncManager::PayWhatIsOwed() {
    // Until the user has loaded, the counts here are not yet the server's and would overwrite them.
    if (isPaying || !UserDeckManager::Instance || !UserDeckManager::Instance->isLoadComplete) return;
    const std::string key = OwedKey();
    const TournamentTicketData owed = Owed(key);
    if (owed.bronzeTickets + owed.silverTickets + owed.goldTickets == 0) return;

    isPaying = true;
    AddTournamentTickets(owed.bronzeTickets, owed.silverTickets, owed.goldTickets,
                         [this, key, owed](const std::string& result) {
                             isPaying = false;
                             if (result != SUCCESS) return;
                             ChangeOwed(key, -owed.bronzeTickets, -owed.silverTickets, -owed.goldTickets);
                             PayWhatIsOwed();
                         });
}

}  // namespace game
