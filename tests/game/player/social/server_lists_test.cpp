// What the game keeps of the lists and names that a broken or hostile server sends for its screens.

#include "base/json.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/friends.h"
#include "game/player/social/game_friends_controller.h"
#include "game/records/data/remote_notices.h"
#include "game/records/data/store_card_data.h"
#include "server/admin/admin.h"
#include "support/menu_test.h"

namespace game {
namespace {

// Hands oversized server data to the parsers, and in the last test to the running game, and checks
// how much of it is kept. The limits are tested from both sides: an upper bound shows that the
// flood was cut, and a lower one that ordinary content still fits. The bounds are loose, so a
// limit can move between them without a change here. This text is shared as the overlong title,
// message and name.
const std::string HUGE_TEXT(1'000'000, 'W');

TEST(ServerLists, AnInboxIsKeptAsLongAndItsLinesAsWideAsTheScreenCanShow) {
    std::vector<Json> messages(100'000, {{"id", "m1"}, {"title", "A gift"}, {"giftAmt", 5}});
    // Only the first message carries the huge texts. The front of the kept list therefore tests
    // the width, and the back tests that the other messages came through unchanged.
    messages[0].update({{"title", HUGE_TEXT}, {"msg", HUGE_TEXT}});
    const ResultData kept = InboxFrom({{"status", "success"}, {"inboxData", messages}}).value();
    EXPECT_GE(kept.inboxData.size(), 50u);
    EXPECT_LT(kept.inboxData.size(), 100'000u);
    EXPECT_EQ(kept.inboxData.back().title, "A gift");
    EXPECT_EQ(kept.inboxData.back().giftAmt, 5);
    EXPECT_GE(kept.inboxData.front().msg.size(), 500u);
    EXPECT_LT(kept.inboxData.front().title.size(), 10'000u);
}

TEST(ServerLists, AnotherPlayersNameIsCutToWhatTheScreensShow) {
    // The last name has letters of two bytes in UTF-8, so a cut made by bytes could split one.
    // Lengths are compared in characters.
    const std::string named[] = {"Asha", "WWWWWWWWWWWWWWWW", HUGE_TEXT, "ÀÉÎÕÜ ÀÉÎÕÜ ÀÉÎÕÜ ÀÉÎÕÜ ÀÉÎÕÜ"};
    for (const std::string& name : named) {
        const std::string kept = OnlineDataOf({{"nickName", name}, {"trophies", 3}}).value().nickName;
        EXPECT_TRUE(name.starts_with(kept)) << kept;
        // Up to 16 characters must survive whole: "Asha" needs all 4, and the huge text at least
        // 16.
        EXPECT_GE(CountCharacters(kept), std::min<size_t>(CountCharacters(name), 16)) << kept;
        EXPECT_LE(CountCharacters(kept), 24u) << kept;
    }
}

// Each room is a card on the screen and an entry in the save, which the server takes only up to its size.
TEST(ServerLists, TheStoreOpensNoMoreRoomsThanTheSaveCanHold) {
    const Json room = {{"roomName", "Colombo"}, {"entryFee", 100}};
    const StoreCardData kept =
        StoreDataFrom({{"allRoomsData", {{"roomInfos", std::vector(100'000, room)}}}}).value();
    EXPECT_GE(kept.allRoomsData.roomInfos.size(), 6u);
    EXPECT_LT(kept.allRoomsData.roomInfos.size(), 100u);
    EXPECT_EQ(kept.allRoomsData.roomInfos.back().entryFee, 100);
}

class ServerListsInTheGame : public support::MenuTest {};

TEST_F(ServerListsInTheGame, GameFriendsAreKeptToAFewHundred) {
    ReachHome();
    Json friends = Json::object(), requests = Json::object();
    for (int each = 0; each < 2000; ++each) friends[fmt::format("friend{}", each)] = true;
    for (int each = 0; each < 2000; ++each) requests[fmt::format("asker{}", each)] = true;
    const Json lists = {{"friendList", friends}, {"friendRequests", requests}};
    // Written straight into the server's data while the game runs, past any limit that the game
    // puts on its own requests. The run that follows gives the lists time to arrive.
    server::RunAdminCommand({profile / "server"},
                            {"set", "userFriends/" + BackendManager2::GetUserID(), JsonText(lists)});
    RunFor(2);
    const GameFriendsController& known = *GameFriendsController::Instance;
    EXPECT_GE(known.gameFriendsUserIds.size(), 200u);
    EXPECT_LT(known.gameFriendsUserIds.size(), 2000u);
    EXPECT_GE(known.friendRequestUserIds.size(), 200u);
    EXPECT_LT(known.friendRequestUserIds.size(), 2000u);
}

}  // namespace
}  // namespace game
