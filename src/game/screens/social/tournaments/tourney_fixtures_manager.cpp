/*
 * Shows one tournament's bracket and draws it anew from each fixtures document. SetUp keeps the
 * record and starts ReadFixtures, which reads the document once and then, if the user may still
 * play, listens at the same path. Each document goes through UpdateTourneyDatas and Redraw to
 * GetOtherUsersData, which reads the players' data and only then fills the bracket, the user's
 * match cards and the claims. The record comes separately, through SetUp and UpdateRecord.
 * Disabling the page or starting a game ends the listening.
 */
#include "game/screens/social/tournaments/tourney_fixtures_manager.h"

#include "base/strings.h"
#include "game/player/backend/friends.h"
#include "game/player/backend/user_save_load_manager.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/social/facebook_friend_detail_page_manager.h"
#include "game/screens/social/tournaments/single_my_match_ui_manager.h"
#include "game/screens/social/tournaments/single_player_fixture_ui_manager.h"
#include "game/screens/social/tournaments/tournament_cancel_claim_manager.h"
#include "game/screens/social/tournaments/tournament_context.h"
#include "game/screens/social/tournaments/tournament_prize_win_ui_manager.h"
#include "game/screens/social/tournaments/tournament_ready_slider_handler.h"
#include "game/screens/social/tournaments/tournaments_data_manager.h"

namespace game {
namespace {

using namespace tournament_screens;

// Indexed by stage, so the order must follow that of the rounds. ShowTerms appends the room's name
// directly, hence the trailing space.
constexpr std::array ROUND_TITLES{"ROUND ONE AT ", "SEMI FINALS AT ", "FINALS AT "};

}  // namespace

REGISTER_CONTROLLER(TourneyFixturesManager);

TourneyFixturesManager::TourneyFixturesManager() = default;

void TourneyFixturesManager::OnBind() {
    OnClick("share", &TourneyFixturesManager::ShareButtonClicked);
}

void TourneyFixturesManager::ShareButtonClicked() {
    Plugins().ShareWithScreenshotFixtures();
}

void TourneyFixturesManager::SetUp(const Tournament& record, Ref<TournamentsDataManager> screen) {
    tournamentsScreen = screen;
    myTourneyData = record;
    // A match number means something only within one tournament, so a wait left from the page's
    // last use must not carry over.
    userWaitingForMatchId.reset();
    if (Menu().popUps->tournamentRoundStartPopUp->tourneyId == record.tournamentId)
        Menu().CloseTournamentRoundReadyPopUp();

    // These may still show the last tournament. They stay hidden under the cover until
    // GetOtherUsersData has drawn the new one.
    for (const Bound<Node>* part : {&bracket, &side, &cancelledOverlay}) (*part)->SetActive(false);
    loadingBgObj->SetActive(true);
    ShowTerms();
    StartRoutine(ReadFixtures());
}

void TourneyFixturesManager::UpdateRecord(const Tournament& record) {
    myTourneyData = record;
    ShowTerms();
    // Prizes, the cancelled overlay and the claims depend on the record too, so a live page is
    // drawn again. While the first read is still out there is no listener and no need for one:
    // that read will draw with the new record.
    if (listener) Redraw();
}

// Needs the record alone, so it can run before any fixtures have arrived.
void TourneyFixturesManager::ShowTerms() {
    node->Find<Text>("heading/code")->SetLiteral(myTourneyData.tournamentId);
    node->Find<Text>("heading/name")
        ->SetLiteral(fmt::format("{} - {}", myTourneyData.name, PaddedClockTime(myTourneyData.startTime)));
    for (int stage = 0; stage < STAGES; ++stage) {
        const Ref<Node> round = bracket->Find(fmt::format("stage{}", stage));
        round->Find<Text>("venue")->SetLiteral(ROUND_TITLES[stage] + RoomOf(myTourneyData, stage).roomName);
        round->Find<Text>("time")->Set(WindowText(myTourneyData.WindowOf(stage)));
    }
    ShowPrize(*bracket->Find("firstPrize"), myTourneyData.PrizeFor(Rank::Winner));
}

Routine TourneyFixturesManager::ReadFixtures() {
    const std::string path = FixturesPath(myTourneyData.tournamentId);
    const Task<Json> read = co_await TheBackend().Read(path);
    // The result is parsed only if the read succeeded. A document that is no fixtures closes the
    // page just as a failed read does.
    if (!read.Succeeded() || !UpdateTourneyDatas(read.Result())) {
        LogWarning("no fixtures at {}: {}", path, read.Error());
        co_return CloseFixturesPage();
    }
    // The bracket has been asked for by now, so a user who may not play still sees it, but without
    // live changes. The listener ignores the returned false: a later document that cannot be
    // parsed leaves the last good bracket standing.
    if (isTeamDataMatchesForPlaying())
        listener =
            TheBackend().Listen(this, path, [this](const Json& document) { UpdateTourneyDatas(document); });
}

bool TourneyFixturesManager::isTeamDataMatchesForPlaying() {
    // Tested before the squad, so a finished tournament is shown without the message about team
    // strength.
    if (myTourneyData.status == status::COMPLETED) return false;
    if (MayPlay(myTourneyData, UserSquad())) return true;
    loadingBgObj->SetActive(false);
    Menu().ShowMessagePopUp(UI_MESSAGE_TYPE::TournamentTeamStrengthInFixtures);
    return false;
}

void TourneyFixturesManager::StopListening() {
    // The handle is emptied as it is passed on, so a second call does nothing. That happens when
    // StartGame has stopped the listening and the page is then disabled.
    if (listener) TheBackend().StopListening(*std::exchange(listener, std::nullopt));
}

bool TourneyFixturesManager::UpdateTourneyDatas(const Json& document) {
    const std::optional<tournament::Fixtures> fixtures = FixturesFrom(document);
    if (!fixtures) return false;
    myTourneyFixturesData = *fixtures;
    Redraw();
    return true;
}

void TourneyFixturesManager::Redraw() {
    // Without this an older round of reads could finish last and put back a player map made for
    // the earlier fixtures.
    playersRead.Stop();
    playersRead = StartRoutine(GetOtherUsersData());
}

// All the reads leave together: two players who have entered have only seconds to meet in their room.
Routine TourneyFixturesManager::GetOtherUsersData() {
    std::map<std::string, Task<Json>> reads;
    const auto ask = [&](const std::string& branch, const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            // The id becomes part of a path, so one that is no plain key is not asked for. The
            // user's own record is skipped because OpenUserDetailsPanel takes it from the save
            // data.
            if (IsPlainKey(id) && id != UserId())
                reads.emplace(id, TheBackend().Read(fmt::format("{}/{}/onlineData", branch, id)));
        }
    };
    ask("users3", myTourneyFixturesData.usersRegistered);
    ask(BotsPath(myTourneyData.tournamentId), myTourneyFixturesData.aiRegistered);

    std::map<std::string, CurrentOnlineData> players;
    for (const auto& [id, read] : reads) {
        // Waiting in turn costs no more than the slowest read, as all have been sent already.
        co_await read;
        if (read.Succeeded()) {
            // A record that cannot be parsed becomes a blank one. A failed read leaves no entry,
            // and PlayerRecord then makes a blank one when asked, so one bad player does not hold
            // up the page.
            players[id] = OnlineDataOf(read.Result()).value_or(CurrentOnlineData());
        } else {
            LogWarning("could not get data: {}", read.Error());
        }
    }
    // Swapped in whole, and before the drawing below, because the views are handed this page and
    // can ask it for PlayerRecord.
    registeredUsersOnlineData = std::move(players);

    bracket->SetActive(true);
    side->SetActive(true);
    loadingBgObj->SetActive(false);
    UpdateFixtureTableUI();
    UpdateMyMatchesUI();
    CheckForPrize();
    ShowGiveTicketBack();
}

void TourneyFixturesManager::UpdateFixtureTableUI() {
    for (int match = 0; match < MATCHES; ++match) {
        const MatchData& fixture = myTourneyFixturesData.Match(match);
        const Ref<Node> view = bracket->Find(MATCH_KEYS[match]);
        ShowMatch(*view, fixture, this);
        if (match < FIRST_SEMI_FINAL) continue;
        const std::optional<Prize> consolation =
            myTourneyData.PrizeFor(match == FINAL ? Rank::RunnerUp : Rank::SemiFinalist);
        // The consolation prize goes beside the loser: a side gets it when the other side has won.
        // While a match is undecided neither side matches, and both are passed no prize.
        for (const Side each : SIDES)
            ShowPrize(*view->Find(fmt::format("prize{}", tournament::NameOf(each))),
                      fixture.Winner() == Other(each) ? consolation : std::nullopt);
    }

    const MatchData& final = myTourneyFixturesData.Finals;
    // TBD stands in until the final has a winner, and the panel is hidden for as long as the
    // champion's name is TBD.
    const std::string champion = final.Winner() ? final.Player(*final.Winner()) : TBD;
    winnerPanel->SetActive(champion != TBD);
    winnerPanel->Find<SinglePlayerFixtureUiManager>("champion")->SetUp(champion, this, "");
}

void TourneyFixturesManager::UpdateMyMatchesUI() {
    // Every redraw builds the cards again, so the old ones must go first or they would pile up.
    ClearClones(cardTemplate);
    spectatorNote->SetActive(myTourneyData.status != status::CANCELLED);
    spectatorNote->Find<Text>("note")->Set(myTourneyData.Lists(UserId())
                                               ? "You are in! Your match shows here once the draw is made."
                                               : "You are not playing in this tournament.");
    for (int match = 0; match < MATCHES; ++match) {
        if (!myTourneyFixturesData.Match(match).SideOf(UserId())) continue;
        spectatorNote->SetActive(false);
        const Ref<Node> card = Clone(cardTemplate);
        card->name = fmt::format("my{}", ROUND_NAMES[StageOf(match)]);
        // Each card goes in front of those before it, so the latest round comes first: a user who
        // reached the final sees that card ahead of the semi-final's.
        card->SetSiblingIndex(0);
        card->Require<SingleMyMatchUiManager>()->SetUp(this, match);
    }
}

// Called on each redraw, since a prize may become owed while the page is open.
void TourneyFixturesManager::CheckForPrize() {
    const std::string& id = myTourneyData.tournamentId;
    for (const Placing& placing : PLACINGS) {
        if (OffersClaim(IsOwedPrize(myTourneyData, myTourneyFixturesData, placing, UserId()),
                        EarnedPrize(myTourneyData, myTourneyFixturesData, placing, UserId()),
                        placing.claimForm, id))
            tournamentsScreen->prizeWinPanel->SetUp(myTourneyData, placing);
    }
}

void TourneyFixturesManager::ShowGiveTicketBack() {
    const std::string& id = myTourneyData.tournamentId;
    // The overlay depends on the status alone, while the ticket panel also needs a claim to offer.
    // A user with no ticket owed can therefore see the first without the second.
    cancelledOverlay->SetActive(myTourneyData.status == status::CANCELLED);
    ticketBackPanel->SetUp(id, myTourneyData.leagueIndex);
    ticketBackPanel->SetActive(OffersClaim(IsOwedTicket(myTourneyData, myTourneyFixturesData, UserId()),
                                           EarnedTicket(myTourneyData, UserId()), CLAIM_TICKET, id));
}

void TourneyFixturesManager::OpenUserDetailsPanel(const std::string& userId) {
    const Ref<FacebookFriendDetailPageManager> page = FacebookFriendDetailPageManager::Find();
    if (userId != UserId())
        return page->OpenTourneyPlayerDetails(PlayerRecord(userId), myTourneyData.tournamentId);
    const UserPlayerCardSaveDataV2 own = UserSaveLoadManager::Instance->ConvertSaveDataToObject();
    page->OpenUserDetails(own.onlineData, own.publicData);
}

void TourneyFixturesManager::CloseFixturesPage() {
    tournamentsScreen->ShowTourneyList();
}

void TourneyFixturesManager::StartGame() {
    // Done first, so that no further document starts a redraw while the game loads.
    StopListening();
    Deck().UserBusyStatusChange(true);
    Menu().LoadGame();
}

}  // namespace game
