#include "server/modules.h"

namespace server {

std::vector<std::unique_ptr<Module>> MakeModules(Hub& hub) {
    // Events reach the modules in this order; the seed comes early because later ones read the catalogue.
    constexpr std::array MAKERS = {
        MakeAuth,        MakeDatabase,         MakePresence,  MakeSeed,
        MakeSupport,     MakeLeague,           MakeLiveUsers, MakeRelay,
        MakeGameFriends, MakeChallenges,       MakeNotices,   MakeTournaments,
        MakeInbox,       MakeOperatorCommands,
    };
    std::vector<std::unique_ptr<Module>> modules;
    for (const auto make : MAKERS) modules.push_back(make(hub));
    return modules;
}

}  // namespace server
