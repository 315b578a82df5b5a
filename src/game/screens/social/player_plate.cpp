#include "game/screens/social/player_plate.h"

#include "engine/render/texture.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/player/backend/friends.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/records/data/save_document.h"
#include "game/screens/setup/flag_picker.h"

namespace game {

REGISTER_CONTROLLER(PlayerPlate);

void PlayerPlate::Show(const CurrentOnlineData& player) {
    node->Find<Text>("name")->SetLiteral(player.nickName);
    node->Find<Text>("trophies/amount")->Set(player.trophies);
    node->Find<Image>("flag")->SetPicture(FlagPicture(player.flagId));

    const auto face = node->Find<ProfilePicLoadingManager>("avatar");
    // Rows are rebuilt whenever a friend saves, so a picture that is at hand must not blink out meanwhile.
    const FriendData* known = FindFriend(player.myUserFacebookId, false);
    if (known && !known->profilePic.empty()) {
        face->SetUpPictureFromTexture(Texture::TryLoad(known->profilePic), player.selectedAvatarProfilePic);
    } else {
        face->UpdateFromFacebook(player.myUserFacebookId, player.selectedAvatarProfilePic);
    }
}

}  // namespace game
