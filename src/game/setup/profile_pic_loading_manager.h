// A player's face, wherever one is shown: a built-in avatar, or else a picture from the social network.
// It goes on the kit's Avatar, `<Avatar controller="ProfilePicLoadingManager"/>`, whose picture it hides when
// it has none.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/fwd.h"

namespace game {

/// 0 stands for the social picture; the ids from 14 to 21 and above 46 stand for nothing.
bool IsAvatarId(int id);
std::string AvatarPicture(int id);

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
    void HandleResultProfilePhoto(TexturePtr picture);

    Bound<Image> facebookProfilePic{"picture"};
    std::string myFbId;
    int selectedProfilePicID = 0;
};

}  // namespace game
