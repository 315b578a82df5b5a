// The operator's tool. It opens the database beside a running server, or without one.
// A running server notices the change within a moment and wakes its listeners.
#pragma once

#include <string>

#include "server/hub.h"

namespace server {

/// `words` are the command's name and its arguments. Returns what to print; throws a Refusal for bad usage.
std::string RunAdminCommand(const Settings& settings, const std::vector<std::string>& words);

}  // namespace server
