// One card of the rooms carousel: a stadium's terms, and its Play button or its lock.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

/// The cards as the room chooser of a challenge to a friend.
struct RoomChallenge {
    std::vector<int> friendsUnlockedRooms;
    std::function<void(int roomIndex)> chosen;
};

/// The user has unlocked it, and so has the friend whom he is challenging.
bool IsRoomOpen(int roomIndex, const std::optional<RoomChallenge>& challenge);

class SingleRoomUiManager final : public Component {
public:
    void SetUp(int roomIndex, std::optional<RoomChallenge> challenge);
    void PlayButton();

private:
    void OnBind() override;

    Bound<Text> roomNameText{"name"}, entryFeeText{"fee/amount"}, prizeText{"prize/amount"};
    Bound<Text> winTrophyText{"win/amount"}, loseTrophyText{"lose/amount"}, oversCount{"overs/label"};
    Bound<Text> onlinePlayerCount{"online"}, kitBagName{"kitBag/label"},
        currentTrophyStatusText{"progress/label"};
    Bound<Text> unlockTrophyLeftText{"locked/amount"};
    Bound<Node> unlockedPanel{"unlocked"}, lockedPanel{"locked"}, roomLockedTextObject{"lock"};
    Bound<Node> firstRoomHighlight{"highlight"};
    Bound<Image> mainBgImg{"picture"}, roomKitBag{"kitBag/bag"};
    Bound<Slider> trophyStatusSlider{"progress"};

    int myRoomIndex = 0;
    std::optional<RoomChallenge> challenge;
};

}  // namespace game
