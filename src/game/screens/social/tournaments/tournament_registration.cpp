/*
 * Takes the fee first, then asks the server to register the player, and ends in Conclude, which
 * either books the registration or gives the fee back. Cash and coins are taken at once, while a
 * ticket must first be taken by the ticket manager. A call without an answer is settled by reading
 * the tournament's record again. The callbacks hang on the deck, and the screen is tested before
 * use because it may have gone.
 */
#include "game/screens/social/tournaments/tournament_registration.h"

#include "game/player/platform/gpgs_manager.h"
#include "game/player/platform/offer_agent_manager.h"
#include "game/player/social/tournament_ticket_sync_manager.h"
#include "game/screens/social/tournaments/tournament_context.h"
#include "game/screens/social/tournaments/tournaments_data_manager.h"

namespace game {
namespace {

using namespace tournament_screens;
using Screen = Ref<TournamentsDataManager>;

constexpr size_t START_TIMES_KEPT = 24;
// Indexed by the number of the entry fee type, so both must keep the same order.
constexpr std::array FEE_NAMES{"Cash", "Coins", "Bronze", "Silver", "Gold", "EntryCode"};

int TicketColour(const Tournament& record) {
    // Bronze gives 0, silver 1 and gold 2, which relies on the three following one another in the
    // enum.
    return static_cast<int>(record.entryFeeType) - static_cast<int>(EntryFeeType::Bronze);
}

void Refund(const Tournament& record) {
    switch (record.entryFeeType) {
        case EntryFeeType::Cash: return Deck().AddCash(FeeOf(record));
        case EntryFeeType::Coins: return Deck().AddCoins(FeeOf(record));
        // One ticket, whatever the fee says, because PayTicket takes one.
        default: return GrantTicket(TicketColour(record));
    }
}

void BookRegistration(const Tournament& record) {
    UserDeckManager& deck = Deck();
    ++deck.TournamentsPlayedInLeague.at(record.leagueIndex);
    std::vector<int>& startTimes = deck.registeredTournamentStartTimes;
    // With 24 times kept, the first in the list goes before the new one is added, so the save
    // never grows past 24 this way.
    if (startTimes.size() >= START_TIMES_KEPT) startTimes.erase(startTimes.begin());
    startTimes.push_back(record.startTime);

    if (deck.isFacebookAccount) {
        BackendManager2::Instance->SendTournamentNotificationsToFacebookFriends(
            fmt::format("{} @ {}", record.name, ClockTime(record.startTime)));
    }
    if (GpgsManager::Instance) {
        using enum GpgsManager::E_ACHIEVEMENT_ID;
        for (const auto achievement : {Play1Tournament, Play10Tournaments, Play100Tournaments})
            GpgsManager::Instance->CheckForAchievement(achievement);
    }
    Report(E_EVENT_NAME::TournamentRegisterSuccess, FEE_NAMES[static_cast<size_t>(record.entryFeeType)]);
}

void Conclude(const Tournament& record, Screen screen, bool isRegistered) {
    if (screen) screen->CloseLoading();
    // Each registration must come through here once: a second pass would count it twice or refund
    // it twice.
    isRegistered ? BookRegistration(record) : Refund(record);
}

/// It may have been only the answer that was lost.
void ConcludeFailedCall(const Tournament& record, Screen screen) {
    TheBackend()
        .Read(RecordPath(record.tournamentId))
        .Then(&Deck(), [record, screen](const Task<Json>& read) {
            const std::optional<Tournament> fresh =
                read.Succeeded() ? FromJson<Tournament>(read.Result()) : std::nullopt;
            const Tournament* latest = fresh    ? &*fresh
                                       : screen ? screen->RecordOf(record.tournamentId)
                                                : nullptr;
            // If the fresh read fails, the screen's own copy decides. With neither, the player
            // counts as not registered and gets the fee back.
            Conclude(record, screen, latest && latest->Lists(UserId()));
        });
}

void Register(const Tournament& record, Screen screen) {
    CallRegistration(record.tournamentId).Then(&Deck(), [record, screen](const Task<Json>& call) {
        const std::optional<std::string> answer = RegistrationIn(call);
        // A refusal is an answer and is refunded directly; only a missing answer needs the second
        // look.
        answer ? Conclude(record, screen, answer == SUCCESS) : ConcludeFailedCall(record, screen);
    });
}

/// However many the tournament asks the player to hold, it takes one.
void PayTicket(const Tournament& record, Screen screen) {
    const int colour = TicketColour(record);
    // A fee of 3 means that three tickets must be held, though only one is spent.
    if (TicketsHeld(colour) < FeeOf(record)) return Menu().OpenNotEnoughTickets();
    screen->ShowLoading();
    TournamentTicketSyncManager::Instance->ReduceTournamentTickets(
        colour == 0, colour == 1, colour == 2, [record, screen](const std::string& result) {
            // Registration waits until the ticket is really taken. Otherwise nothing is sent to
            // the server and no ticket is granted back.
            if (result == TournamentTicketSyncManager::SUCCESS) return Register(record, screen);
            if (screen) screen->CloseLoading();
        });
}

}  // namespace

void PayAndRegister(const Tournament& record, Screen screen) {
    const int fee = FeeOf(record);
    switch (record.entryFeeType) {
        case EntryFeeType::Cash:
            // ReduceGems checks and takes in one step, whereas the coins below are compared with
            // the fee before they are taken.
            if (!Deck().ReduceGems(fee)) return Menu().OpenNotEnoughCash(false);
            break;
        case EntryFeeType::Coins:
            if (Deck().Coins < fee) return Menu().OpenNotEnoughCoins();
            Deck().ReduceCoins(fee);
            if (OfferAgentManager::Instance)
                OfferAgentManager::Instance->UpdateCoinSunk(fee, "EntryFee", "MultiplayerMatch");
            break;
        default: return PayTicket(record, screen);
    }
    screen->ShowLoading();
    Register(record, screen);
}

}  // namespace game
