/*
 * Chooses which face a picture widget shows and puts it there. Each path ends in Show, where an
 * avatar id other than 0 beats the texture. Pictures from Facebook arrive later, so the widget
 * remembers whose it asked for and drops an answer that no longer fits.
 */
#include "game/player/backend/profile_pic_loading_manager.h"

#include "base/random.h"
#include "engine/render/texture.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/backend/leader_board_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr int COMPUTER_AVATARS = 3;

// Null for an id that names no avatar, which leaves the widget without a picture.
TexturePtr AvatarPicture(int id) {
    return IsAvatarId(id) ? Texture::Load(fmt::format("UI/NewProfilePic/{}", id)) : nullptr;
}

// Stores the picture's name, not the picture, and only for a friend already in the dictionary.
void KeepForFriendLists(const std::string& socialId, const TexturePtr& picture) {
    if (!picture || !UserDeckManager::Instance->isFacebookAccount) return;
    if (FriendData* known = FacebookController::Instance->facebookFriendDataDict.Find(socialId))
        known->profilePic = picture->Name();
}

}  // namespace

REGISTER_CONTROLLER(ProfilePicLoadingManager);

bool IsAvatarId(int id) {
    return (id >= 1 && id <= 13) || (id >= 22 && id <= LAST_AVATAR_ID);
}

TexturePtr OwnSocialPicture() {
    // The controller may not exist yet, which counts as having no picture.
    return FacebookController::Instance ? FacebookController::Instance->myProfilePic : nullptr;
}

ProfilePicLoadingManager::ProfilePicLoadingManager() = default;

void ProfilePicLoadingManager::Show(TexturePtr texture, int avatarId) {
    facebookProfilePic->SetPicture(avatarId == SOCIAL_PICTURE_ID ? std::move(texture)
                                                                 : AvatarPicture(avatarId));
}

void ProfilePicLoadingManager::SetUpPicture() {
    Show(OwnSocialPicture(), UserDeckManager::Instance->selectedProfilePic);
}

void ProfilePicLoadingManager::SetUpPictureFromTexture(TexturePtr userPic, int selectedID) {
    // Disowns a request still under way: its answer no longer matches and cannot replace this
    // picture.
    myFbId.clear();
    selectedProfilePicID = selectedID;
    Show(std::move(userPic), selectedID);
}

void ProfilePicLoadingManager::UpdateFromFacebook(const std::string& userId, int selectedID) {
    SetUpPictureFromTexture(nullptr, selectedID);
    // Must follow the call above, which clears myFbId. Set earlier, it would be lost and the
    // answer would be ignored.
    myFbId = userId;
    if (userId.empty()) return;
    FacebookController::FetchPicture(userId).Then(this, [this, userId](const Task<TexturePtr>& answer) {
        if (answer.IsCancelled()) return;
        if (answer.IsFaulted()) return LogError("{}", answer.Error());
        // Done before the check on the widget, since the picture still belongs to this friend
        // whoever the widget now shows.
        KeepForFriendLists(userId, answer.Result());
        // A widget that has since been given another player must not show this one.
        if (userId == myFbId) Show(answer.Result(), selectedProfilePicID);
    });
}

void ProfilePicLoadingManager::LoadProfilePicForAI() {
    // A reference, so that the random pick is written back to GameData and the next widget to ask
    // shows the same opponent's face.
    int& id = GameData::iAIProfilePicID;
    if (id == 0) id = RandomInt(1, COMPUTER_AVATARS + 1);
    // Below 0 the computer is dressed as a live player, picture and all.
    Show(id < 0 ? LeaderBoardManager::Instance->GetProfilePicTextureForBot() : AvatarPicture(id),
         selectedProfilePicID);
}

void ProfilePicLoadingManager::ResetPic() {
    Show(nullptr, SOCIAL_PICTURE_ID);
}

}  // namespace game
