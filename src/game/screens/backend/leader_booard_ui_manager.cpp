/*
 * Runs the league screen as panels over one backdrop and decides which follows which.
 * CheckForPromotionAndRelegation picks the way in, and each closing handler leads on: from the
 * season's end to a promotion or relegation, or else to the table. The flags in LeaderBoardManager
 * say what is still to be told and are cleared as it is shown. IsFromMenu records who opened the
 * table, because closing fires `finished` only when the menu's news check is waiting for it.
 */
#include "game/screens/backend/leader_booard_ui_manager.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/leader_board_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/ui_manager.h"

namespace game {
namespace {

// Becomes 1 when the table is first opened as news. From then on ShowWelcomePanel passes the turn
// on instead of welcoming.
constexpr const char* SHOWED_LEADER_BOARD = "ShowedLeaderBoard";
constexpr int MATCHES_BEFORE_NEWS = 2;
constexpr double RANK_REMINDER_SECONDS = 3600;

// Does not test the instance, so whatever leads here has to have done so, as OnStart,
// ShowLeaderBoard and CheckForPromotionAndRelegation do.
LeaderBoardManager& League() {
    return *LeaderBoardManager::Instance;
}

void Report(E_EVENT_NAME event) {
    if (MyPluginManager::instance) MyPluginManager::instance->SendLeaderboardEvent(event);
}

void ShowLeague(Ref<Node> card, const std::string& league) {
    card->Find<Image>("badge")->SetPicture(LeagueBadge(GetLeagueIndex(league)));
    card->Find<Text>("name")->SetLiteral(LeagueTitle(league));
}

}  // namespace

REGISTER_CONTROLLER(LeaderBooardUiManager);

LeaderBooardUiManager::LeaderBooardUiManager() = default;

void LeaderBooardUiManager::OnBind() {
    node->Find<Button>("/home/league")->clicked.Add(this, [this] { ShowLeaderBoard(true); });
    OnClick("screen/help", [this] { panel_Info->SetActive(true); });
    OnClick("allLeagues", &LeaderBooardUiManager::ShowAllDivisionsInfo);
    OnClick("info/close", [this] { panel_Info->SetActive(false); });
    OnClick("welcome/ok", &LeaderBooardUiManager::CloseWelcomePanel);
    for (const char* button : {"screen/back", "firstTime/ok"}) {
        OnClick(button, &LeaderBooardUiManager::CloseLeaderBoardPanel);
    }
    OnClick("error/ok", &LeaderBooardUiManager::CloseErrorMessage);
    AnswerBackKey("League", bg, [this] { CloseLeaderBoardPanel(); });
    // The welcome has one way on, to the table; a press that left the league from it would leave the
    // newcomer to be welcomed again.
    AnswerBackKey("LeagueWelcome", panel_welcome, [this] { CloseWelcomePanel(); });

    // Ties a panel's button and the back key to one action, so both leave the same state behind.
    // The action is used twice and so is copied, not moved.
    const auto closes = [this](BackLayer layer, Ref<Node> panel, const char* button,
                               std::function<void()> close) {
        panel->Find<Button>(button)->clicked.Add(this, close);
        AnswerBackKey(layer, panel, close);
    };
    closes("LeaguePromoted", panel_promotedObj, "ok", [this] { ClosePromotedPanel(); });
    closes("LeagueRelegated", panel_relegatedObj, "ok", [this] { CloseRelegatedPanel(); });
    closes("LeagueOver", panel_LeagueEnd, "ok", [this] { CloseLeagueOverRankPanel(); });
    closes("LeagueDivisions", panel_Divisions, "done", [this] { CloseAllDivisions(); });
}

void LeaderBooardUiManager::OnStart() {
    if (!LeaderBoardManager::Instance) return;
    // Subscribes before the first fill, so the fill shows what is already there and later answers
    // refresh it.
    League().answerArrived.Add(this, &LeaderBooardUiManager::PopulateLeaderBoard);
    PopulateLeaderBoard();
}

void LeaderBooardUiManager::CheckForPromotionAndRelegation() {
    // The first run asks again when its tutorial is over.
    if (UiManager::Find()->isInFtueFlow) return;
    // Leaves without firing `finished`, because the question is only put off. Empty references in
    // the list are skipped.
    if (std::ranges::any_of(newsWaitsFor, [](const Ref<Node>& panel) { return panel && panel->IsActive(); }))
        return;
    // With no league there can be no news, so the turn is passed on at once and whatever waits for
    // `finished` is not held up.
    if (!LeaderBoardManager::Instance) return finished();

    const bool isNewcomer = League().welcomeUser || Preferences::GetInt(SHOWED_LEADER_BOARD) == 0 ||
                            UserDeckManager::Instance->TotalMatches < MATCHES_BEFORE_NEWS;
    // A player with 1 match who has already seen the table still counts as a newcomer;
    // ShowWelcomePanel then fires `finished` and no news is shown.
    if (isNewcomer) return ShowWelcomePanel();
    if (League().isPromoted || League().isRelegated) return ShowLeagueOverPanel();
    if (League().showLeaderBoard) return ShowLeaderBoard(false);
    finished();
}

// A null view hides them all and leaves the bare backdrop for the welcome and result panels. Each
// change of view comes through here, so the countdown is started only if it is not already
// running.
void LeaderBooardUiManager::ShowView(Ref<Node> view) {
    bg->SetActive(true);
    for (const Ref<Node>& each : views) each->SetActive(each == view);
    if (!timer.IsRunning()) timer = StartRoutine(CountSeasonDown());
}

void LeaderBooardUiManager::ShowLeaderBoard(bool fromMenu) {
    if (!LeaderBoardManager::Instance || (fromMenu && !UiManager::Find()->IsInternetAvailable())) return;
    IsFromMenu = fromMenu;
    if (fromMenu) {
        SetLocalNotification();
        Report(E_EVENT_NAME::LL_Opened_From_Menu);
    } else {
        // Written before the fetch is checked, so a newcomer who meets the error panel is not
        // welcomed again.
        Preferences::SetInt(SHOWED_LEADER_BOARD, 1);
    }

    if (!League().IsFetchSucessful()) return ShowErrorMessage();
    // A league index below 0 means that the player has no league yet, which is treated like a
    // first visit.
    if (League().firstTimeUser || League().GetCurrentLeagueIndex() < 0) return ShowFirstTimeUser();
    // Cleared before the test for an empty table, so the same news does not open the screen again
    // even if there are no rows.
    League().showLeaderBoard = false;
    if (League().currTableStatus.userList.empty()) return ShowErrorMessage();
    ShowCurrentPlacedRank();
    AssignLeaderBoardList();
    // Stops the scroll of an earlier opening, which would otherwise move the list against the new
    // one.
    scroll.Stop();
    if (ownRow) scroll = StartRoutine(ScrollToUserPosition());
}

void LeaderBooardUiManager::CloseLeaderBoardPanel() {
    // Closing from here must not skip news. The season's end moves on to its result, and a
    // promotion goes through the handler that opens its prize.
    if (panel_LeagueEnd->IsActive()) return CloseLeagueOverRankPanel();
    if (panel_promotedObj->IsActive()) return ClosePromotedPanel();
    for (const Ref<Node>& panel :
         std::initializer_list<Ref<Node>>{bg, panel_Info, panel_welcome, panel_relegatedObj}) {
        panel->SetActive(false);
    }
    timer.Stop();
    // Reads and resets the flag together, so the next opening starts as not from the menu.
    if (!std::exchange(IsFromMenu, false)) finished();
}

void LeaderBooardUiManager::ShowFirstTimeUser() {
    ShowView(panel_firstTimeUser);
}

void LeaderBooardUiManager::ShowErrorMessage() {
    ShowView(panel_ErrorMessage);
}

void LeaderBooardUiManager::CloseErrorMessage() {
    panel_ErrorMessage->SetActive(false);
    CloseLeaderBoardPanel();
}

void LeaderBooardUiManager::ShowCurrentPlacedRank() {
    ShowView(panel_RankingList);
}

void LeaderBooardUiManager::CloseAllDivisions() {
    panel_Divisions->SetActive(false);
    ShowLeaderBoard(false);
}

void LeaderBooardUiManager::SetUpSeasonDetails() {
    const std::string& league = League().userDataJson.currentLeagueTable;
    ShowLeague(node->Find("season"), league);
    // The home button is kept in step with the season's heading, and both are refreshed by
    // PopulateLeaderBoard even when no table has come.
    node->Find<Image>("/home/league/icon")->SetPicture(LeagueBadge(League().GetCurrentLeagueIndex()));
    node->Find<Text>("/home/league/label")->SetLiteral(LeagueTitle(league));
}

Routine LeaderBooardUiManager::CountSeasonDown() {
    for (;;) {
        const wire::NextUpdate end = League().leagueGameData.nextUpdate.value_or(wire::NextUpdate());
        // Measured against the server's time, so a wrong clock on the device does not shift the
        // countdown.
        const TimeSpan left = DateTime::FromUnixSeconds(end._seconds) - BackendManager2::getServerDateTime();
        season_day->Set(SeasonCountdown(left));
        // Hides the whole block once the end has passed; exactly zero still shows. The loop has no
        // end of its own and runs until CloseLeaderBoardPanel stops the timer.
        season_day->node->Parent()->SetActive(left >= TimeSpan());
        co_await RealSeconds(1);
    }
}

void LeaderBooardUiManager::ShowWelcomePanel() {
    if (Preferences::GetInt(SHOWED_LEADER_BOARD) == 1) return finished();
    ShowView(nullptr);
    panel_welcome->SetActive(true);
}

void LeaderBooardUiManager::CloseWelcomePanel() {
    panel_welcome->SetActive(false);
    League().welcomeUser = false;
    ShowLeaderBoard(false);
}

void LeaderBooardUiManager::ShowLeagueOverPanel() {
    const wire::UserData& user = League().userDataJson;
    ShowView(nullptr);
    // The league just finished is shown here, while the result panels show the current one.
    ShowLeague(panel_LeagueEnd, user.prevLeagueTable);
    const Ref<Text> placing = panel_LeagueEnd->Find<Text>("placing");
    placing->Set("YOU COMPLETED " + AddOrdinal(user.prevRank));
    // A rank of 0 or less means no placing last season, and the "absent" note takes its place.
    placing->SetActive(user.prevRank > 0);
    panel_LeagueEnd->Find("absent")->SetActive(user.prevRank <= 0);
    panel_LeagueEnd->SetActive(true);
}

void LeaderBooardUiManager::CloseLeagueOverRankPanel() {
    panel_LeagueEnd->SetActive(false);
    // The flags are still set at this point, and promotion is asked first. With neither set, the
    // table follows.
    if (League().isPromoted) return ShowPromotedToNextRank();
    if (League().isRelegated) return ShowRelegatedToPreviousRank();
    ShowLeaderBoard(false);
}

void LeaderBooardUiManager::ShowPromotedToNextRank() {
    ShowResultPanel(panel_promotedObj, E_EVENT_NAME::LL_User_Promoted);
    // Cleared once shown, so the result is not announced a second time.
    League().isPromoted = false;
}

void LeaderBooardUiManager::ShowRelegatedToPreviousRank() {
    ShowResultPanel(panel_relegatedObj, E_EVENT_NAME::LL_User_Relegated);
    League().isRelegated = false;
}

void LeaderBooardUiManager::ShowResultPanel(Ref<Node> panel, E_EVENT_NAME event) {
    ShowView(nullptr);
    ShowLeague(panel, League().userDataJson.currentLeagueTable);
    panel->SetActive(true);
    Report(event);
}

void LeaderBooardUiManager::CloseResultPanel(Ref<Node> panel) {
    panel->SetActive(false);
    LeaderBoardManager& league = League();
    // All four flags go together, so the next check does not start the chain again from a leftover
    // one.
    league.isPromoted = league.isRelegated = league.firstTimeUser = league.welcomeUser = false;
    // The result ends on this panel, and its button closes the screen through
    // CloseLeaderBoardPanel.
    ShowView(panel_firstTimeUser);
}

void LeaderBooardUiManager::CloseRelegatedPanel() {
    CloseResultPanel(panel_relegatedObj);
    League().ForgetNews();
}

void LeaderBooardUiManager::ClosePromotedPanel() {
    CloseResultPanel(panel_promotedObj);
    // The prize is read before ForgetNews, so the kit bag does not depend on what that call leaves
    // behind. An empty prize opens none.
    const std::string prize = ToUpper(League().GetPromotedPrize());
    if (!prize.empty()) UiManager::Find()->OpenKitBagWithKitId(prize);
    League().ForgetNews();
}

void LeaderBooardUiManager::SetLocalNotification() {
    if (!MyPluginManager::instance) return;
    MyPluginManager::instance->ScheduleNotification(
        fmt::format("You've placed {} in current League",
                    AddOrdinal(std::max(League().userDataJson.currentRank, 1))),
        fmt::format("Hey {}, Come and check your latest rank in Leaderboard!",
                    UserDeckManager::Instance->NickName),
        RANK_REMINDER_SECONDS, MyPluginManager::LEADERBOARD_RANK_NOTIFICATION);
}

}  // namespace game
