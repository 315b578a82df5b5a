/*
 * Shows one tournament as a card and takes the player from it to registration or to the fixtures.
 * SetUp copies the record, and the later presses work on that copy. RegisterToTournament checks
 * connection, squad and clashing start times in that order, stopping at the first that fails, and
 * hands over to RegisterForTournament, which asks for an entry code or goes on to payment. That
 * last step repeats none of the checks, so whoever calls it directly must have settled them.
 */
#include "game/screens/social/tournaments/single_tournament_list_ui_manager.h"

#include "game/player/economy/squad_figures.h"
#include "game/records/data/utility.h"
#include "game/screens/social/tournaments/tournament_context.h"
#include "game/screens/social/tournaments/tournament_registration.h"
#include "game/screens/social/tournaments/tournaments_data_manager.h"

namespace game {
namespace {

using namespace tournament_screens;

/// By grade. The message box chooses its picture by these words.
constexpr std::array BARRED_GRADES{"COMMON", "RARE", "EPIC", "LEGEND"};
constexpr std::array NEEDED_GRADES{"COMMON", "RARE", "EPIC", " LEGEND"};
constexpr const char* CHANGE_SQUAD = "Change your Squad to match the requirement.";
constexpr const char* BUY_CARD = "Purchase now and get a chance to win a Tournament.";

void TellOfSquad(const std::string& text = "") {
    Menu().ShowMessagePopUp(UI_MESSAGE_TYPE::TournamentTeamStrength, text);
}

std::string NeedCardText(int grade, const char* remedy) {
    return fmt::format("You need atleast one <color=yellow> {} CARD </color> to register, {}",
                       NEEDED_GRADES[grade], remedy);
}

// Offers a new card of the grade for purchase. If none can be drawn, or the drawn id has no player
// card, the player is told to change the squad instead, so a message appears either way.
void OfferCardOfGrade(int grade) {
    const Card* drawn =
        Bank().CardWithCardLevel(CardType::PlayerCard, static_cast<CardLevel>(grade), CardOwnership::New);
    PlayerCard* card = drawn ? Bank().PlayerCardWithId(drawn->id) : nullptr;
    if (!card) return TellOfSquad(NeedCardText(grade, CHANGE_SQUAD));
    Menu().ShowPurchaseCardForTournament(card, NeedCardText(grade, BUY_CARD));
}

}  // namespace

REGISTER_CONTROLLER(SingleTournamentListUiManager);

SingleTournamentListUiManager::SingleTournamentListUiManager() = default;

void SingleTournamentListUiManager::OnBind() {
    OnClick("info", &SingleTournamentListUiManager::InfoButtonClicked);
    OnClick("actions/register", &SingleTournamentListUiManager::RegisterToTournament);
    // Only this way in checks the squad; the three buttons below open the same page without it.
    OnClick("actions/open", [this] { OpenTourneyPage(/*checkSquad=*/true); });
    for (const char* button : {"actions/registered", "actions/running", "actions/results"})
        OnClick(button, [this] { OpenTourneyPage(/*checkSquad=*/false); });
}

void SingleTournamentListUiManager::InfoButtonClicked() {
    tournamentManger->ShowPrizePanel(myData);
}

void SingleTournamentListUiManager::SetUp(const Tournament& record, Ref<TournamentsDataManager> screen) {
    myData = record;
    tournamentManger = screen;
    const auto show = [this](std::string_view text, std::string value) {
        node->Find<Text>(text)->SetLiteral(std::move(value));
    };

    show("code", record.tournamentId);
    show("nameTag/name", record.name);
    // The colour reflects the squad at the time of SetUp. A press works the squad out afresh, so
    // the two can differ after a change.
    Restyle(nameTag, MayRegister(record, UserSquad()) ? "gold" : "quiet");
    ShowPrize(*node->Find("prize"), record.PrizeFor(Rank::Winner));
    show("fee/amount", FeeText(record));
    node->Find<Image>("fee/icon")->SetPicture(FeePicture(record.entryFeeType));
    show("strength/value", fmt::format("{} - {}", record.minStrength, record.maxStrength));
    // Icons are counted from grade 0 and shown up to and including the allowed one: an allowed
    // grade of 2 lights the first three.
    for (int grade = 0; const Ref<Node>& icon : allowedCardsImgObj)
        icon->SetActive(grade++ <= record.AllowedGrade());
    show("closes/value", ClockTime(record.registrationEndTime));
    show("starts/value", ClockTime(record.startTime));

    const CardAction action = ActionOf(record.status, record.Lists(UserId()));
    // The action's number is the index of the button, so the children of "actions" must stand in
    // the order of CardAction.
    ShowOnly(buttons, static_cast<int>(action));
    const bool isLive = action == CardAction::Open || action == CardAction::Running;
    const bool isDrawn = isLive || action == CardAction::Results;
    const bool isPreparing = action == CardAction::GettingReady;
    liveMarker->SetActive(isLive);
    show("live/label", record.status == status::CANCELLED ? "CANCELLED" : "LIVE");
    closeTime->SetActive(!isDrawn && !isPreparing);
    // Once drawn, a tournament counts as full whatever its current number says: with 5 of 8
    // registered it reads "5/8" before the draw and "8/8" after it.
    show("players/value",
         isPreparing
             ? "Preparing..."
             : fmt::format("{}/{}", isDrawn ? record.maxPlayers : record.currentPlayers, record.maxPlayers));
}

// Says nothing when the squad qualifies; otherwise shows the one message or offer that fits the
// advice.
bool SingleTournamentListUiManager::isTeamDataMatchesForPlaying() {
    const SquadStanding squad = UserSquad();
    if (MayRegister(myData, squad)) return true;

    const int grade = myData.AllowedGrade();
    // The last argument tells the advice whether the player owns any card of the allowed grade.
    const SquadAdvice advice = AdviseSquad(myData, squad, Utility::getNumberOfPlayerWithGrade(grade) > 0);
    switch (advice.kind) {
        using enum SquadAdvice::Kind;
        case WrongStrength: TellOfSquad(); break;
        case OfferKitBag:
            Menu().ShowNotEnoughCardsForTournament(advice.kitBag, advice.withStarterPack);
            break;
        // Names the squad's own top grade, the one that is barred, whereas the card cases below
        // name the grade the tournament allows.
        case GradeTooHigh:
            TellOfSquad(fmt::format("<color=yellow> {} CARDS </color> are not allowed in this Tournament, {}",
                                    BARRED_GRADES[squad.topGrade], CHANGE_SQUAD));
            break;
        case PickTheCard: TellOfSquad(NeedCardText(grade, CHANGE_SQUAD)); break;
        case OfferTheCard: OfferCardOfGrade(grade); break;
    }
    return false;
}

void SingleTournamentListUiManager::RegisterToTournament() {
    if (!Menu().IsInternetAvailable()) return;
    Report(E_EVENT_NAME::Tournament_Register_Click);
    if (!isTeamDataMatchesForPlaying())
        return Report(E_EVENT_NAME::Tournament_Register_NotMatchingWithRequirements);
    // Only an equal start time counts as a clash; tournaments a minute apart do not. The pop-up
    // receives this card, whose public RegisterForTournament goes ahead without asking again.
    if (std::ranges::count(Deck().registeredTournamentStartTimes, myData.startTime) > 0) {
        tournamentManger->ShowDuplicateStartTimePopUp(this);
        return Report(E_EVENT_NAME::Tournament_Register_AlreadyRegisteredForTime);
    }
    RegisterForTournament();
}

void SingleTournamentListUiManager::RegisterForTournament() {
    // With an entry code nothing is paid here: the panel gets the id and takes over.
    if (myData.entryFeeType == EntryFeeType::EntryCode)
        return tournamentManger->ShowEntryCodePanel(myData.tournamentId);
    PayAndRegister(myData, tournamentManger);
}

void SingleTournamentListUiManager::OpenTourneyPage(bool checkSquad) {
    // The connection is tested first, so an offline player gets no advice about the squad.
    if (!Menu().IsInternetAvailable() || (checkSquad && !isTeamDataMatchesForPlaying())) return;
    tournamentManger->ShowTourneyFixturesPanel(myData.tournamentId);
}

}  // namespace game
