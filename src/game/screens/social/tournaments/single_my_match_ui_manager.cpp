/*
 * Drives the card of one of the user's matches. SetUp copies the match, finds the user's side,
 * shows room, time and fee, then chooses the controls by status and starts the game if both sides
 * are in. EnterGame does not start it: it only tells the server that the user is ready, and the
 * start comes from a later SetUp whose match shows both entries. The page must be set first,
 * because the record, and every time and fee taken from it, is read through it.
 */
#include "game/screens/social/tournaments/single_my_match_ui_manager.h"

#include "engine/host/preferences.h"
#include "game/player/online/tournament_match.h"
#include "game/records/data/game_data.h"
#include "game/screens/social/tournaments/single_player_fixture_ui_manager.h"
#include "game/screens/social/tournaments/tournament_context.h"
#include "game/screens/social/tournaments/tournaments_data_manager.h"
#include "game/screens/social/tournaments/tourney_fixtures_manager.h"

namespace game {
namespace {

using namespace tournament_screens;

/// By stage.
constexpr std::array LOCATIONS{"Round One at ", "Semis at ", "Finals at "};
// Indexed by stage like the array above, so the order must stay round one, semi-final, final.
constexpr std::array ENTER_EVENTS{E_EVENT_NAME::Tournament_GroupStage_EnterClick,
                                  E_EVENT_NAME::Tournament_SemiFinal_EnterClick,
                                  E_EVENT_NAME::Tournament_Final_EnterClick};
constexpr double LAST_CALL_SECONDS = 5;
constexpr int ALWAYS_WINS = 100;

}  // namespace

REGISTER_CONTROLLER(SingleMyMatchUiManager);

SingleMyMatchUiManager::SingleMyMatchUiManager() = default;

void SingleMyMatchUiManager::OnBind() {
    OnClick("enter", &SingleMyMatchUiManager::EnterGame);
}

const Tournament& SingleMyMatchUiManager::Record() const {
    return tourneyFixturesManager->Record();
}

// Turns negative once the window has closed, and StartIfBothEntered relies on that sign.
double SingleMyMatchUiManager::SecondsLeft() const {
    return (DateTime::FromUnixSeconds(Record().WindowOf(Stage()).end) - BackendManager2::getServerDateTime())
        .TotalSeconds();
}

void SingleMyMatchUiManager::SetUp(Ref<TourneyFixturesManager> page, int match) {
    tourneyFixturesManager = page;
    matchIndex = match;
    myMatchData = page->Fixtures().Match(match);
    // The user must be one of the two players: value() throws if no side is his.
    myPlayerSide = myMatchData.SideOf(UserId()).value();

    const RoomInfo& room = RoomOf(Record(), Stage());
    node->Find<Text>("location")->SetLiteral(LOCATIONS[Stage()] + room.roomName);
    node->Find<Text>("time")->Set(WindowText(Record().WindowOf(Stage())));
    node->Find<Text>("fee/amount")->Set(room.entryFee);
    ShowMatch(*node, myMatchData, page);
    // A cancelled tournament still shows its matches, but gets no entry controls and starts no
    // game.
    if (Record().status == status::CANCELLED) return;
    ShowStatus();
    StartIfBothEntered();
}

void SingleMyMatchUiManager::ShowStatus() {
    TourneyFixturesManager& page = *tourneyFixturesManager;
    const std::string& state = myMatchData.status;
    showStartingTime = state == ANNOUNCED || state == TBD;
    startingTimeText->Set(ExcuseOf(myMatchData, myPlayerSide));
    startingTimeText->SetActive(showStartingTime || !startingTimeText->Value().empty());
    // Called directly so that the countdown replaces the excuse text at once, not a frame later.
    // It does nothing unless showStartingTime was set above.
    OnUpdate();

    // The user is in but the match has not begun, so the page notes which match he waits for and
    // the panel counts down to the end of the window.
    if (state == READY && myMatchData.HasEntered(myPlayerSide)) {
        enterButtonWaiting->SetActive(true);
        page.userWaitingForMatchId = matchIndex;
        page.tournamentsScreen->ShowCountdownMatchPanel(static_cast<int>(SecondsLeft()));
    } else if (state == READY) {
        // Decided once per SetUp: with 5 seconds or fewer left, the enter button is not offered.
        enterButtonFirst->SetActive(SecondsLeft() > LAST_CALL_SECONDS);
    } else if (page.userWaitingForMatchId == matchIndex) {
        // Only the card of the awaited match may close the wait; the other cards leave it alone.
        page.userWaitingForMatchId.reset();
        page.tournamentsScreen->CloseMatchWait();
    }
}

void SingleMyMatchUiManager::OnUpdate() {
    if (!showStartingTime) return;
    startingTimeText->Set(StartingText(DateTime::FromUnixSeconds(Record().WindowOf(Stage()).start) -
                                       BackendManager2::getServerDateTime()));
}

void SingleMyMatchUiManager::StartIfBothEntered() {
    const bool areBothIn = myMatchData.HasEntered(Side::A) && myMatchData.HasEntered(Side::B);
    // The stored room keeps a player who is back from this match out of it until its result is in.
    if (myMatchData.status == COMPLETED || !areBothIn || Deck().TourneyRoomId == myMatchData.roomId) return;
    // A human opponent is played even after the window has closed, but a bot only while it is
    // open. At -1 seconds against a bot, a result naming the bot is posted with both scores marked
    // as disconnected.
    if (!IsBot(OpponentId()) || SecondsLeft() >= 0) return StartGame();
    PostResult({myMatchData.roomId, OpponentId(), DISCONNECTED, DISCONNECTED,
                tourneyFixturesManager->Fixtures().CurrentRound});
}

void SingleMyMatchUiManager::EnterGame() {
    const Tournament& record = Record();
    if (Deck().Coins < RoomOf(record, Stage()).entryFee)
        return Menu().NotEnoughCoinsInRoomSelection(record.stadiumInfo[Stage()]);
    if (!Menu().IsInternetAvailable()) return;

    // The stage's own odds come first, then those of the first stage, then 100. In the final, with
    // no third value and a first value of 60, the result is 60. A value of 0 is kept, since only
    // an absent one is replaced.
    const std::optional<int> ownOdds =
        std::array{record.aiWinPercentage, record.aiWinPercentage2, record.aiWinPercentage3}[Stage()];
    GameData::TournamentAiWinningValue = ownOdds.value_or(record.aiWinPercentage.value_or(ALWAYS_WINS));
    Report(ENTER_EVENTS[Stage()]);
    SendUserReady();
}

// After a success the cover stays until the changed fixtures arrive.
void SingleMyMatchUiManager::SendUserReady() {
    // Held apart from the card, because the callback may run after changed fixtures have replaced
    // this card.
    const Ref<TournamentsDataManager> screen = tourneyFixturesManager->tournamentsScreen;
    screen->ShowLoading();
    // Noted before the call goes out, so that it is in place when the changed fixtures build new
    // cards.
    tourneyFixturesManager->userWaitingForMatchId = matchIndex;
    TheBackend()
        .Call(SET_READY, {{"tournamentId", Record().tournamentId},
                          {"currentRound", ROUND_NAMES[Stage()]},
                          {"playerSide", tournament::NameOf(myPlayerSide)},
                          {"matchName", MATCH_KEYS[matchIndex]},
                          {"push", true},
                          {"envType", ENVIRONMENT}})
        .Then(screen.Get(), [screen](const Task<Json>& call) {
            if (call.Succeeded()) return;
            LogWarning("FAILED! {}", call.Error());
            screen->CloseLoading();
        });
}

void SingleMyMatchUiManager::StartGame() {
    using enum GameData::KVRLive_MatchMode;
    const Tournament& record = Record();
    // The deck, the match mode and the preference are all set before the page is told to start,
    // which is why that call comes last.
    Deck().EnteringTournamentGame(record.tournamentId, tourneyFixturesManager->Fixtures().CurrentRound,
                                  myMatchData.roomId, record.stadiumInfo[Stage()], OpponentId(),
                                  record.leagueIndex);
    GameData::matchMode = IsBot(OpponentId()) ? TournamentLocal : TournamentPlayer;
    // The banner leads here past the Play button, which would have ended the last match's league mode.
    Preferences::SetInt(GameData::PREFS_KVR_NEW_MODE_IPL, 0);
    tourneyFixturesManager->StartGame();
}

}  // namespace game
