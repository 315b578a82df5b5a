/*
 * Fills one player's line from one of three sources: placeholders for a side not yet decided, the
 * deck for the user, and the page's records for anyone else. ShowMatch does this for both sides of
 * a match and then marks winner and loser. The line keeps the id and the page, which a later tap
 * needs to open the details.
 */
#include "game/screens/social/tournaments/single_player_fixture_ui_manager.h"

#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/screens/setup/flag_picker.h"
#include "game/screens/social/tournaments/tournament_context.h"
#include "game/screens/social/tournaments/tourney_fixtures_manager.h"

namespace game {

using namespace tournament_screens;

REGISTER_CONTROLLER(SinglePlayerFixtureUiManager);

SinglePlayerFixtureUiManager::SinglePlayerFixtureUiManager() = default;

void SinglePlayerFixtureUiManager::OnBind() {
    OnClick("", &SinglePlayerFixtureUiManager::OnClickShowDetails);
}

void SinglePlayerFixtureUiManager::SetUp(const std::string& userId, Ref<TourneyFixturesManager> fixturesPage,
                                         const std::string& score) {
    myUserId = userId;
    page = fixturesPage;
    ownBackground->SetActive(userId == UserId());
    // An undecided side shows the placeholder score, whatever score was passed in.
    scoreText->SetLiteral(userId == TBD ? NO_SCORE : score);

    // Tested before the record lookup, so that the placeholder is never looked up as if it were a
    // player's id.
    if (userId == TBD) {
        ShowPlayer(TBD, "-", "");
        picture->SetUpPictureFromTexture(nullptr, SOCIAL_PICTURE_ID);
    } else if (userId == UserId()) {
        ShowPlayer(Deck().NickName, std::to_string(Deck().Trophies), Deck().FlagId);
        picture->SetUpPictureFromTexture(OwnSocialPicture(), Deck().selectedProfilePic);
    } else {
        const CurrentOnlineData& player = page->PlayerRecord(userId);
        ShowPlayer(player.nickName.empty() ? "GUEST_USER" : player.nickName, std::to_string(player.trophies),
                   player.flagId);
        picture->UpdateFromFacebook(player.isFacebookAccount ? player.myUserFacebookId : "",
                                    player.selectedAvatarProfilePic);
    }
}

void SinglePlayerFixtureUiManager::ShowPlayer(const std::string& name, const std::string& trophies,
                                              const std::string& flagId) {
    nameText->SetLiteral(name);
    trophiesText->Set(trophies);
    // Without a flag id the image is hidden, so the picture set next does not show.
    flag->SetActive(!flagId.empty());
    flag->SetPicture(FlagPicture(flagId));
}

void SinglePlayerFixtureUiManager::OnClickShowDetails() {
    // A line not yet set up, or one for an undecided side, has nobody whose details could be
    // opened.
    if (!myUserId.empty() && myUserId != TBD) page->OpenUserDetailsPanel(myUserId);
}

void ShowMatch(Node& view, const MatchData& match, Ref<TourneyFixturesManager> page) {
    for (const Side side : SIDES) {
        const Ref<Node> line = view.Find(NameOf(side));
        line->Require<SinglePlayerFixtureUiManager>()->SetUp(match.Player(side), page, match.Score(side));
        // Both marks are written on every call, so refilling a view clears old ones. If A won, A's
        // line shows "won", and B's shows "lost" because its other side is A.
        line->Find("won")->SetActive(match.Winner() == side);
        line->Find("lost")->SetActive(match.Winner() == Other(side));
    }
}

}  // namespace game
