/*
 * Shows one prize and, when it is collected, claims it and pays it out. SetUp fills and opens the
 * page, CollectPressed sends the claim, and Award runs as the claim's grant, working from copies
 * of the record and the rank, not from the page.
 */
#include "game/screens/social/tournaments/tournament_prize_win_ui_manager.h"

#include "base/strings.h"
#include "game/player/economy/kit_bag_bank.h"
#include "game/player/platform/gpgs_manager.h"
#include "game/player/platform/offer_agent_manager.h"
#include "game/screens/social/tournaments/tournament_context.h"

namespace game {
namespace {

using namespace tournament_screens;

/// By rank.
constexpr std::array TITLES{"CHAMPION!", "RUNNER-UP", "SEMI-FINALIST"};

void RedeemPrize(const Prize& prize) {
    // A kit bag's value is an id, not a sum, so the amount counts only for cash and coins; text
    // that is no number pays 0.
    const int amount = ParseInt(prize.value).value_or(0);
    switch (prize.type) {
        case PrizeType::Cash: return Deck().AddCash(amount);
        case PrizeType::Coins:
            Deck().AddCoins(amount);
            if (OfferAgentManager::Instance)
                OfferAgentManager::Instance->UpdateCoinSourced(amount, "RedemPrize", "RedemPrizePage");
            return;
        case PrizeType::KitBag:
            if (UiManager::Find() && KitBagBank::KitBagWithId(prize.value))
                Menu().OpenKitBagWithKitId(prize.value);
            return;
    }
}

void Award(const Tournament& record, Rank rank) {
    LogInfo("winning prize claim success!");
    // The rank must have a prize: value() throws on an empty one, before anything is counted or
    // paid.
    const Prize prize = record.PrizeFor(rank).value();
    // Counted before the achievements are checked below, so that this win is in the total.
    if (rank == Rank::Winner) ++Deck().TournamentsWinInLeague.at(record.leagueIndex);
    RedeemPrize(prize);
    if (GpgsManager::Instance) {
        using enum GpgsManager::E_ACHIEVEMENT_ID;
        for (const auto achievement : {Win100Tournaments, Win10Tournaments, Win1Tournament})
            GpgsManager::Instance->CheckForAchievement(achievement);
    }
    Plugins().SendEventData(E_EVENT_NAME::TournamentWon,
                            {prize.value, fmt::format("League_{}", record.leagueIndex)});
}

}  // namespace

REGISTER_CONTROLLER(TournamentPrizeWinUiManager);

TournamentPrizeWinUiManager::TournamentPrizeWinUiManager() = default;

void TournamentPrizeWinUiManager::OnBind() {
    OnClick("collect", &TournamentPrizeWinUiManager::CollectPressed);
}

void TournamentPrizeWinUiManager::SetUp(const Tournament& tournament, const Placing& earned) {
    record = tournament;
    // Only the address is kept, so the placing must still exist when the prize is collected.
    placing = &earned;
    node->Find<Text>("title")->Set(TITLES[static_cast<size_t>(earned.rank)]);
    node->Find<Text>("tournament")->SetLiteral(record.name);
    ShowPrize(*node->Find("prize"), record.PrizeFor(earned.rank));
    SetActive(true);
    transition->SetOpen(true);
}

void TournamentPrizeWinUiManager::CollectPressed() {
    // The back key comes here too. The first test stops a second claim while one is awaited, the
    // second a press while the page is not open.
    if (loadingPanel->IsActiveSelf() || !transition->IsOpen()) return;
    loadingPanel->SetActive(true);
    ClaimWinnerPrize();
}

void TournamentPrizeWinUiManager::ClaimWinnerPrize() {
    // The wallet outlives the page: an answer that comes after the page has gone still pays.
    Claim(
        placing->claimForm, record.tournamentId,
        [record = record, rank = placing->rank] { Award(record, rank); },
        [popUp = Ref(this)](const Task<std::string>& claim) {
            // The page closes on a refusal or a failure as well; only the grant above pays.
            if (popUp) {
                popUp->loadingPanel->SetActive(false);
                popUp->transition->CloseAndHide();
            }
            if (!claim.Succeeded()) LogWarning("the prize was not collected: {}", claim.Error());
        });
}

}  // namespace game
