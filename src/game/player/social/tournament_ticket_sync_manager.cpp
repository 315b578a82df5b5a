/*
 * Changes the ticket counts through a queue of server writes, and keeps granted tickets in
 * Preferences until the server has them. WriteNextChange writes the front of `changes` and starts
 * the next one when the answer comes, so one write runs at a time. A grant is added to an owed
 * total first. PayWhatIsOwed then moves that total to the paying key under a random id, looks for
 * the id in the server's record, and either takes over the server's counts or queues the grant
 * through PayGrant.
 */
#include "game/player/social/tournament_ticket_sync_manager.h"

#include "base/crypto.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "services/backend.h"

namespace game {
namespace {

constexpr float RETRY_PERIOD = 10;
constexpr size_t GRANT_ID_LENGTH = 24;
/// As many as the save keeps claims.
constexpr size_t CLAIMS_KEPT = 64;

// The user id ends the key, so two accounts on one device keep separate totals. The other two keys
// do the same.
std::string OwedKey() {
    return "tickets_owed_" + MyPluginManager::UserId();
}

/// The owed tickets on their way to the server, under an id of their own.
std::string PayingKey() {
    return "tickets_paying_" + MyPluginManager::UserId();
}

/// The claims whose tickets have been granted, latest last.
std::string ClaimsKey() {
    return "tickets_claims_" + MyPluginManager::UserId();
}

// A missing or unreadable entry counts as no claims.
std::vector<std::string> GrantedClaims() {
    return FromJsonText<std::vector<std::string>>(Preferences::GetString(ClaimsKey()))
        .value_or(std::vector<std::string>());
}

std::string RecordPath() {
    return "UserTourneyTicketData/" + MyPluginManager::UserId();
}

TournamentTicketData Owed(const std::string& key) {
    return FromJsonText<TournamentTicketData>(Preferences::GetString(key)).value_or(TournamentTicketData());
}

// Adds to the total already under the key, so grants that come before a payment are paid together.
void ChangeOwed(const std::string& key, int bronze, int silver, int gold) {
    Preferences::SetString(key,
                           ToJsonText(Owed(key).NewTournamentDataWithAddedTickets(bronze, silver, gold)));
}

}  // namespace

/// A grant that a game killed between the server's write and its answer would otherwise pay twice.
struct TicketGrant {
    TournamentTicketData tickets;
    std::string id;
    RECORD(TicketGrant, tickets, id)

    bool IsEmpty() const { return tickets.bronzeTickets + tickets.silverTickets + tickets.goldTickets == 0; }
};

REGISTER_CONTROLLER(TournamentTicketSyncManager);

void TournamentTicketSyncManager::OnCreate() {
    Instance = this;
    BackendManager2::ticketsCarried.Add(this, &TournamentTicketSyncManager::GrantTickets);
    // The repeat picks up a payment that failed, and one that an earlier run left unfinished.
    InvokeRepeating(&TournamentTicketSyncManager::PayWhatIsOwed, RETRY_PERIOD, RETRY_PERIOD);
}

void TournamentTicketSyncManager::AddTournamentTickets(int bronze, int silver, int gold,
                                                       OnTicketsSyncCallBack callback) {
    changes.push_back({bronze, silver, gold, std::move(callback)});
    // A size of one means that the queue was empty and no write is running. Otherwise the answer
    // to the running write starts this change in its turn.
    if (changes.size() == 1) WriteNextChange();
}

void TournamentTicketSyncManager::ReduceTournamentTickets(int bronze, int silver, int gold,
                                                          OnTicketsSyncCallBack callback) {
    AddTournamentTickets(-bronze, -silver, -gold, std::move(callback));
}

void TournamentTicketSyncManager::WriteNextChange() {
    const Change& change = changes.front();
    // The sum is made when the change's turn comes, not when it is queued, so it includes the
    // changes before it. With 5 gold held, queued additions of 2 and 3 write 7 and then 10.
    const TournamentTicketData counts =
        UserDeckManager::Instance->ticketData.NewTournamentDataWithAddedTickets(change.bronze, change.silver,
                                                                                change.gold);
    // A grant writes the counts and its id together, one level higher, so the server cannot hold
    // one without the other. A plain change writes the counts alone and does not touch
    // `paidGrant`.
    const bool isGrant = !change.grantId.empty();
    const Json record =
        isGrant ? Json{{"currentTickets", ToJson(counts)}, {"paidGrant", change.grantId}} : ToJson(counts);
    const std::string path = isGrant ? RecordPath() : RecordPath() + "/currentTickets";
    services::TheBackend().Write(path, record).Then(this, [this, counts](const Task<>& write) {
        if (write.Succeeded()) {
            UserDeckManager::Instance->ticketData = counts;
            ticketsChanged();
        } else {
            LogWarning("issue in saving");
        }
        // The callback is moved out before its change is popped, and runs last. If it ran between
        // the pop and the next write, a change that it added to an empty queue would be started
        // twice.
        const OnTicketsSyncCallBack callback = std::move(changes.front().callback);
        changes.pop_front();
        if (!changes.empty()) WriteNextChange();
        if (callback) callback(write.Succeeded() ? SUCCESS : FAILURE);
    });
}

void TournamentTicketSyncManager::GrantTickets(int bronze, int silver, int gold) {
    // Saved before anything is sent, so the tickets are still owed if the game stops here.
    ChangeOwed(OwedKey(), bronze, silver, gold);
    Preferences::Save();
    PayWhatIsOwed();
}

void TournamentTicketSyncManager::GrantTicketsFor(const std::string& claimId, int bronze, int silver,
                                                  int gold, std::function<void()> written) {
    std::vector<std::string> claims = GrantedClaims();
    if (std::ranges::find(claims, claimId) != claims.end()) {
        LogInfo("the tickets of {} are granted already", claimId);
        return;
    }
    claims.push_back(claimId);
    // The 65th claim pushes out the oldest, whose id counts as new from then on.
    if (claims.size() > CLAIMS_KEPT) claims.erase(claims.begin());
    // The tickets and the claim's mark in one save: a game cut off after it owes them, and knows why.
    ChangeOwed(OwedKey(), bronze, silver, gold);
    Preferences::SetString(ClaimsKey(), ToJsonText(claims));
    Preferences::Save();
    if (written) owedNotices.push_back(std::move(written));
    PayWhatIsOwed();
}

bool TournamentTicketSyncManager::HasGranted(const std::string& claimId) {
    const std::vector<std::string> claims = GrantedClaims();
    return std::ranges::find(claims, claimId) != claims.end();
}

// Pays one grant at a time. One still under the paying key is taken up again with its old id, and
// the owed total gets a new id when there is none. Tickets granted in the meantime gather under
// the owed key for the next round.
void TournamentTicketSyncManager::PayWhatIsOwed() {
    // Until the user has loaded, the counts here are not yet the server's and would overwrite them.
    if (isPaying || !UserDeckManager::Instance || !UserDeckManager::Instance->isLoadComplete) return;
    const std::string payingKey = PayingKey();
    TicketGrant grant = FromJsonText<TicketGrant>(Preferences::GetString(payingKey)).value_or(TicketGrant());
    if (grant.IsEmpty()) {
        const std::string owedKey = OwedKey();
        grant = {Owed(owedKey), SecureRandomId(GRANT_ID_LENGTH)};
        if (grant.IsEmpty()) return;
        // Moved in one save, so that every owed ticket is in exactly one of the two.
        Preferences::SetString(payingKey, ToJsonText(grant));
        Preferences::DeleteKey(owedKey);
        Preferences::Save();
        // The notices move with their tickets, so that one added during this payment waits for the
        // next grant.
        std::ranges::move(owedNotices, std::back_inserter(payingNotices));
        owedNotices.clear();
    }
    isPaying = true;
    // An earlier run may have been cut off after the server took this grant but before it heard so.
    services::TheBackend().Read(RecordPath()).Then(this, [this, grant](const Task<Json>& read) {
        // The grant stays under the paying key, and the repeat tries it again.
        if (!read.Succeeded()) {
            isPaying = false;
            return;
        }
        if (TextMember(read.Result(), "paidGrant") != grant.id) return PayGrant(grant);
        // The ids match, so the server's counts already include this grant. They are taken over,
        // where adding the tickets again would pay them twice.
        UserDeckManager::Instance->ticketData.SetUp(Member(read.Result(), "currentTickets"));
        ticketsChanged();
        Preferences::DeleteKey(PayingKey());
        Preferences::Save();
        // Cleared before the call below, which returns at once while it is set. That call pays
        // what was granted in the meantime.
        isPaying = false;
        TellPaid();
        PayWhatIsOwed();
    });
}

void TournamentTicketSyncManager::TellPaid() {
    // The exchange empties the list before the first call, because a notice may grant more tickets
    // and so add to `payingNotices` during the loop.
    for (const std::function<void()>& notice : std::exchange(payingNotices, {})) notice();
}

void TournamentTicketSyncManager::PayGrant(const TicketGrant& grant) {
    const TournamentTicketData& add = grant.tickets;
    // Queued here and not through AddTournamentTickets, which has no way to pass on the grant's
    // id.
    changes.push_back({add.bronzeTickets, add.silverTickets, add.goldTickets,
                       [this](const std::string& result) {
                           isPaying = false;
                           // After a failure the paying key and the notices stay, and the next try
                           // asks the server about the same id first.
                           if (result != SUCCESS) return;
                           Preferences::DeleteKey(PayingKey());
                           Preferences::Save();
                           TellPaid();
                           PayWhatIsOwed();
                       },
                       grant.id});
    if (changes.size() == 1) WriteNextChange();
}

}  // namespace game
