/*
 * Makes up a winning and a losing score when the page starts, and ends the match with them at the
 * press of a button. The plain buttons settle it through the deck alone, while the tournament ones
 * wait for the backend where a result has to be posted. Every ending goes through MatchWin or
 * MatchLose, which also load the main menu.
 */
#include "game/screens/social/tournaments/sample_result_page_manager.h"

#include "base/random.h"
#include "engine/scene/scenes.h"
#include "game/player/online/tournament_match.h"
#include "game/records/scene_names.h"
#include "game/screens/social/tournaments/tournament_context.h"

namespace game {
namespace {

using namespace tournament_screens;

class SampleResultPageManager final : public Component {
    static constexpr int LEAST_WINNING_RUNS = 25, MOST_WINNING_RUNS = 64, LEAST_LOSING_RUNS = 15,
                         MOST_WICKETS = 1;

    void OnBind() override {
        OnClick("win", &SampleResultPageManager::MatchWin);
        OnClick("lose", &SampleResultPageManager::MatchLose);
        OnClick("tournamentWin", [this] { StartRoutine(TournamentMatchWin()); });
        OnClick("tournamentLose", [this] { StartRoutine(TournamentMatchLost()); });
        OnClick("callWin", [this] { StartRoutine(SendTournamentMatchResult()); });
    }

    void OnStart() override {
        const auto score = [](int runs) {
            return fmt::format("{}/{}", runs, RandomInt(0, MOST_WICKETS + 1));
        };
        winRuns = RandomInt(LEAST_WINNING_RUNS, MOST_WINNING_RUNS + 1);
        winScore = score(winRuns);
        // The upper bound is left out of the draw, so the loser stays below the winner: a win with
        // 25 runs leaves 15 to 24 for the loss.
        loseRuns = RandomInt(LEAST_LOSING_RUNS, winRuns);
        loseScore = score(loseRuns);
        node->Find<Text>("scores")->Set(fmt::format("{} BEATS {}", winScore, loseScore));
    }

    void MatchWin() {
        Deck().MatchWin(winRuns);
        Scenes::Load(scenes::MAIN_MENU);
    }

    void MatchLose() {
        Deck().MatchLose(loseRuns);
        Scenes::Load(scenes::MAIN_MENU);
    }

    void ShowLoading() {
        node->Find("buttons")->SetActive(false);
        node->Find("loading")->SetActive(true);
    }

    // The winner's score goes first whoever that is, so one pair of scores serves both a win and a
    // loss.
    FixtureResult WonBy(const std::string& winnerId) const {
        return CurrentFixtureResult(winnerId, winScore, loseScore);
    }

    Routine TournamentMatchWin() {
        // Hiding the buttons before the wait keeps a second press from posting the result again.
        ShowLoading();
        if ((co_await PostResult(WonBy(UserId()))).Succeeded()) MatchWin();
    }

    /// A human opponent reports his own win.
    Routine TournamentMatchLost() {
        ShowLoading();
        const std::string opponent = Deck().CurrentTournamentOpponentId;
        // For a human the test stops at its first half and nothing is posted. A bot's win is
        // posted from here, and the loss is settled only if that succeeds.
        if (!IsBot(opponent) || (co_await PostResult(WonBy(opponent))).Succeeded()) MatchLose();
    }

    Routine SendTournamentMatchResult() {
        const Task<Json> call = co_await TheBackend().Call(MATCH_OVER_CALL, ToJson(WonBy(UserId())));
        if (!call.Succeeded()) co_return LogWarning("FAILED! {}", call.Error());
        // A call that went through is not yet a win: the answer's own message must say so too.
        if (TextMember(call.Result(), "msg") == SUCCESS) MatchWin();
    }

    int winRuns = 0, loseRuns = 0;
    std::string winScore, loseScore;
};

}  // namespace

REGISTER_CONTROLLER(SampleResultPageManager);

void BuildSampleResultScene() {
    LoadLayout("trainers/sample_result");
}

}  // namespace game
