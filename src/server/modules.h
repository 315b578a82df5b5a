// Every feature of the server. Each is made by one function, so that its class stays in its own source.
// To add one, declare its maker here and list it in MakeModules.
#pragma once

#include <memory>
#include <vector>

#include "server/hub.h"

namespace server {

std::unique_ptr<Module> MakeAuth(Hub& hub);
std::unique_ptr<Module> MakeDatabase(Hub& hub);
std::unique_ptr<Module> MakePresence(Hub& hub);
std::unique_ptr<Module> MakeSeed(Hub& hub);
std::unique_ptr<Module> MakeSupport(Hub& hub);
std::unique_ptr<Module> MakeLeague(Hub& hub);
std::unique_ptr<Module> MakeLiveUsers(Hub& hub);
std::unique_ptr<Module> MakeRelay(Hub& hub);
std::unique_ptr<Module> MakeGameFriends(Hub& hub);
std::unique_ptr<Module> MakeChallenges(Hub& hub);
std::unique_ptr<Module> MakeNotices(Hub& hub);
std::unique_ptr<Module> MakeTournaments(Hub& hub);
std::unique_ptr<Module> MakeInbox(Hub& hub);
std::unique_ptr<Module> MakeOperatorCommands(Hub& hub);

std::vector<std::unique_ptr<Module>> MakeModules(Hub& hub);

}  // namespace server
