// A player's face, wherever one is shown: a built-in avatar, or else a picture from the social network.
// It goes on the kit's Avatar, which shows a silhouette when there is neither.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

/// In place of an avatar id: use the social network's picture.
constexpr int SOCIAL_PICTURE_ID = 0;
constexpr int LAST_AVATAR_ID = 46;

/// The ids from 14 to 21 name no avatar.
bool IsAvatarId(int id);
/// Null for a guest.
TexturePtr OwnSocialPicture();

class ProfilePicLoadingManager final : public Component {
public:
    ProfilePicLoadingManager();

    /// The user's own.
    void SetUpPicture();
    /// An avatar id other than 0 wins over the texture.
    void SetUpPictureFromTexture(TexturePtr userPic, int selectedID);
    /// Shows the avatar, or asks the social network for that account's picture.
    void UpdateFromFacebook(const std::string& userId, int selectedID);
    void LoadProfilePicForAI();
    void ResetPic();

private:
    void Show(TexturePtr texture, int avatarId);

    Bound<Image> facebookProfilePic{"picture"};
    std::string myFbId;
    int selectedProfilePicID = 0;
};

}  // namespace game
