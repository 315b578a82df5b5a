// Who may read and write each node. What no rule allows is denied, and so is listing a parent.
// The economy inside a save is the player's own affair; the ids in it are not.
#pragma once

#include <unordered_set>

#include "base/json_fwd.h"
#include "server/database/tree.h"
#include "server/session.h"

namespace server {

bool MayRead(Tree& tree, const Session& caller, const Keys& path);
bool MayWrite(Tree& tree, const Session& caller, const Keys& path, const base::Json& value);
/// Whether the operator has banned that device or user.
bool IsBanned(Tree& tree, const std::string& deviceIdOrUid);
/// Every device and user that the operator has banned.
std::unordered_set<std::string> BansIn(Tree& tree);

}  // namespace server
