// One friend, of either kind: presence, and the buttons to challenge, poke and remove.
// It is a row of the friends pop-up, and the header of the player detail page.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/widgets.h"
#include "game/records/social/friend_rules.h"
#include "game/screens/social/player_plate.h"

namespace game {

class SingleFacebookFriendListUiManager final : public Component {
public:
    void SetUp(const std::string& socialId, bool clickable);
    void SetUpGameFriend(const std::string& userId, bool clickable);
    /// Somebody from the league or a tournament, whose presence is not told.
    void SetUpStranger(const CurrentOnlineData& player);

    /// In place of the challenge button.
    void ShowRemoveButton(bool shown);

private:
    void OnBind() override;

    const CurrentOnlineData& Friend() const;
    void ShowFriend(const std::string& id, bool gameFriend, bool clickable);
    void ShowPresence(Presence presence);
    /// How long ago an offline friend was last seen.
    void setOnlineData();
    /// Hidden once the friend has been poked in this run.
    void SetVisibilityOfPokeButton();
    /// Tells the player when they do not.
    bool CheckSquadVersionsMatch();
    void ClickForDetailPage();
    void InvitePressed();
    void onPokeClick();
    void RemoveGameFriend();

    Bound<PlayerPlate> plate{"plate"};
    Bound<Text> lastSeen{"lastSeen"}, status{"status/label"};
    Bound<Node> statusTag{"status"}, indicator{"indicator"}, onlineGlow{"glow"};
    Bound<Button> inviteBtn{"challenge"}, pokeButton{"poke"}, removeButton{"remove"};

    bool canClick = false;
    std::string myFriendUserId;
    bool isGameFriend = false;
};

}  // namespace game
