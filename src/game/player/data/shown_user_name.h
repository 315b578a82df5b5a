// The name the user goes by on screen and to the other side of a duel. The older title marks a guest with
// "GUEST$" in place of a name, which is no name to show.
#pragma once

#include <string>

namespace game {

/// `stored` is the older layer's user name; `nickName` the live game's. A guest's mark, or none, gives the
/// nickname, or "GUEST" without one; on the older road, whose home knows no nickname, it gives "GUEST".
std::string ShownUserName(const std::string& stored, const std::string& nickName, bool olderRoad = false);
/// From the stored preference and the user-state owner, when there is one.
std::string ShownUserName();

}  // namespace game
