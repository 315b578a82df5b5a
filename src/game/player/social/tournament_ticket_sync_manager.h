// The only way the ticket counts change: on the server first, and on this device once it has agreed.
// Changes wait their turn, since each is written as the whole record.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/records/data/tournament_ticket_data.h"
#include "game/records/fwd.h"

namespace game {

struct TicketGrant;

/// Told "success" or "failure".
using OnTicketsSyncCallBack = std::function<void(const std::string& result)>;

class TournamentTicketSyncManager final : public Component {
public:
    static constexpr const char* SUCCESS = "success";
    static constexpr const char* FAILURE = "failure";

    static inline Ref<TournamentTicketSyncManager> Instance;

    /// A write that fails changes nothing, and is not tried again.
    void AddTournamentTickets(int bronze, int silver, int gold, OnTicketsSyncCallBack callback = {});
    void ReduceTournamentTickets(int bronze, int silver, int gold, OnTicketsSyncCallBack callback = {});

    /// For tickets that were paid for or earned: they stay owed, across restarts too, until they are written.
    void GrantTickets(int bronze, int silver, int gold);
    /// The same for the tickets of a claim, under its id: they are owed once, however often it is answered.
    /// `written` is told once the server holds them, if that is on this run.
    void GrantTicketsFor(const std::string& claimId, int bronze, int silver, int gold,
                         std::function<void()> written = {});
    /// Whether the tickets of that claim are owed here already, or paid.
    static bool HasGranted(const std::string& claimId);

    /// The user's counts have changed.
    Event<> ticketsChanged;

private:
    struct Change {
        int bronze, silver, gold;
        OnTicketsSyncCallBack callback;
        /// For a grant: written with the counts, so that the server remembers which grant it took.
        std::string grantId;
    };

    void OnCreate() override;
    void WriteNextChange();
    void PayWhatIsOwed();
    void PayGrant(const TicketGrant& grant);
    void TellPaid();

    std::deque<Change> changes;
    bool isPaying = false;
    /// Those waiting on the owed tickets, and on the grant that is being paid.
    std::vector<std::function<void()>> owedNotices, payingNotices;
};

}  // namespace game
