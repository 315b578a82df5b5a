/*
 * Opens the player detail page from a league row, from a tournament and with a record already in
 * hand, then reads back the texts and rows it shows. The fixture reaches the home screen first,
 * and the page is looked up there again at each use.
 */
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/user_save_load_manager.h"
#include "game/screens/backend/leader_booard_ui_manager.h"
#include "game/screens/social/facebook_friend_detail_page_manager.h"
#include "support/menu_test.h"

namespace game {
namespace {

class PlayerDetail : public support::MenuTest {
protected:
    void SetUp() override { ReachHome(); }

    static FacebookFriendDetailPageManager& Page() { return *FacebookFriendDetailPageManager::Find(); }
    static int RowsShown() {
        return int(std::ranges::count_if(Page().node->Find("eleven/rows")->Children(), &Node::IsActive));
    }
};

TEST_F(PlayerDetail, ALeagueRowOpensTheStoredRecordWithoutTheRivalry) {
    Deck().TotalWins = 7;
    Deck().TotalMatches = 9;
    Deck().SaveData();
    FindOfType<LeaderBooardUiManager>()->playerChosen({.myUserSaveId = BackendManager2::GetUserID()});
    RunFor(1);
    // 7 wins of 9 are 77.8 percent, and the page cuts the fraction off instead of rounding it.
    EXPECT_EQ(TextOf("figures/winRate/value"), "77%");
    EXPECT_EQ(RowsShown(), ELEVEN);
    EXPECT_FALSE(Shows("playerDetail/versus") || Shows("playerDetail/challenge"));
    // One press closes the page and must not also reach the menu behind it, which would ask about
    // quitting.
    PressBack();
    EXPECT_FALSE(Shows("playerDetail") || Shows("quit"));
}

TEST_F(PlayerDetail, AMissingOrDamagedRecordStillMakesAPage) {
    for (const char* id : {"nobody", "bot1", "", "../StoreData"}) {
        Page().OpenTourneyPlayerDetails({.myUserSaveId = id}, "T1");
        RunFor(1);
        EXPECT_EQ(TextOf("figures/matches/value"), "0/0") << id;
        EXPECT_EQ(RowsShown(), 0) << id;
    }

    UserPublicData record = UserSaveLoadManager::Instance->ConvertSaveDataToObject().publicData;
    // Four players are kept and one of them has an unknown card, so three rows remain. The emptied
    // league wins must not stop the page from opening.
    record.startingXiData.resize(4);
    record.startingXiData[1].cardId = "not in the catalogue";
    record.tournamentWonInLeague.clear();
    Page().OpenUserDetails({}, record);
    EXPECT_EQ(RowsShown(), 3);
}

}  // namespace
}  // namespace game
