// The player's league standing, and the real player's face that the next computer opponent may wear.
// It outlives every scene. The server runs the league; this fetches, pushes scores and pads the table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/player/backend/league_table.h"
#include "game/records/fwd.h"

namespace game {

class LeaderBoardManager final : public Component {
public:
    static inline Ref<LeaderBoardManager> Instance;

    void GetScore();
    /// The coins that a win earned, or 0 after a loss. They are owed, and kept, until the server takes them.
    /// `match` is the number of the match that earned them: they go out once the player's record counts that
    /// many matches, so that a match the save never booked gains nothing. 0 sends them at once.
    void UpdateUserScoreInLeaderboard(int score, int match = 0);
    /// Sends what is owed and may go, unless a sending is under way.
    void PushOwedIfIdle();
    /// The matches past this count never reached their result: what they would have earned is dropped.
    void ForgetGainsAfter(int matches);
    bool IsFetchSucessful() const { return !leagueGameData.maxPlayers.empty(); }
    /// Negative while the server names no league.
    int GetCurrentLeagueIndex() const { return GetLeagueIndex(userDataJson.currentLeagueTable); }
    /// The kit bag for the promotion just shown.
    std::string GetPromotedPrize() const;

    wire::UserData userDataJson;
    wire::CurrTableStatus currTableStatus;
    wire::LeagueGameData leagueGameData;
    std::vector<UserDummyData> dummyUserDatas;
    Event<> answerArrived;

    // What the screen has yet to show. Answers set these and the screen clears them.
    bool isPromoted = false;
    bool isRelegated = false;
    bool firstTimeUser = false;
    bool welcomeUser = true;
    bool showLeaderBoard = false;
    /// The season's news has been seen to, and its prize handed over: it is no longer told at each start.
    void ForgetNews();

    // Live users (leader_board_manager_live_users.cpp)

    /// The profile fetched last, if any, and starts fetching the next. Another player wrote it.
    std::optional<LiveUserData> GetLiveUserData();
    void AssignLiveUserData();
    /// Of the profile handed out last, else the first avatar.
    TexturePtr GetProfilePicTextureForBot() const;
    void SetLatestBotApiStatus();
    void SendUserFBdataToServer(const std::string& userId, const std::string& nickname,
                                const std::string& flagId, const std::string& facebookId);

    LiveUserData activeLiveUserData;
    bool isAiDataFromSever = false;

private:
    void OnCreate() override;

    Routine Fetch();
    /// Sends the gains that are owed, oldest first. One that fails stays owed, and is sent again later under
    /// the same id, which the server counts once.
    Routine PushOwed();
    void TakePushAnswer(const wire::LeagueAnswer& answer);
    /// `defaultSize` pads the table while no season data has said how large it is.
    void TakeAnswer(const wire::LeagueAnswer& answer, int defaultSize);

    Routine GetNewLiveUserData(std::string userId, std::string flagId);
    /// Into `liveUserDataTexture`; the first avatar when the picture cannot be had.
    Routine GetTexture(std::string link);
    Routine SendLiveUserData(LiveUserData profile);

    bool requestCallbackOnFail = true;
    bool isPushing = false;
    bool hasSeasonData = false;
    LiveUserData liveUserData;
    TexturePtr liveUserDataTexture;
    TexturePtr botTexture;
};

}  // namespace game
