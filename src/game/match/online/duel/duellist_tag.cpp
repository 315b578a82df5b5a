/*
 * Fills in a duellist's name, flag and picture when the card starts. The node's tag decides whose
 * they are: the user's come from his own data, the opponent's mostly from preferences stored
 * beforehand.
 */
#include "game/online/duel/duellist_tag.h"

#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data.h"
#include "game/economy/user_deck_manager.h"
#include "game/online/opponent/opponent_profile.h"
#include "game/setup/profile_pic_loading_manager.h"

namespace game {

REGISTER_CONTROLLER(DuellistTag);

void DuellistTag::OnStart() {
    using namespace GameData;
    // A card without the "opponent" tag shows the user.
    const bool isUser = node->tag != "opponent";
    node->Find<Text>("name")->SetLiteral(isUser ? Preferences::GetString(S_CUR_USERNAME)
                                                : Preferences::GetString(MP_OPPO_NAME, "GUEST_12354856"));
    const std::string flag =
        isUser ? UserDeckManager::Instance->FlagId : Preferences::GetString(MP_OPPO_FLAG);
    node->Find<Image>("flag")->SetPicture("UI/Flags/New/" + KnownFlagOrGlobe(flag));

    ProfilePicLoadingManager& picture = *node->Find<ProfilePicLoadingManager>("avatar");
    if (isUser) {
        picture.SetUpPicture();
    } else if (iAIProfilePicID != 0) {
        picture.LoadProfilePicForAI();
    } else {
        picture.UpdateFromFacebook(Preferences::GetString(MP_OPPO_FB_ID),
                                   Preferences::GetInt(MP_OPPO_PROFILEPIC_ID));
    }
}

}  // namespace game
