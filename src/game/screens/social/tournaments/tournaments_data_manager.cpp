/*
 * Keeps the tournaments in a dictionary by id and draws the selected league's cards from it. Load
 * tests the connection, reads the list once, shows it and then listens for changes, which patch
 * the dictionary, the cards and an open fixtures page. Records enter the dictionary through Keep
 * alone. tournamentListUiItems holds just the cards on show, in their order, and is rebuilt when
 * the league or the strength filter changes. OnDisable ends the listening, so each visit starts
 * from an empty dictionary.
 */
#include "game/screens/social/tournaments/tournaments_data_manager.h"

#include "base/random.h"
#include "engine/host/preferences.h"
#include "game/player/social/tournament_ticket_sync_manager.h"
#include "game/records/data/remote_limits.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/social/tournaments/single_tournament_list_ui_manager.h"
#include "game/screens/social/tournaments/tournament_context.h"
#include "game/screens/social/tournaments/tournament_entry_code_controller.h"
#include "game/screens/social/tournaments/tournament_info_manager.h"
#include "game/screens/social/tournaments/tournament_prize_win_ui_manager.h"
#include "game/screens/social/tournaments/tourney_fixtures_manager.h"

namespace game {
namespace {

using namespace tournament_screens;
using enum TOURNAMENT_LIST_FILTER;

constexpr const char* STRENGTH_FILTER_KEY = "tournament_strength_filter";
// Only the right-hand side of the squad figure, as in "120/165"; no tournament is filtered by it.
constexpr int FULL_STRENGTH = 165;
constexpr int LEAST_PROBE = 50, MOST_PROBE = 99;

}  // namespace

REGISTER_CONTROLLER(TournamentsDataManager);

TournamentsDataManager::TournamentsDataManager() = default;

void TournamentsDataManager::OnBind() {
    leagueButtons->selected.Add(this, &TournamentsDataManager::SelectLeagueIndex);
    strengthToggles->selected.Add(this, [this](int index) {
        // Toggle 0 is "all" and the other one "mine", the same order by which Load picks the
        // toggle to light.
        index == 0 ? ChangeStrengthToggleAll(true) : ChangeStrengthToggleMine(true);
    });
    OnClick("listPage/help", [this] { ShowInfoPanel(/*isFirstTime=*/false); });
    OnClick("/tournamentPopUps/prizeList/close", &TournamentsDataManager::CloseSingleTournamentInfoPanel);
    OnClick("/tournamentPopUps/sameTime/close", &TournamentsDataManager::CloseDuplicateStartTimePopup);
    OnClick("/tournamentPopUps/sameTime/accept", &TournamentsDataManager::AcceptDuplicateStartTimePopup);
    AnswerBackKey("Busy", registeringLoadingPanel);
}

void TournamentsDataManager::OnEnable() {
    // Removals are not heard while the screen is off, so old entries could be tournaments that
    // have gone.
    currentTournamentDict.clear();
    tourneyListPanel->SetActive(false);
    tourneyFixturesPanel->SetActive(false);
    // Leaves the loading panel as the one pop-up showing; it covers the screen until Load calls
    // CloseLoading, by way of ShowTourneyList or after a failed probe.
    ShowOnly(popUps->Children(), registeringLoadingPanel->SiblingIndex());
    popUps->SetActive(true);
    TournamentTicketSyncManager::Instance->ticketsChanged.Add(this, &TournamentsDataManager::UpdateTicketUI);
}

void TournamentsDataManager::OnDisable() {
    // The handle is emptied as it is used, so a second disabling stops nothing twice. It is also
    // empty when Load never got as far as listening.
    if (listener) TheBackend().StopListening(*std::exchange(listener, std::nullopt));
    if (popUps) popUps->SetActive(false);
    if (TournamentTicketSyncManager::Instance)
        TournamentTicketSyncManager::Instance->ticketsChanged.Remove(this);
    CancelAllInvokes();
}

void TournamentsDataManager::LoadDataAndShowTourneyList() {
    StartRoutine(Load(""));
}

void TournamentsDataManager::ComingBackFromTournamentGame(const std::string& tournamentId) {
    StartRoutine(Load(tournamentId));
}

// The id is taken by value because the routine runs on after its caller has returned, when a
// reference could dangle.
Routine TournamentsDataManager::Load(std::string fixturesToOpen) {
    node->Find<Text>("listPage/squad/amount")->Set(fmt::format("{}/{}", UserSquad().strength, FULL_STRENGTH));
    UpdateTicketUI();
    const bool isFiltered = Preferences::GetInt(STRENGTH_FILTER_KEY) == static_cast<int>(MY_STRENGTH);
    // Sets the filter without saving or redrawing, as ChangeStrengthFilter would: the choice came
    // from the preferences and there is no list yet.
    SelectStrengthFilter(isFiltered ? MY_STRENGTH : ALL);
    // The bool serves as the index: false lights toggle 0, true toggle 1.
    strengthToggles->Toggles()[isFiltered]->ShowOn(true);

    // The written number is not read back here; what matters is whether the write succeeds. If
    // not, the routine ends with the no-internet message and neither reads nor listens.
    const Task<> probe = co_await TheBackend().Write(PROBE_PATH, RandomInt(LEAST_PROBE, MOST_PROBE + 1));
    if (!probe.Succeeded()) {
        LogWarning("error={}", probe.Error());
        CloseLoading();
        Menu().ShowMessagePopUp(UI_MESSAGE_TYPE::NoInternet);
        co_return;
    }

    const Task<Json> list = co_await TheBackend().Read(LIST_PATH);
    if (list.Succeeded()) {
        for (const auto& child : list.Result().items()) Keep(child.key(), child.value());
    } else {
        // Not the end of it: the listener reports every tournament when it attaches, so the list
        // can still fill.
        LogWarning("could not get data: {}", list.Error());
    }
    ShowTourneyList();
    SelectLeagueIndex(DefaultLeague(UserSquad()));
    // Attached after the first drawing, so that tournaments already read arrive as changes to
    // their cards and do not get a second card.
    listener =
        TheBackend().ListenToChildren(this, LIST_PATH,
                                      {std::bind_front(&TournamentsDataManager::HandleChildAdded, this),
                                       std::bind_front(&TournamentsDataManager::HandleChildChanged, this),
                                       std::bind_front(&TournamentsDataManager::HandleChildRemoved, this)});

    if (!fixturesToOpen.empty()) {
        ShowTourneyFixturesPanel(fixturesToOpen);
    } else if (Preferences::GetInt(NEW_TO_TOURNAMENTS) == 0) {
        // Marked as seen before the pages open. A player coming back from a match skips this
        // branch, and the pages wait for a later visit.
        Preferences::SetInt(NEW_TO_TOURNAMENTS, 1);
        ShowInfoPanel(/*isFirstTime=*/true);
    }
}

const Tournament* TournamentsDataManager::Keep(const std::string& key, const Json& json) {
    // The limit holds back new keys only; a tournament already kept is still updated when the list
    // is full.
    if (currentTournamentDict.size() >= MOST_TOURNAMENTS && !currentTournamentDict.contains(key)) {
        // The flag makes this one warning, however many more are passed over.
        if (!std::exchange(isListFull, true))
            LogWarning("Passing over tournaments: {} are listed already", currentTournamentDict.size());
        return nullptr;
    }
    const std::optional<Tournament> record = ParseTournament(json, Bank().allRoomsData.roomInfos.size());
    // Cards and fixtures are looked up by the record's id, so it must match the key. The pointer
    // leads into the dictionary and should be used before that changes; a record that fails here
    // leaves the earlier entry as it was.
    if (record && record->tournamentId == key) return &(currentTournamentDict[key] = *record);
    LogWarning("the record of tournament {} cannot be used", key);
    return nullptr;
}

void TournamentsDataManager::HandleChildAdded(const std::string& key, const Json& json) {
    // On attaching, every tournament is reported, and may have moved on since it was read.
    if (currentTournamentDict.contains(key)) return HandleChildChanged(key, json);
    const Tournament* record = Keep(key, json);
    if (record && record->leagueIndex == currentSelectedLeagueFilter) AppendCard(*record);
    ShowEmptyNotices();
}

void TournamentsDataManager::HandleChildChanged(const std::string& key, const Json& json) {
    // A change to a tournament that was passed over is ignored, so it cannot slip into the list
    // this way.
    const Tournament* record = currentTournamentDict.contains(key) ? Keep(key, json) : nullptr;
    if (!record) return;
    if (const auto card = CardOf(key)) card->SetUp(*record, this);
    if (IsShowingFixturesOf(key)) tourneyFixturesPanel->UpdateRecord(*record);
}

void TournamentsDataManager::HandleChildRemoved(const std::string& key, const Json&) {
    currentTournamentDict.erase(key);
    if (const auto card = CardOf(key)) {
        // Fetched while the card still exists, since the card is the only way to its group.
        const Ref<Node> group = card->node->Parent();
        std::erase(tournamentListUiItems, card);
        card->node->Destroy();
        // The hour's header goes with its last card, or it would stand over nothing.
        if (!group->GetInChildren<SingleTournamentListUiManager>()) group->Destroy();
    }
    ShowEmptyNotices();
}

void TournamentsDataManager::SelectLeagueIndex(int league) {
    // Buttons and leagues share their numbering. Load calls this as well as the buttons, so the
    // lit button has to be set here.
    leagueButtons->Toggles()[league]->ShowOn(true);
    currentSelectedLeagueFilter = league;
    UpdateTournamentUI();
}

void TournamentsDataManager::ChangeStrengthToggleAll(bool isOn) {
    if (isOn) ChangeStrengthFilter(ALL);
}

void TournamentsDataManager::ChangeStrengthToggleMine(bool isOn) {
    if (isOn) ChangeStrengthFilter(MY_STRENGTH);
}

void TournamentsDataManager::SelectStrengthFilter(TOURNAMENT_LIST_FILTER filter) {
    currentStrengthFilter = filter;
}

void TournamentsDataManager::ChangeStrengthFilter(TOURNAMENT_LIST_FILTER filter) {
    currentStrengthFilter = filter;
    Preferences::SetInt(STRENGTH_FILTER_KEY, static_cast<int>(filter));
    UpdateTournamentUI();
}

void TournamentsDataManager::UpdateTournamentUI() {
    // The cards sit inside the header clones and go with them, so the list of cards must be
    // emptied in the same step.
    ClearClones(headerTemplate);
    tournamentListUiItems.clear();
    headerTemplate->GetInParent<ScrollView>()->SetOffset(0);

    const SquadStanding squad = UserSquad();
    std::vector<Tournament> shown;
    for (const auto& [id, record] : currentTournamentDict) {
        const bool suits = currentStrengthFilter == ALL || MayRegister(record, squad);
        if (record.leagueIndex == currentSelectedLeagueFilter && suits) shown.push_back(record);
    }
    SortForList(shown);
    for (const Tournament& record : shown) AppendCard(record);
    ShowEmptyNotices();
}

// Each hour's header is a column that its cards are added to.
void TournamentsDataManager::AppendCard(const Tournament& record) {
    Ref<Node> group;
    // Only the last card is compared, so equal times must come one after another to share a
    // header: 13, 13, 14 makes two groups, but 13, 14, 13 makes three.
    if (!tournamentListUiItems.empty() &&
        tournamentListUiItems.back()->Record().startTime == record.startTime) {
        group = tournamentListUiItems.back()->node->Parent();
    } else {
        group = Clone(headerTemplate);
        group->Find<Text>("time")->Set(HourHeading(record.startTime));
    }
    const Ref<Node> card = Clone(cardTemplate, group);
    card->name = record.tournamentId;
    tournamentListUiItems.push_back(card->Require<SingleTournamentListUiManager>());
    tournamentListUiItems.back()->SetUp(record, this);
}

Ref<SingleTournamentListUiManager> TournamentsDataManager::CardOf(const std::string& tournamentId) const {
    for (const auto& card : tournamentListUiItems) {
        if (card->Record().tournamentId == tournamentId) return card;
    }
    return nullptr;
}

void TournamentsDataManager::ShowEmptyNotices() {
    comingSoon->SetActive(currentTournamentDict.empty());
    // At most one notice shows: the first when no tournament is kept, this one when some are but
    // no card is on show.
    noneSuit->SetActive(!currentTournamentDict.empty() && tournamentListUiItems.empty());
}

void TournamentsDataManager::UpdateTicketUI() {
    // The buttons stand in league order, so the third shows TicketsHeld(2).
    for (int league = 0; const Ref<Toggle>& button : leagueButtons->Toggles())
        button->node->Find<Text>("tickets")->Set(TicketsHeld(league++));
}

void TournamentsDataManager::ShowTourneyList() {
    CloseLoading();
    tourneyFixturesPanel->SetActive(false);
    tourneyListPanel->SetActive(true);
}

void TournamentsDataManager::ShowTourneyFixturesPanel(const std::string& tournamentId) {
    const Tournament* record = RecordOf(tournamentId);
    // An id that is not in the dictionary leaves the player on the list.
    tourneyListPanel->SetActive(!record);
    tourneyFixturesPanel->SetActive(record != nullptr);
    if (record) tourneyFixturesPanel->SetUp(*record, this);
}

bool TournamentsDataManager::IsShowingFixturesOf(const std::string& tournamentId) const {
    return tourneyFixturesPanel->IsActive() && tourneyFixturesPanel->Record().tournamentId == tournamentId;
}

void TournamentsDataManager::ShowInfoPanel(bool isFirstTime) {
    // Must come before the activation, which reads it to choose the buttons.
    tournamentInfoPanel->isFirstTime = isFirstTime;
    tournamentInfoPanel->SetActive(true);
}

void TournamentsDataManager::ShowPrizePanel(const Tournament& record) {
    ShowPrizes(*prizePanel, record);
    prizePanel->SetActive(true);
}

void TournamentsDataManager::CloseSingleTournamentInfoPanel() {
    prizePanel->SetActive(false);
}

void TournamentsDataManager::CloseDuplicateStartTimePopup() {
    duplicatePopUp->SetActive(false);
}

void TournamentsDataManager::ShowDuplicateStartTimePopUp(Ref<SingleTournamentListUiManager> card) {
    _tournamentSingleRef = card;
    duplicatePopUp->SetActive(true);
}

void TournamentsDataManager::AcceptDuplicateStartTimePopup() {
    duplicatePopUp->SetActive(false);
    // The card may have been destroyed by a removal or a redraw while the question was open;
    // accepting then only closes the pop-up.
    if (_tournamentSingleRef) _tournamentSingleRef->RegisterForTournament();
}

void TournamentsDataManager::ShowEntryCodePanel(const std::string& tournamentId) {
    registerEntryCodePanel->SetUp(tournamentId);
    registerEntryCodePanel->SetActive(true);
}

void TournamentsDataManager::ShowCountdownMatchPanel(int secondsLeft) {
    // A tick left from an earlier countdown would run beside the new one and count twice as fast.
    CancelAllInvokes();
    countdownLeft = secondsLeft;
    CloseLoading();
    matchCountdownPanel->SetActive(true);
    ShowCountdown();
}

void TournamentsDataManager::ShowCountdown() {
    // From 2 it shows "2", "1" and then "...", where no further tick is planned and the panel
    // stays until something closes it.
    matchCountdownPanel->Find<Text>("seconds")->Set(countdownLeft > 0 ? std::to_string(countdownLeft)
                                                                      : "...");
    if (countdownLeft <= 0) return;
    Invoke("countdown", 1, [this] {
        --countdownLeft;
        ShowCountdown();
    });
}

void TournamentsDataManager::CloseMatchWait() {
    CancelAllInvokes();
    matchCountdownPanel->SetActive(false);
    CloseLoading();
}

bool TournamentsDataManager::OnBackButtonClick() {
    // While the fixtures page is loading, the key is used up and does nothing.
    if (tourneyFixturesPanel->IsLoading()) return true;
    if (tournamentInfoPanel->IsActive()) {
        tournamentInfoPanel->ClosePressed();
    } else if (prizePanel->IsActive()) {
        CloseSingleTournamentInfoPanel();
    } else if (duplicatePopUp->IsActive()) {
        CloseDuplicateStartTimePopup();
    } else if (matchCountdownPanel->IsActive()) {
        // Until it runs out, the opponent may still come.
        if (countdownLeft <= 0) CloseMatchWait();
    } else if (prizeWinPanel->IsActive()) {
        // Back collects the prize, so the page is not left without a claim.
        prizeWinPanel->CollectPressed();
    } else if (tourneyFixturesPanel->IsActive()) {
        // Tested after the pop-ups, so that back closes what is open over the page before the page
        // itself. With only the list left, false hands the key back to the caller.
        tourneyFixturesPanel->CloseFixturesPage();
    } else {
        return false;
    }
    return true;
}

}  // namespace game
