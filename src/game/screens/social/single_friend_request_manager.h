// One row of the friends pop-up's requests: who asks, and the two answers.
// Either answer takes the request off the list, and the row goes with it.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class SingleFriendRequestManager final : public Component {
public:
    void SetUp(const std::string& userId);

private:
    void OnBind() override;
    void AcceptFriendRequest(bool accepted);

    std::string friendUserId;
};

}  // namespace game
