/*
 * Checks a player's profile from three sides: the rule for an acceptable nickname, the profile
 * page itself, and the widget that picks a face to show. The rule is called as a plain function,
 * while the page is driven by taps and typing and read back as on-screen text, deck fields and the
 * save file. The deck's record is filled in before the page is opened, since the page is expected
 * to show those numbers.
 */
#include "engine/host/application.h"
#include "engine/render/texture.h"
#include "game/player/backend/backend_manager2.h"
#include "game/records/data/save_file.h"
#include "game/screens/setup/player_profile_panel_manager.h"
#include "support/menu_test.h"

namespace game {
namespace {

using ProfileTest = support::MenuTest;

TEST(NickName, NeedsTwoCharactersThatAreNotAllBlank) {
    // The last name is one character but two bytes in UTF-8, so a length counted in bytes would
    // let it through.
    for (const char* name : {"", " ", "   ", "A", "é"}) EXPECT_FALSE(IsAcceptableNickName(name)) << name;
    for (const char* name : {"AB", " A", "A "}) EXPECT_TRUE(IsAcceptableNickName(name)) << name;
}

TEST_F(ProfileTest, ShowsTheRecordAndTakesANameAFlagAndAnAvatar) {
    ReachHome();
    Deck().TotalWins = 7;
    Deck().TotalMatches = 9;
    Deck().TournamentsWinInLeague = {1, 0, 2};
    Deck().TournamentsPlayedInLeague = {3, 4, 5};
    Tap("home/profile");
    EXPECT_EQ(TextOf("matches/value"), "7/9");
    // 7 of 9 is 77.8 percent; the page drops the fraction instead of rounding up to 78.
    EXPECT_EQ(TextOf("winRate/value"), "77%");
    // Both sides are summed over the leagues: 1 + 0 + 2 won, 3 + 4 + 5 played.
    EXPECT_EQ(TextOf("cups/value"), "3/12");

    const auto rename = [this](const char* name) {
        Tap("body/nickname");
        Type(name);
        Press(Key::Return);
        return TextOf("body/nickname/value");
    };
    const std::string guestName = Deck().NickName;
    EXPECT_EQ(rename("A"), guestName);
    EXPECT_EQ(rename("<b>Sam"), "<b>Sam");
    EXPECT_EQ(TextOf("home/profile/nickname"), "<b>Sam");
    // At its limit of 16, whole letters with their accents, and nothing of those turned away.
    std::string accented, kept;
    // Sixteen letters go to the part that must survive and nine to the surplus. Each letter is two
    // code points, so a limit counted in code points would keep only eight of them.
    for (int letter = 0; letter < 25; ++letter) (letter < 16 ? kept : accented) += "e\u0301";
    accented = kept + accented;
    EXPECT_EQ(rename(accented.c_str()), kept);
    EXPECT_EQ(ReadSaveFile().value().onlineData.nickName, kept);

    Tap("copy");
    EXPECT_EQ(TextOf("toast/label"), "USER ID COPIED...");
    EXPECT_EQ(Application::clipboard, BackendManager2::GetUserID());

    Tap("body/flag");
    Tap("AU");
    Tap("avatarTab");
    Tap("avatar22");
    Launch();
    EXPECT_EQ(Deck().FlagId, "AU");
    EXPECT_EQ(Menu().node->Find<Image>("home/avatar/picture")->Picture()->Name(), "UI/NewProfilePic/22");
}

TEST_F(ProfileTest, AnAvatarWinsOverASocialPictureAndAnUnknownOneShowsNothing) {
    Launch();
    const Ref<Node> face = BuildLayout(R"(<Avatar controller="ProfilePicLoadingManager"/>)");
    const Ref<ProfilePicLoadingManager> widget = face->Require<ProfilePicLoadingManager>();
    const auto shown = [&] {
        const TexturePtr& picture = face->Find<Image>("picture")->Picture();
        return picture ? picture->Name() : "";
    };
    // Each id arrives with the same social picture, UI/Icon. Id 0 leaves that picture standing, 13
    // replaces it, and the others must clear it rather than fall back to it.
    const std::pair<int, const char*> CASES[] = {
        {13, "UI/NewProfilePic/13"}, {14, ""}, {21, ""}, {47, ""}, {-1, ""}, {0, "UI/Icon"}};
    for (const auto& [id, picture] : CASES) {
        widget->SetUpPictureFromTexture(Texture::Load("UI/Icon"), id);
        EXPECT_EQ(shown(), picture) << id;
    }

    GameData::iAIProfilePicID = 0;
    widget->LoadProfilePicForAI();
    // The expected name is built from the id as it stands after the call, so the check holds for
    // whichever id the call leaves there.
    EXPECT_EQ(shown(), fmt::format("UI/NewProfilePic/{}", GameData::iAIProfilePicID));
}

}  // namespace
}  // namespace game
