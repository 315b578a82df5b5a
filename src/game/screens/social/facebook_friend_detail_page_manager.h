// Another player's record and eleven. The main menu has one such page, above all its other screens: the
// friends list, the league and the fixtures share it. It shows itself, and answers the back key itself.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class SingleFacebookFriendListUiManager;
struct CurrentOnlineData;
struct UserPublicData;

class FacebookFriendDetailPageManager final : public Component {
public:
    FacebookFriendDetailPageManager();

    /// Shown or not. Absent outside the menu scene.
    static Ref<FacebookFriendDetailPageManager> Find();

    /// Opens it empty, to wait for SetUp.
    void OpenForFriend(const std::string& friendId);
    /// The friend's public record has been fetched. Ignored when the page has since moved on.
    void SetUp(const std::string& friendId, bool isGameFriend);
    void UpdatePresenceOf(const std::string& socialId);

    void OpenLeaderBoardPlayerDetails(const CurrentOnlineData& player);
    void OpenTourneyPlayerDetails(const CurrentOnlineData& player, const std::string& tournamentId);
    void OpenUserDetails(const CurrentOnlineData& user, const UserPublicData& record);
    void ClosePopUp();

private:
    void OnBind() override;

    void OpenEmpty();
    Routine FetchAndShow(CurrentOnlineData player, std::string folder, bool fromLeaderBoard);
    void ShowUI(const CurrentOnlineData& player, const UserPublicData& record, bool fromLeaderBoard);
    void ShowRecord(const CurrentOnlineData& player, const UserPublicData& record, bool withRivalry);
    void ShowElevens(const UserPublicData& record);
    void ShowHeadToHead(const std::string& theirId, const UserPublicData& record, const std::string& ownId);

    Bound<Transition> transition{""};
    Bound<Node> loading{"loading"}, content{"record"}, versus{"versus"}, challenge{"header/challenge"};
    Bound<SingleFacebookFriendListUiManager> friendPListUiManager{"header"};

    /// Empty unless the page was opened from the friends list.
    std::string shownFriendId;
};

}  // namespace game
