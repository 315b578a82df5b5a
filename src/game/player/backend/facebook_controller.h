// The game's door to the social network, apart from the sign-in chain: who the player is there, and their
// friends. It outlives every scene.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "game/records/data/save_document.h"
#include "game/records/data/store_card_data.h"
#include "game/records/fwd.h"

namespace game {

class FacebookController final : public Component {
public:
    static inline Ref<FacebookController> Instance;

    // These four also work where there is no controller.

    static bool isFBLoggedIn();
    /// The account's id, never the token itself. Empty while logged out.
    static std::string GetAccessToekn();
    static std::string getEmailID();
    /// The picture of a social account. Fails for an id that names none, so any text from outside will do.
    static Task<TexturePtr> FetchPicture(const std::string& socialId);

    void LoginFromSettings();
    void LoginFromPlayWithFriends();
    /// The loader's failure panel was closed while a game was going.
    void LoginFailed();
    /// A login from inside the game has brought its data across.
    void FacebookTransferComplete();
    void LogOut();

    void ShowFacebookFriendList();
    void UpdateOnlineDataForFacebookFriend(const std::string& socialId);
    void CloseFacebookListeners();
    void InviteFriends();

    // Challenges (facebook_controller_challenges.cpp)

    void SendInviteForFriendIndex(const std::string& friendId, int room, bool isGameFriend);
    void FriendChallengeRequestSentSuccess();
    void FriendChallengeRequestSentFailure();
    void FriendGameReplyNo();
    void FriendChallengeCancelled();
    struct IncomingChallengeNews {
        CurrentOnlineData challenger;
        RoomInfo room;
    };
    /// Asked by the menu when it hears `BackendManager2::challengePushed`. Changes nothing, and tells
    /// nothing, for a stranger or a room that is none.
    std::optional<IncomingChallengeNews> IncomingChallenge(const std::string& challengerId,
                                                           const std::string& roomId, bool isGameFriend);
    /// Changes nothing outside the menu.
    void IncomingChallengeCancelled();
    /// False, and nothing done, when the user cannot pay the room's fee.
    bool CanAcceptInvite() const;
    void InviteReplyYes();
    void InviteReplyNo();

    /// For the friends pop-up, while it exists: redraw the list; redraw one friend; give up on the login.
    Event<> friendListChanged;
    Event<const std::string&> friendChanged;
    Event<> friendsLoginFailed;

    /// For the menu, while it is shown. The challenge that the user sent has reached the friend; or it will
    /// not be played. A friend's challenge was withdrawn. A friend's match is set up and waits to be loaded.
    static inline Event<> challengeDelivered, challengeTurnedDown, challengeWithdrawn;
    /// The user's account has moved onto this device: the kit bags and the picture are new. Then, unless the
    /// login came from the friends page, the menu goes back home.
    static inline Event<> accountMoved, backHome;
    /// The user's own picture has arrived.
    static inline Event<> pictureChanged;

    std::string myFbId;
    std::string myFbNickName;
    TexturePtr myProfilePic;
    /// Every friend on the network; and, by social id, those who play.
    std::vector<std::string> facebookFriendUserIds;
    OrderedMap<std::string, FriendData> facebookFriendDataDict;

private:
    void OnCreate() override;
    void Login(bool fromFriendsPage);
    const CurrentOnlineData& InviteReceivedFrom() const;

    bool isLoginFromFriendsPage = false;

    bool isChallengerGameFriend = false;
    std::string challengeSentFriendTokenId;
    /// Only the latest challenge that came in is held.
    bool isInviteReceivedGameFriend = false;
    std::string inviteReceivedFbId;
    int invitedRoomIndex = 0;
    /// The challenger as the banner shows him, to answer even once he is no longer among the friends.
    CurrentOnlineData inviteReceivedFrom;
};

}  // namespace game
