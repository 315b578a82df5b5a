// The banner of a friend's challenge, over whatever the menu shows.
// It stays until it is answered or withdrawn, and can be folded away meanwhile.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

struct CurrentOnlineData;
struct RoomInfo;

class FriendInviteManager final : public Component {
public:
    void SetUp(const CurrentOnlineData& challenger, const RoomInfo& room);

private:
    void OnBind() override;
    void InviteYesPressed();
    void InviteNoPressed();
    void CollapseOrExpand();
    void Expand(bool expanded);

    Bound<Node> card{"card"}, arrow{"fold/glyph"};
};

}  // namespace game
