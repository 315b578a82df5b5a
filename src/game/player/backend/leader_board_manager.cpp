#include "game/player/backend/leader_board_manager.h"

#include "base/crypto.h"
#include "engine/host/preferences.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "services/backend.h"

namespace game {
namespace {

constexpr const char* DEFAULT_PRIZE = "SK01";
/// However many rows a server asks for.
constexpr int LARGEST_TABLE = 500;
constexpr int FETCHED_TABLE = 100, PUSHED_TABLE = 10;

bool IsSignedIn() {
    if (BackendManager2::GetUserID() != BackendManager2::NO_USER) return true;
    LogInfo("User id is null... returning.. >> {}", BackendManager2::NO_USER);
    return false;
}

constexpr float RETRY_PERIOD = 10;
constexpr size_t GAIN_ID_LENGTH = 24;

struct OwedGain {
    int score = 0;
    std::string id;
    /// The number of the match that earned it; 0 for none.
    int match = 0;
    RECORD(OwedGain, score, id, match)
};

std::string OwedGainsKey() {
    return "league_owed_" + BackendManager2::GetUserID();
}

std::vector<OwedGain> OwedGains() {
    return FromJsonText<std::vector<OwedGain>>(Preferences::GetString(OwedGainsKey()))
        .value_or(std::vector<OwedGain>());
}

/// The oldest gain whose match the player's record counts.
std::optional<OwedGain> NextGain(const std::vector<OwedGain>& owed) {
    const int booked = UserDeckManager::Instance ? UserDeckManager::Instance->TotalMatches : 0;
    const auto gain = std::ranges::find_if(owed, [&](const OwedGain& each) { return each.match <= booked; });
    if (gain == owed.end()) return std::nullopt;
    return *gain;
}

void SetOwedGains(const std::vector<OwedGain>& owed) {
    if (owed.empty()) {
        Preferences::DeleteKey(OwedGainsKey());
    } else {
        Preferences::SetString(OwedGainsKey(), ToJsonText(owed));
    }
    Preferences::Save();
}

/// The server tells a season's news once. It is kept here until the screen has told it, so that a game
/// closed on the news, or before it was shown, tells it at the next start and pays its prize then.
std::string NewsKey() {
    return "league_news_" + BackendManager2::GetUserID();
}

std::optional<wire::LeagueAnswer> AnswerOf(const Task<Json>& call) {
    if (call.Succeeded()) return LeagueAnswerFrom(call.Result());
    LogInfo("FAILED! {}", call.Error());
    return std::nullopt;
}

}  // namespace

void LeaderBoardManager::GetScore() {
    if (IsSignedIn()) StartRoutine(Fetch());
}

void LeaderBoardManager::OnCreate() {
    if (!BecomeSingleton(Instance)) return;
    InvokeRepeating(&LeaderBoardManager::PushOwedIfIdle, RETRY_PERIOD, RETRY_PERIOD);
}

void LeaderBoardManager::UpdateUserScoreInLeaderboard(int score, int match) {
    if (!IsSignedIn()) return;
    // Kept until the server has taken it: a full disk or a lost connection must not cost the player it.
    std::vector<OwedGain> owed = OwedGains();
    owed.push_back({score, SecureRandomId(GAIN_ID_LENGTH), match});
    SetOwedGains(owed);
    PushOwedIfIdle();
}

void LeaderBoardManager::PushOwedIfIdle() {
    if (!isPushing && IsSignedIn() && NextGain(OwedGains())) StartRoutine(PushOwed());
}

void LeaderBoardManager::ForgetGainsAfter(int matches) {
    std::vector<OwedGain> owed = OwedGains();
    if (std::erase_if(owed, [&](const OwedGain& gain) { return gain.match > matches; }) > 0)
        SetOwedGains(owed);
}

Routine LeaderBoardManager::Fetch() {
    const auto answer = AnswerOf(co_await services::TheBackend().Call(
        wire::GET_SCORE_CALL, {{"userId", BackendManager2::GetUserID()}, {"push", true}}));
    if (!answer) co_return;
    if (answer->status == "error") {
        if (!IsFetchSucessful() && std::exchange(requestCallbackOnFail, false)) GetScore();
        co_return;
    }
    requestCallbackOnFail = true;
    if (answer->status == "new_user") {
        firstTimeUser = welcomeUser = true;
        isPromoted = isRelegated = false;
    }
    TakeAnswer(*answer, FETCHED_TABLE);
}

Routine LeaderBoardManager::PushOwed() {
    isPushing = true;
    for (std::optional<OwedGain> next = NextGain(OwedGains()); next; next = NextGain(OwedGains())) {
        const OwedGain gain = *next;
        const auto answer = AnswerOf(co_await services::TheBackend().Call(
            wire::ADD_SCORE_CALL, {{"userId", BackendManager2::GetUserID()},
                                   {"userScore", gain.score},
                                   {"gainId", gain.id},
                                   {"push", true}}));
        if (!answer) break;
        // Taken, or refused for good: either way it is no longer owed.
        std::vector<OwedGain> owed = OwedGains();
        std::erase_if(owed, [&](const OwedGain& each) { return each.id == gain.id; });
        SetOwedGains(owed);
        TakePushAnswer(*answer);
    }
    isPushing = false;
}

void LeaderBoardManager::TakePushAnswer(const wire::LeagueAnswer& answer) {
    if (answer.status == "error") {
        showLeaderBoard = false;
        return;
    }
    if (answer.status == "success") {
        showLeaderBoard = true;
        if (MyPluginManager::instance)
            MyPluginManager::instance->SendLeaderboardEvent(E_EVENT_NAME::LL_Score_Pushed);
    }
    TakeAnswer(answer, PUSHED_TABLE);
}

void LeaderBoardManager::ForgetNews() {
    if (!Preferences::HasKey(NewsKey())) return;
    Preferences::DeleteKey(NewsKey());
    Preferences::Save();
}

void LeaderBoardManager::TakeAnswer(const wire::LeagueAnswer& answer, int defaultSize) {
    const bool isNews = answer.status == "promoted" || answer.status == "relegated";
    if (isNews) {
        Preferences::SetString(NewsKey(), answer.status);
        Preferences::Save();
    } else if (answer.status == "new_user") {
        ForgetNews();
    }
    const std::string news = Preferences::GetString(NewsKey());
    if (news == "promoted" || news == "relegated") {
        isPromoted = news == "promoted";
        isRelegated = !isPromoted;
        firstTimeUser = welcomeUser = false;
        showLeaderBoard = true;
    }
    // An answer that seats the player at a table ends the first-time view: a newcomer's first win must
    // put him on the board there and then, not from the next launch.
    if (answer.status == "success" && answer.userData) firstTimeUser = false;
    if (answer.userData) userDataJson = *answer.userData;
    if (answer.leagueGameData) {
        leagueGameData = *answer.leagueGameData;
        hasSeasonData = true;
    }
    if (answer.currTableStatus) {
        currTableStatus = *answer.currTableStatus;
        const int* size =
            hasSeasonData ? ForLeague(leagueGameData.maxPlayers, GetLeagueIndex(userDataJson.currentTableId))
                          : &defaultSize;
        const int missing =
            size ? std::min(*size, LARGEST_TABLE) - static_cast<int>(currTableStatus.userList.size()) : 0;
        dummyUserDatas = PopulateDummydata(currTableStatus.userList, std::max(missing, 0));
    }
    answerArrived();
}

std::string LeaderBoardManager::GetPromotedPrize() const {
    const wire::Prize* prize = ForLeague(leagueGameData.prizes, GetLeagueIndex(userDataJson.prevLeagueTable));
    return prize ? prize->kitbag : DEFAULT_PRIZE;
}

}  // namespace game
