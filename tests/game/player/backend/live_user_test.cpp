// The real player's face that is fetched ahead for the next computer opponent, from the game's own server.

#include "base/record.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/leader_board_manager.h"
#include "server/database/sql.h"
#include "support/menu_test.h"

namespace game {
namespace {

constexpr int64_t REGISTERED = 1'700'000'000'000;
constexpr int64_t LAST_LENT = 1'700'000'500'000;

class LiveUser : public support::MenuTest {
protected:
    /// Lends `face` to the game's own server as though its owner had signed in socially there.
    void Register(const wire::LiveUserData& face) {
        // The running session is let go before its database is opened here. Launch() then starts a
        // new one that finds the row already in place.
        session.reset();
        // REPLACE overwrites a row that clashes on a unique key, where a plain INSERT would fail.
        server::Sql(profile / "server" / "cricket.db")
            .Run("REPLACE INTO live_users VALUES (?, ?)", {face.userId, base::ToJsonText(face)});
        Launch();
    }

    /// What the request and its answer write to the log.
    std::string Logged(const std::function<void()>& request) {
        // Logging is switched on before the capture starts, and the game runs on after the request
        // so that the lines written for the answer are caught too. Reading the text also ends the
        // capture, which a later call needs, as only one can be open at a time.
        base::SetLogEnabled(true);
        testing::internal::CaptureStderr();
        request();
        RunFor(1);
        return testing::internal::GetCapturedStderr();
    }

    std::string Fetch() {
        return Logged([] { LeaderBoardManager::Instance->AssignLiveUserData(); });
    }
};

TEST_F(LiveUser, AFaceComesWithWhomItMetAndWhenAndEachStepIsLogged) {
    ReachHome();
    Register({.matchedUserIdList = {"met-1"},
              .createdAt = REGISTERED,
              .userId = "lent-1",
              .flagId = "IN",
              .lastMatched = LAST_LENT,
              .nickname = "Asha"});
    const std::string logged = Fetch();
    const std::string uid = BackendManager2::GetUserID();
    for (const std::string& line :
         {"Assign live user data is called... for user id : " + uid, "Data >> " + uid + " " + Deck().FlagId,
          std::string("USer data string >>success"), std::string(" Status is sucess "),
          std::string("not a web address")}) {
        EXPECT_TRUE(Contains(logged, line)) << line << "\n" << logged;
    }

    const wire::LiveUserData face = LeaderBoardManager::Instance->GetLiveUserData().value();
    // Lending the face adds this user's id behind those it had already met.
    EXPECT_EQ(face.matchedUserIdList, (std::vector<std::string>{"met-1", uid}));
    EXPECT_EQ(face.createdAt, REGISTERED);
    // The registration time stays as it was, but the time of the last match moves on from
    // LAST_LENT with this loan.
    EXPECT_GT(face.lastMatched, LAST_LENT);
    EXPECT_EQ(face.nickname, "Asha");
    EXPECT_TRUE(LeaderBoardManager::Instance->GetProfilePicTextureForBot());

    const std::string registered = Logged(
        [&] { LeaderBoardManager::Instance->SendUserFBdataToServer(uid, "Ravi", Deck().FlagId, "77"); });
    EXPECT_TRUE(Contains(registered, " Send live user data Status is sucess ")) << registered;
}

TEST_F(LiveUser, ANamelessFaceIsKeptAndAnEmptyPoolOrASwitchedOffServiceIsLogged) {
    ReachHome();
    // Nothing has been registered yet, so the pool is empty.
    EXPECT_TRUE(Contains(Fetch(), " liveUserData is not present "));

    Register({.userId = "lent-1", .flagId = "IN"});
    EXPECT_TRUE(Contains(Fetch(), "Live user data returned null from server.."));
    // The log speaks of null for a face without a nickname, yet the face itself is kept and can be
    // used.
    EXPECT_EQ(LeaderBoardManager::Instance->GetLiveUserData().value().userId, "lent-1");

    // Both switches are turned off, the stored preference and the store's setting, and the log
    // must report each.
    Preferences::SetInt("prefs_IsBotApiEnabled", 0);
    Deck().storeCardData.enableBotApi = 0;
    const std::string off = Fetch();
    EXPECT_TRUE(Contains(off, "Bot api prefs >> 0") && Contains(off, "Bot store data >> 0")) << off;
    // This line, with a capital D, is logged when a request goes out, so its absence shows that
    // none did. "Bot store data >> 0" does not match it, because the case differs.
    EXPECT_FALSE(Contains(off, "Data >> "));
}

}  // namespace
}  // namespace game
