// How busy the modes page says the game is, and its play-with-friends button.
// The players-online figures are made up on the device, from each room's base value and the hour.
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

/// `baseValue` is the room's figure at eleven in the morning; it may be empty.
int DrawPlayersOnline(const std::string& baseValue, int localHour);

class ModesPageOnlinePlayersHandler final : public Component {
public:
    /// By room, as of the last time that the page was shown.
    static inline std::vector<int> _onlinePlayersCount;
    /// The friends are asked for, by the play-with-friends button or the social pop-up's way in: the
    /// friends' pop-up listens, and opens on the friends' tab.
    static inline Event<> friendsWanted;

private:
    void OnBind() override;
    void OnEnable() override;

    void OnCalculateOnlinePlayer();
    void UpdateFriendsOnlineData();
    void CheckForPWFUnlock();
    void OnPWFButtonClick();
    void ShowFBConnectPopUp();
    void OnFBEnterClick();

    Bound<Text> onlinePlayers{"onlinePlayers"}, onlineFriends{"onlineFriends"}, PWF_UnlockText{"matchesLeft"};
    Bound<Node> onlineFriends_Login{"friendsLogin"}, obj_PWF_Locked{"friendsLocked"},
        obj_PWF_Unlocked{"friendsOpen"};
    Bound<Button> btn_PWF{"playWithFriends"};
    Bound<Transition> obj_FacebookPopUp{"/socialPopUp"}, obj_ApplePWFPopUp{"/applePopUp"};
    Bound<Node> obj_FBEnterButton{"/socialPopUp/enter"}, obj_FBConnectButton{"/socialPopUp/connect"};
};

}  // namespace game
