/*
 * Fills one page with another player's public record, whichever screen asked for it. Each way in
 * first blanks the page to its loading view. The record then comes from the caller, from a fetch
 * run as a routine, or, for a friend, through a later call of SetUp. All three meet in ShowRecord,
 * which swaps the loading view for the content. As the page is shared, OpenEmpty stops the running
 * routines and clears shownFriendId, so that an answer meant for an earlier opening does not land
 * on the present one.
 */
#include "game/screens/social/facebook_friend_detail_page_manager.h"

#include "base/strings.h"
#include "engine/ui/layout.h"
#include "game/player/backend/friends.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/screens/backend/leader_booard_ui_manager.h"
#include "game/screens/setup/career_figures.h"
#include "game/screens/setup/single_starting_xi_controller.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/social/single_facebook_friend_list_ui_manager.h"

namespace game {

using namespace menu;

namespace {

// Players whose id starts with this are looked up in their tournament's own folder.
constexpr std::string_view COMPUTER_ID_PREFIX = "bot";

/// What an eleven adds up to.
struct Tally {
    int strength = 0;
    /// By CardLevel.
    std::array<int, 4> grades{};

    // The card's grade is the index into grades, and at() throws for a grade beyond the four
    // slots.
    void Add(const PlayerCard& card, int level) {
        strength += level;
        ++grades.at(size_t(card.card_grade));
    }
};

void ShowTally(Ref<Node> side, const Tally& tally) {
    side->Find<Text>("strength/amount")->Set(StrengthText(tally.strength));
    // Slots are matched to grades by position alone, so the children must stand in CardLevel order
    // and number no more than four.
    for (int grade = 0; const Ref<Node>& slot : side->Find("grades")->Children()) {
        const int count = tally.grades.at(grade++);
        slot->SetActive(count > 0);
        slot->Find<Text>("count")->Set(fmt::format("x{}", count));
    }
}

}  // namespace

REGISTER_CONTROLLER(FacebookFriendDetailPageManager);

FacebookFriendDetailPageManager::FacebookFriendDetailPageManager() = default;

Ref<FacebookFriendDetailPageManager> FacebookFriendDetailPageManager::Find() {
    const Ref<UiManager> menu = UiManager::Find();
    return menu ? menu->pages->playerDetailPage->Require<FacebookFriendDetailPageManager>() : nullptr;
}

void FacebookFriendDetailPageManager::OnBind() {
    OnClick("back", &FacebookFriendDetailPageManager::ClosePopUp);
    AnswerBackKey("PlayerDetail", node, [this] { ClosePopUp(); });
    // The league screen only raises playerChosen; the page opens itself in answer.
    node->Find<LeaderBooardUiManager>("/leagueScreen")
        ->playerChosen.Add(this, &FacebookFriendDetailPageManager::OpenLeaderBoardPlayerDetails);
}

void FacebookFriendDetailPageManager::OpenEmpty() {
    StopAllRoutines();
    shownFriendId.clear();
    content->SetActive(false);
    loading->SetActive(true);
    SetActive(true);
    transition->SetOpen(true);
}

void FacebookFriendDetailPageManager::ClosePopUp() {
    transition->CloseAndHide();
}

void FacebookFriendDetailPageManager::OpenForFriend(const std::string& friendId) {
    OpenEmpty();
    // Must follow OpenEmpty, which clears the id. The other way round, SetUp would turn this
    // friend's record away.
    shownFriendId = friendId;
}

void FacebookFriendDetailPageManager::SetUp(const std::string& friendId, bool isGameFriend) {
    // If A is opened and then B, the id here is B's: A's late record stops at this line, and B's
    // is shown.
    if (friendId != shownFriendId) return;
    const FriendData& known = FriendWithId(friendId, isGameFriend);
    // The header is the same kind of row as in the friends list. Passing false makes it not
    // clickable, so a tap on it does not open this page again.
    isGameFriend ? friendPListUiManager->SetUpGameFriend(friendId, false)
                 : friendPListUiManager->SetUp(friendId, false);
    ShowHeadToHead(friendId, known.userPublicData, OwnFriendId(isGameFriend));
    ShowRecord(known.onlineData, known.userPublicData, /*withRivalry=*/true);
}

// Redraws the header only; the figures and elevens stay. Nothing is done while the content is
// hidden, since SetUp draws the header itself once the record is there.
void FacebookFriendDetailPageManager::UpdatePresenceOf(const std::string& socialId) {
    if (content->IsActive() && socialId == shownFriendId) friendPListUiManager->SetUp(socialId, false);
}

void FacebookFriendDetailPageManager::OpenLeaderBoardPlayerDetails(const CurrentOnlineData& player) {
    OpenEmpty();
    StartRoutine(FetchAndShow(player, PLAYERS_FOLDER, /*fromLeaderBoard=*/true));
}

void FacebookFriendDetailPageManager::OpenTourneyPlayerDetails(const CurrentOnlineData& player,
                                                               const std::string& tournamentId) {
    OpenEmpty();
    // The tournament id becomes part of the folder's path, so it must pass IsPlainKey first. Given
    // that it does, "bot12" in tournament "t5" is read from "tournaments/playerDetails/public/t5".
    // If either test fails, PLAYERS_FOLDER is used.
    const bool isComputer = player.myUserSaveId.starts_with(COMPUTER_ID_PREFIX) && IsPlainKey(tournamentId);
    StartRoutine(
        FetchAndShow(player, isComputer ? "tournaments/playerDetails/public/" + tournamentId : PLAYERS_FOLDER,
                     /*fromLeaderBoard=*/false));
}

void FacebookFriendDetailPageManager::OpenUserDetails(const CurrentOnlineData& user,
                                                      const UserPublicData& record) {
    OpenEmpty();
    ShowUI(user, record, /*fromLeaderBoard=*/false);
}

// Player and folder are taken by value because the routine outlives the call that starts it;
// references could dangle across the co_await.
Routine FacebookFriendDetailPageManager::FetchAndShow(CurrentOnlineData player, std::string folder,
                                                      bool fromLeaderBoard) {
    ShowUI(player, (co_await FetchPublicData(player.myUserSaveId, folder)).Result(), fromLeaderBoard);
}

void FacebookFriendDetailPageManager::ShowUI(const CurrentOnlineData& player, const UserPublicData& record,
                                             bool fromLeaderBoard) {
    friendPListUiManager->SetUpStranger(player);
    ShowHeadToHead(player.myUserSaveId, record, OwnFriendId(true));
    ShowRecord(player, record, /*withRivalry=*/!fromLeaderBoard);
}

void FacebookFriendDetailPageManager::ShowRecord(const CurrentOnlineData& player,
                                                 const UserPublicData& record, bool withRivalry) {
    ShowCareerFigures(content->Find("figures"), record);
    ShowElevens(record);
    versus->Find<ProfilePicLoadingManager>("you/avatar")->SetUpPicture();
    versus->Find<ProfilePicLoadingManager>("them/avatar")
        ->UpdateFromFacebook(player.myUserFacebookId, player.selectedAvatarProfilePic);
    // Set both ways every time, as the page is reused: a visit from the leader board hides these
    // two, and the next visit has to bring them back.
    versus->SetActive(withRivalry);
    challenge->SetActive(withRivalry);
    // Switched last, when everything is filled in, so that the previous player's figures are not
    // seen.
    loading->SetActive(false);
    content->SetActive(true);
}

void FacebookFriendDetailPageManager::ShowElevens(const UserPublicData& record) {
    // The record is another game's word: it may be short, or name cards that this catalogue lacks.
    const Ref<Node> eleven = content->Find("eleven");
    Tally theirs, own;
    // The place counts rows, not cards found, so an unknown card hides its own row and the rest
    // keep their positions. With 9 entries in the record, places 9 and 10 get a default entry.
    for (int place = 0; const auto& row : eleven->GetAllInChildren<SingleStartingXiController>()) {
        const SaveCardData entry =
            place < std::ssize(record.startingXiData) ? record.startingXiData[place] : SaveCardData();
        const PlayerCard* card = Bank().PlayerCardWithId(entry.cardId);
        row->SetActive(card != nullptr);
        if (card) {
            // Clamped before it enters the sum: a stored -3 counts as 0, and anything above
            // MAX_CARD_LEVEL as that maximum.
            const int level = std::clamp(entry.cardProperties.currentLevel, 0, MAX_CARD_LEVEL);
            row->SetUp(*card, place, level, entry.cardId == record.playing11CaptainId);
            theirs.Add(*card, level);
        }
        ++place;
    }
    for (const UserPlayerCard* card : Deck().MyStartingXi)
        own.Add(*card->playerCard, card->properties.currentLevel);

    eleven->Find<Text>("strength/amount")->Set(StrengthText(theirs.strength));
    ShowTally(versus->Find("them"), theirs);
    ShowTally(versus->Find("you"), own);
}

// Each side's wins come from its own book: the user's against theirId from the deck, the other's
// against ownId from the fetched record. With 3 and 1 the text reads "3 - 1", the user's first.
// The callers choose ownId by the kind of friendship, through OwnFriendId.
void FacebookFriendDetailPageManager::ShowHeadToHead(const std::string& theirId, const UserPublicData& record,
                                                     const std::string& ownId) {
    versus->Find<Text>("headToHead")
        ->Set(fmt::format("{} - {}", WinsAgainst(Deck().facebookMatchWins, theirId),
                          WinsAgainst(record.facebookMatchWins, ownId)));
}

}  // namespace game
