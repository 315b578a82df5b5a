/*
 * Ties the user's counters to the phone's achievements and leaderboards through two constant
 * tables, and runs the sign-in that the service's own pages need. A first attempt follows shortly
 * after start, and a button can ask again; on success both paths meet in OnSignedIn, which opens
 * the page that was waiting and then tells the listeners. Two flags carry that waiting request
 * across the asynchronous sign-in. Reports read UserDeckManager at the moment of the call, so a
 * counter has to be raised before its achievement or score is asked for.
 */
#include "game/player/platform/gpgs_manager.h"

#include <numeric>

#include "engine/ui/layout.h"
#include "game/player/economy/user_deck_manager.h"
#include "services/phone/game_services_stand_in.h"

namespace game {
namespace {

using services::GameServices;
using services::TheGameServices;

constexpr float SIGN_IN_DELAY = 1;
// Progress goes out in one step: a player with 60 of the 100 matches needed sends nothing at all,
// and one with 100 sends this value.
constexpr float COMPLETE = 100;

using Counter = int (*)(const UserState&);
// These lambdas capture nothing, so they convert to plain function pointers and the tables below
// can be constexpr. A counter that captured something would not compile here.
constexpr Counter Matches = [](const UserState& user) { return user.TotalMatches; };
constexpr Counter Wins = [](const UserState& user) { return user.TotalWins; };
constexpr Counter FriendsMatches = [](const UserState& user) { return user.TotalFriendsMatch; };
constexpr Counter Sixes = [](const UserState& user) { return user.TotalSixes; };
constexpr Counter Fours = [](const UserState& user) { return user.TotalFours; };
constexpr Counter Trophies = [](const UserState& user) { return user.Trophies; };

// Tournament counts are kept per league, so a total has to add them up: {2, 0, 3} gives 5, and an
// empty list gives 0.
int Sum(const std::vector<int>& byLeague) {
    return std::accumulate(byLeague.begin(), byLeague.end(), 0);
}
constexpr Counter TournamentsPlayed = [](const UserState& user) {
    return Sum(user.TournamentsPlayedInLeague);
};
constexpr Counter TournamentsWon = [](const UserState& user) { return Sum(user.TournamentsWinInLeague); };

// With a counter, the row is due once the counter reaches `needed`. Without one, `needed` stays 0
// and is not looked at.
struct Achievement {
    GpgsManager::E_ACHIEVEMENT_ID value;
    const char* name;
    Counter counter = nullptr;
    int needed = 0;
};

using enum GpgsManager::E_ACHIEVEMENT_ID;
// Rows are found by their id, so their order is free. Each name must also be a key in the service
// console's achievements, where the id to report is looked up.
constexpr Achievement ACHIEVEMENTS[] = {
    {FirstMatch, "achievement_first_one", Matches, 1},
    {PlayOneFriendsMatch, "achievement_play_with_friends", FriendsMatches, 1},
    {PlayColomboMatch, "achievement_play_match_in_colombo"},
    {PlayMumbaiMatch, "achievement_play_match_in_mumbai"},
    {PlayLordsMatch, "achievement_play_match_in_lords"},
    {PlaySydneyMatch, "achievement_play_match_in_sydney"},
    {PlayCapetownMatch, "achievement_play_match_in_capetown"},
    {PlayDubaiMatch, "achievement_play_match_in_dubai"},
    {FirstVictory, "achievement_first_win", Wins, 1},
    {WinFriendsMatch, "achievement_beat_your_friend"},
    {WinColomboMatch, "achievement_1st_colombo_win"},
    {WinMumbaiMatch, "achievement_1st_mumbai_win"},
    {WinLordsMatch, "achievement_1st_lords_win"},
    {WinSydneyMatch, "achievement_1st_sydney_win"},
    {WinCapetownMatch, "achievement_1st_capetown_win"},
    {WinDubaiMatch, "achievement_1st_dubai_win"},
    {Play10Matches, "achievement_10_matches", Matches, 10},
    {Play100Matches, "achievement_100_matches", Matches, 100},
    {Play500Matches, "achievement_500_matches", Matches, 500},
    {Play1000Matches, "achievement_1000_matches", Matches, 1000},
    {Play10000Matches, "achievement_10000_matches", Matches, 10000},
    {Play10FriendsMatch, "achievement_10_friends_matches", FriendsMatches, 10},
    {Play100FriendsMatch, "achievement_100_friends_matches", FriendsMatches, 100},
    {Play500FriendsMatch, "achievement_500_friends_matches", FriendsMatches, 500},
    {Play1000FriendsMatch, "achievement_1000_friends_matches", FriendsMatches, 1000},
    {Play10000FriendsMatch, "achievement_10000_friends_matches", FriendsMatches, 10000},
    {Hit100Sixes, "achievement_100_sixes", Sixes, 100},
    {Hit1000Sixes, "achievement_1000_sixes", Sixes, 1000},
    {Hit10000Sixes, "achievement_10000_sixes", Sixes, 10000},
    {Hit100Fours, "achievement_100_fours", Fours, 100},
    {Hit1000Fours, "achievement_1000_fours", Fours, 1000},
    {Play1Tournament, "achievement_1st_tournament", TournamentsPlayed, 1},
    {Play10Tournaments, "achievement_10th_tournament", TournamentsPlayed, 10},
    {Play100Tournaments, "achievement_100th_tournament", TournamentsPlayed, 100},
    {Win1Tournament, "achievement_1st_tournament_win", TournamentsWon, 1},
    {Win10Tournaments, "achievement_10th_tournament_win", TournamentsWon, 10},
    {Win100Tournaments, "achievement_100th_tournament_win", TournamentsWon, 100},
};

// Unlike an Achievement, a row holds no id of its own: its position is its identity.
// TournamentWins has the value 4 and so picks the fifth row; a row inserted out of step would send
// scores to the wrong board.
struct Leaderboard {
    const char* name;
    Counter counter = nullptr;
};

/// In the order of E_LEADERBOARD_ID.
constexpr Leaderboard LEADERBOARDS[] = {
    {"leaderboard_total_wins", Wins},
    {"leaderboard_total_matches", Matches},
    {"leaderboard_total_sixes", Sixes},
    {"leaderboard_total_fours", Fours},
    {"leaderboard_total_tournament_wins", TournamentsWon},
    {"leaderboard_total_friends_match", FriendsMatches},
    {"leaderboard_total_trophies", Trophies},
    {"leaderboard_team_strength"},
};

}  // namespace

REGISTER_CONTROLLER(GpgsManager);

void GpgsManager::OnStart() {
    Invoke(&GpgsManager::SignIn, SIGN_IN_DELAY);
}

// A failure ends quietly here, without a log line or an event, whereas the button's path logs it.
void GpgsManager::SignIn() {
    TheGameServices().SignIn(GameServices::Prompt::Once).Then(this, [this](const Task<>& signIn) {
        if (signIn.Succeeded()) OnSignedIn();
    });
}

void GpgsManager::SiginWithButton() {
    TheGameServices().SignIn(GameServices::Prompt::Always).Then(this, [this](const Task<>& signIn) {
        if (!signIn.Succeeded()) return LogInfo("Sign In Fail :: {}", signIn.Error());
        LogInfo("Sign In Success");
        OnSignedIn();
    });
}

// ShowAchievement works out its flag again from IsSignedIn, so calling it here both clears the
// waiting request and opens the page. If both flags are set, achievements come first and the
// leaderboard's request keeps waiting. The event goes out last, whether or not a page was opened.
void GpgsManager::OnSignedIn() {
    if (isShowAchievement) {
        ShowAchievement();
    } else if (isShowLeaderboard) {
        ShowLeaderboard();
    }
    OnConnectedWithGoogleEvent();
}

void GpgsManager::SignOut() {
    // Listeners hear of a disconnection only when there was a sign-in to end, so a second call
    // raises no event.
    if (!TheGameServices().IsSignedIn()) return;
    TheGameServices().SignOut();
    OnDisConnectedWithGoogleEvent();
}

std::string GpgsManager::GetUserID() const {
    return TheGameServices().PlayerId();
}

void GpgsManager::ShowAchievement() {
    // While signed out the flag becomes true and the page is put off; OnSignedIn then calls this
    // method again, and the second pass sets the flag to false and shows the page.
    isShowAchievement = !TheGameServices().IsSignedIn();
    if (isShowAchievement) return SiginWithButton();
    TheGameServices().ShowAchievements();
}

void GpgsManager::ShowLeaderboard() {
    isShowLeaderboard = !TheGameServices().IsSignedIn();
    if (isShowLeaderboard) return SiginWithButton();
    TheGameServices().ShowLeaderboards();
}

void GpgsManager::CheckForAchievement(E_ACHIEVEMENT_ID achievement) {
    const auto* row = std::ranges::find(ACHIEVEMENTS, achievement, &Achievement::value);
    if (row == std::end(ACHIEVEMENTS)) return;
    // Play10Matches stops here at 9 matches and passes at 10 or more. What has been reported is
    // not remembered, so a later call reports it again.
    if (row->counter && row->counter(*UserDeckManager::Instance) < row->needed) return;
    TheGameServices().ReportProgress(services::TheServiceConsole().achievements.at(row->name).id, COMPLETE);
}

void GpgsManager::SubmitScoreToLeaderboard(E_LEADERBOARD_ID leaderboard, int64_t value) {
    // The enum value indexes the table directly with no range check, so a new id needs its row at
    // the same position.
    const Leaderboard& row = LEADERBOARDS[static_cast<int>(leaderboard)];
    const int64_t score = row.counter ? row.counter(*UserDeckManager::Instance) : value;
    TheGameServices().ReportScore(services::TheServiceConsole().leaderboards.at(row.name).id, score);
}

}  // namespace game
