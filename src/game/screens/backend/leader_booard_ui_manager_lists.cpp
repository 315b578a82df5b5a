// The screen's two lists: the player's table, and the ladder of all the leagues.

#include "base/random.h"
#include "base/strings.h"
#include "engine/render/texture.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/backend/friends.h"
#include "game/player/backend/leader_board_manager.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/screens/backend/leader_booard_ui_manager.h"
#include "game/screens/setup/flag_picker.h"
#include "game/screens/shell/ui_manager.h"
#include "services/backend.h"

namespace game {
namespace {

// Serves both as the wait before the first retry and as the pause between retries.
constexpr float RETRY_SECONDS = 4;
constexpr float SCROLL_SECONDS = 0.8f;
constexpr int MEDALS = 3;
constexpr int LAST_FALLBACK_AVATAR = 12;
constexpr const char* OWN_ROW_STYLE = "blue";

void ShowPicture(Ref<ProfilePicLoadingManager> avatar, const wire::UserList& player) {
    // An id that is not a known avatar gets a random one, so such a player may change face
    // whenever the table is rebuilt.
    const int id =
        IsAvatarId(player.profilePicId) ? player.profilePicId : RandomInt(1, LAST_FALLBACK_AVATAR + 1);
    // Set before the download, so the row has a face meanwhile and keeps it if the fetch fails.
    avatar->SetUpPictureFromTexture(nullptr, id);
    if (!player.isFacebookUser) return;
    FacebookController::FetchPicture(player.facebookId)
        .Then(avatar.Get(), [avatar](const Task<TexturePtr>& picture) {
            if (picture.Succeeded()) avatar->SetUpPictureFromTexture(picture.Result(), 0);
        });
}

void FillRow(Ref<Node> row, const wire::UserList& player, int rank) {
    row->Find<Text>("playerName")->SetLiteral(player.nickname);
    row->Find<Text>("score")->SetLiteral(player.score);
    row->Find<Image>("flag")->SetPicture(FlagPicture(player.flagId));
    row->Find<Text>("rank")->Set(rank);
    // Number and medal exclude each other: ranks 1 to 3 show a medal, and from 4 on the number.
    row->Find("rank")->SetActive(rank > MEDALS);
    row->Find("medal")->SetActive(rank <= MEDALS);
    if (rank <= MEDALS) row->Find<Image>("medal")->SetPicture(fmt::format("UI/Medals/{}", rank));
}

/// The real rows, and as many made-up ones as the table has room for.
std::vector<wire::UserList> RowsOf(const LeaderBoardManager& league) {
    std::vector<wire::UserList> rows = league.currTableStatus.userList;
    // Null when no size is known for this league, and then no rows are made up.
    const int* size = ForLeague(league.leagueGameData.maxPlayers, league.GetCurrentLeagueIndex());
    for (const UserDummyData& filler : league.dummyUserDatas) {
        // Checked before each addition: with 47 real rows and room for 50, at most 3 are added.
        // They go below the real ones whatever their score, as nothing is sorted here.
        if (!size || std::ssize(rows) >= *size) break;
        rows.push_back({.userId = filler.userId,
                        .nickname = filler.nickname,
                        .flagId = filler.flagId,
                        .profilePicId = filler.profilePicId,
                        .score = std::to_string(filler.score)});
    }
    return rows;
}

}  // namespace

void LeaderBooardUiManager::PopulateLeaderBoard() {
    // Comes before the early return, so the badge and the league's name are right even for a
    // player without a table.
    SetUpSeasonDetails();
    const LeaderBoardManager& league = *LeaderBoardManager::Instance;
    if (league.firstTimeUser) return;
    if (league.IsFetchSucessful() && !league.currTableStatus.userList.empty()) {
        // Fifty rows are not worth building until someone looks.
        if (panel_RankingList->IsActive()) AssignLeaderBoardList();
    } else if (!retry.IsRunning()) {
        // Several answers may arrive without a table, and the test above keeps them from starting
        // a second retry loop.
        retry = StartRoutine(FailedToFetchDataInStart());
    }
}

Routine LeaderBooardUiManager::FailedToFetchDataInStart() {
    LeaderBoardManager& league = *LeaderBoardManager::Instance;
    // The fetch of the start-up chain may still be on its way.
    co_await RealSeconds(RETRY_SECONDS);
    // Ends when a table with rows is there or the player turns out to be new. The rows are not
    // drawn here; that happens when the manager's answer reaches PopulateLeaderBoard.
    while (!league.firstTimeUser && (!league.IsFetchSucessful() || league.currTableStatus.userList.empty())) {
        league.GetScore();
        co_await RealSeconds(RETRY_SECONDS);
    }
}

void LeaderBooardUiManager::AssignLeaderBoardList() {
    const LeaderBoardManager& league = *LeaderBoardManager::Instance;
    const int leagueIndex = league.GetCurrentLeagueIndex();
    const int* promotions = ForLeague(league.leagueGameData.promotions, leagueIndex);
    const std::vector<wire::UserList> players = RowsOf(league);
    // Moves a line below the rows made so far. It has to be called right after its row and before
    // the next is cloned, or the line lands in the wrong place.
    const auto drawLine = [](Ref<Node> line) {
        line->SetActive(true);
        line->SetAsLastSibling();
    };

    ClearClones(leaderBoardListItemTemplate);
    // Either line may have no place in the new table, so both are hidden until drawn again.
    promotedObj->SetActive(false);
    relegatedObj->SetActive(false);
    // Each player is a copy because the own row's name and flag are overwritten. The rank is
    // simply the position, counted from 1.
    for (int rank = 1; wire::UserList player : players) {
        const Ref<Node> row = Clone(leaderBoardListItemTemplate);
        const Ref<ProfilePicLoadingManager> avatar = row->Find<ProfilePicLoadingManager>("avatar");
        // The own row takes its name, flag and picture from this device, so a recent change shows
        // before the server's table has it. It opens no detail page.
        if (player.userId == BackendManager2::GetUserID()) {
            player.nickname = UserDeckManager::Instance->NickName;
            player.flagId = UserDeckManager::Instance->FlagId;
            avatar->SetUpPicture();
            Restyle(ownRow = row, OWN_ROW_STYLE);
            row->Require<Button>()->givesFeedback = false;
        } else {
            ShowPicture(avatar, player);
            // The handler keeps its own copy of the player, since the list of rows is gone when
            // this method returns.
            row->Require<Button>()->clicked.Add(
                this, [this, player] { StartRoutine(GetPlayerData(player.userId, player.nickname)); });
        }
        FillRow(row, player, rank);

        if (promotions && rank == *promotions) drawLine(promotedObj);
        // Drawn above the last RELEGATION_PLACES rows, made-up ones included in the count. League
        // 0 is the lowest, so nobody can drop from it.
        if (leagueIndex > 0 && rank == std::ssize(players) - wire::RELEGATION_PLACES) drawLine(relegatedObj);
        ++rank;
    }
}

Routine LeaderBooardUiManager::ScrollToUserPosition() {
    // Jumps to the goal just to read its offset. The first pass of the loop sets the offset back
    // to 0 before any frame is awaited, so the jump is not seen.
    list->CentreOn(ownRow);
    const float target = list->Offset();
    for (float elapsed = 0; elapsed < SCROLL_SECONDS; elapsed += Time::RealDelta()) {
        // A finger on the list takes over, and the scroll gives up without going to its goal.
        if (list->IsDragging()) co_return;
        // Starts and ends gently: after 0.4 of the 0.8 seconds the list is exactly half way.
        list->SetOffset(target * glm::smoothstep(0.f, SCROLL_SECONDS, elapsed));
        co_await NextFrame();
    }
    // The last pass stops short of the full time, so the exact goal is set here.
    list->SetOffset(target);
}

Routine LeaderBooardUiManager::GetPlayerData(std::string userId, std::string name) {
    // The id becomes part of the path below, so one that is not a plain key is dropped before
    // anything is read.
    if (!IsPlainKey(userId) || !UiManager::Find()->IsInternetAvailable()) co_return;
    const auto read = co_await services::TheBackend().Read("/users3/" + userId + "/onlineData/");
    if (!read.Succeeded()) co_return LogInfo("could not get data {}", read.Error());
    if (std::optional<CurrentOnlineData> player = OnlineDataOf(read.Result())) {
        // The name from the tapped row replaces the stored one, so the page and the table agree.
        player->nickName = name;
        playerChosen(*player);
    }
}

void LeaderBooardUiManager::ShowAllDivisionsInfo() {
    const LeaderBoardManager& league = *LeaderBoardManager::Instance;
    const Ref<Node> division = panel_Divisions->Find("division");
    ShowView(panel_Divisions);
    ClearClones(division);

    Ref<Node> own;
    // Goes from the highest league down, so the ladder has the top league first.
    for (int index = std::ssize(wire::LEAGUE_NAMES) - 1; index >= 0; --index) {
        const int* places = ForLeague(league.leagueGameData.promotions, index);
        const wire::Prize* prize = ForLeague(league.leagueGameData.prizes, index);
        // Three cases: a number above 0 names how many move up, 0 marks the league with nowhere
        // higher to go, and a missing entry leaves the text empty.
        const bool promotes = places && *places > 0;
        const Ref<Node> row = Clone(division);
        row->Find<Image>("badge")->SetPicture(LeagueBadge(index));
        row->Find<Text>("name")->Set(ToUpper(wire::LEAGUE_NAMES[index]));
        row->Find<Text>("terms")->Set(promotes ? fmt::format("The top {} move up", *places)
                                      : places ? "The very best"
                                               : "");
        if (promotes && prize)
            row->Find<Image>("prize")->SetPicture(
                Texture::TryLoad("UI/KitBags/Closed/" + ToUpper(prize->kitbag)));
        // A player without a league has an index below 0 and is placed in league 0. That way one
        // row is marked, and `own` is set when it is used after the loop.
        row->Find("you")->SetActive(index == std::max(league.GetCurrentLeagueIndex(), 0));
        if (row->Find("you")->IsActiveSelf()) own = row;
    }
    own->Find<ProfilePicLoadingManager>("you")->SetUpPicture();
    Restyle(own, OWN_ROW_STYLE);
    // Centring waits until all the rows exist, as rows added later would shift the position.
    panel_Divisions->Find<ScrollView>("ladder")->CentreOn(own);
}

}  // namespace game
