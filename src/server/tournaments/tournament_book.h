// Where the tournaments are kept: each whole in SQL, and its public face in the tree.
// Every change goes through Change, which also keeps it up with the clock and calls its players.
#pragma once

#include "base/function_ref.h"
#include "server/hub.h"
#include "server/tournaments/knockout.h"

namespace server {

class TournamentBook {
public:
    explicit TournamentBook(Hub& hub);

    int Now() const { return static_cast<int>(hub.Now().UnixSeconds()); }

    std::optional<Knockout> Find(const std::string& id);
    std::vector<Knockout> All();
    /// The name of the template that it was made from.
    std::string KindOf(const std::string& id);
    bool Has(const std::string& kind, int startTime);

    /// Gives its id.
    std::string Create(const std::string& kind, const TournamentTemplate& terms, const Schedule& schedule,
                       int startTime);
    /// All of it or nothing. Refuses an id that names no tournament.
    void Change(const std::string& id, base::FunctionRef<void(Knockout&)> change);
    /// Cheap while nothing is due.
    void CatchUp();
    /// For when another process has written.
    void ForgetWhatIsDue() { nextDue = 0; }

    /// Tells a user who has just connected of the rounds that are waiting.
    void RepeatCalls(Session& session);

private:
    void Store(const Knockout& knockout);
    void Erase(const std::string& id);
    void InventBots(const Knockout& knockout);
    void Call(std::span<Session* const> sessions, const std::string& id, const std::string& uid);

    Hub& hub;
    int nextDue = 0;
};

}  // namespace server
