/*
 * Fills one tag when it starts: the user's data comes from the deck manager, the opponent's from
 * the MP_OPPO_ preferences. Nothing here refreshes it afterwards, so those preferences have to be
 * written before the tag's node starts.
 */
#include "game/match/show/duel/duellist_tag.h"

#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/match/play/duel/opponent_profile.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/player/data/shown_user_name.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"

namespace game {

REGISTER_CONTROLLER(DuellistTag);

void DuellistTag::OnStart() {
    using namespace GameData;
    const bool isUser = node->tag != "opponent";
    node->Find<Text>("name")->SetLiteral(isUser ? ShownUserName()
                                                : Preferences::GetString(MP_OPPO_NAME, "GUEST_12354856"));
    const std::string flag =
        isUser ? UserDeckManager::Instance->FlagId : Preferences::GetString(MP_OPPO_FLAG);
    // The id becomes part of a picture path, so it passes through KnownFlagOrGlobe first; the
    // opponent's may be missing from the preferences.
    node->Find<Image>("flag")->SetPicture("UI/Flags/New/" + KnownFlagOrGlobe(flag));

    ProfilePicLoadingManager& picture = *node->Find<ProfilePicLoadingManager>("avatar");
    // The user is tested first, so a leftover iAIProfilePicID cannot change his own picture. For
    // the opponent, an id of 7 loads a computer's picture, while 0 means the stored profile ids
    // are used.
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
