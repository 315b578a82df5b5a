/*
 * Sells cards to the user around a rematch and keeps both devices informed while a purchase runs.
 * A click goes through StartPurchase, which admits one purchase at a time, then Buy, and the store
 * answers through PurchaseSucceeded or PurchaseFailed. Both end in EndPurchase, which lowers
 * isPlayerPurchase last, since Rematch holds the reload until then. In the other direction,
 * notices from the peer, or a simulated choice by the computer, end up in the news line and in the
 * pulsing of the buy buttons.
 */
#include "game/match/show/duel/rematch_deals.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/transition.h"
#include "game/match/play/core/match_scene.h"
#include "game/match/play/duel/deal_rules.h"
#include "game/match/play/duel/duel_protocol.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/duel/result_offers.h"
#include "game/match/show/hud/match_up.h"
#include "game/player/data/card_squads.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/player/store/purchaser.h"
#include "game/records/data/game_data.h"
#include "game/records/online/dice.h"

namespace game {
namespace {

// Positions in offered and tiles, which both follow DEAL_GRADES; a change of order there must be
// made here too.
constexpr size_t EPIC_TILE = 1;
constexpr size_t LEGEND_TILE = 2;
constexpr float SQUAD_DELAY = 2;
constexpr float FAILURE_DELAY = 0.15f;
constexpr float NOTICE_DELAY = 1;
constexpr float PULSE = 0.05f;
constexpr size_t LONGEST_CARD_NAME = 28;
constexpr int QUICK_DEAL_FLIP_PERCENT = 30;

// Any grade past the last sells as the legendary deal.
const char* ProductOf(CardLevel grade) {
    return ProductIds::IAP_CARDDEALS[std::min(static_cast<size_t>(grade),
                                              ProductIds::IAP_CARDDEALS.size() - 1)];
}

std::string Highlighted(const std::string& name) {
    return "<Color=Yellow>" + ToUpper(name) + "</Color>";
}

/// A peer's text goes into a line that reads colour tags.
std::string WithoutMarkup(const std::string& name) {
    // The cut to 28 characters comes first, so stripping can only shorten the result: "<b>Ace"
    // becomes "bAce". Removing single bytes does not break UTF-8, as the stripped characters are
    // all ASCII.
    std::string plain(FirstCharacters(name, LONGEST_CARD_NAME));
    std::erase_if(plain, [](char c) { return Contains("<>[]\n", {&c, 1}); });
    return plain;
}

void Grant(PlayerCard* card) {
    UserDeckManager& deck = *UserDeckManager::Instance;
    card->captain = "No";
    PutIntoEleven(deck.MyStartingXi, deck.AddPlayerCardToDeck(card, 1));
    // The new card may have pushed the captain out of the eleven. Then the first card takes over,
    // and the old captain's mark is cleared before the pointer moves on, or two cards would be
    // marked "Yes".
    if (std::ranges::count(deck.MyStartingXi, deck.userCaptainCard) == 0) {
        deck.userCaptainCard->playerCard->captain = "No";
        deck.userCaptainCard = deck.MyStartingXi.front();
        deck.userCaptainCard->playerCard->captain = "Yes";
    }
    deck.SaveData();
}

}  // namespace

REGISTER_CONTROLLER(RematchDeals);

void RematchDeals::OnBind() {
    for (size_t tile = 0; tile < offered.size(); ++tile) {
        // The index is captured by value, because the loop variable is gone by the time of a
        // click. The layout must supply at least as many tiles as offered has entries.
        tiles[tile]->Find<Button>("buy")->clicked.Add(this, [this, tile] { OnRematchPurchaseClick(tile); });
    }
    OnClick("quickDeal/tile/buy", &RematchDeals::OnInAppDealPurchaseClick);
    OnClick("quickDeal/close", &RematchDeals::CloseDealsPage);
    // These events belong to the Purchaser and also report purchases begun elsewhere, such as in
    // ResultOffers, so the handlers compare the product id before acting.
    Purchaser::OnInappPurchaseCompleteEvent.Add(this, &RematchDeals::PurchaseSucceeded);
    Purchaser::OnInappPurchaseFailedEvent.Add(this, &RematchDeals::PurchaseFailed);
    services::TheRelay().eventReceived.Add(this, &RematchDeals::OnEvent);
}

void RematchDeals::OnShowRematchDeals() {
    for (size_t tile = 0; tile < offered.size(); ++tile) {
        const PlayerCard* card = offered[tile] =
            DrawUserDeal(DEAL_GRADES[tile], UserDeckManager::Instance->MyStartingXi);
        // A grade without a card hides its tile. The pop-up is opened from inside the loop after
        // this check, so three empty draws leave it as it was.
        tiles[tile]->SetActive(card != nullptr);
        if (!card) continue;
        obj_RematchPopUp->SetActive(true);
        ShowPlayerCard(*tiles[tile], PlayerFromCard(*card, card->cur_level, 1, USER_TEAM_ID));
        tiles[tile]->Find<Text>("role")->Set(RoleOf(*card) == PlayerCardType::Bowler ? "BOWLER" : "BATSMAN");
        ShowPrices(*tiles[tile], ProductOf(DEAL_GRADES[tile]));
    }
    Pulse(0);
}

void RematchDeals::Pulse(size_t firstTile) {
    for (size_t tile = 0; tile < tiles.size(); ++tile) {
        // With three tiles, a firstTile of 1 pulses tiles 1 and 2, 0 pulses all, and 3 stops them
        // all.
        tiles[tile]->Find<Widget>("buy")->motion.pulse = tile >= firstTile ? PULSE : 0;
    }
}

void RematchDeals::OnRematchPurchaseClick(size_t tile) {
    const std::string grade = game::NameOf(DEAL_GRADES[tile]);
    const std::string notice = offered[tile]->jerseyname + "/true/" + grade;
    // Leaves before the notice goes out when a purchase is already running, so a second tap tells
    // the opponent nothing. The notice precedes Buy, because Buy can fail at once and the closing
    // "PLAYER/false" must come after it.
    if (!StartPurchase(offered[tile], ProductOf(DEAL_GRADES[tile]))) return;
    Send(DuelEvent::rematchDealDataCode, notice);
    MyPluginManager::instance->SendEventData(E_EVENT_NAME::Rematch_Offer_Click, {notice, "Grade:" + grade});
    Buy();
}

void RematchDeals::Buy() {
    // A store that cannot sell the product says nothing at all, and both devices would wait for it.
    const services::Product* product = Purchaser::Instance->ProductWithId(_inappID);
    // Taking the failure path lowers isPlayerPurchase and releases the opponent after 0.15 + 1 =
    // 1.15 seconds.
    if (!product || !product->isAvailable) return PurchaseFailed(_inappID);
    MyPluginManager::instance->PurchaseInAppItem(_inappID);
}

bool RematchDeals::StartPurchase(PlayerCard* card, const char* product) {
    // Raises the flag and tests its former value in one step. The flag is shared by the tiles and
    // the quick deal, so neither can overwrite the card or product of the other's purchase.
    if (std::exchange(isPlayerPurchase, true)) return false;
    buying = card;
    _inappID = product;
    return true;
}

void RematchDeals::ShowCardsDealsPage() {
    const UserState::Eleven& eleven = UserDeckManager::Instance->MyStartingXi;
    teamStrength = TeamStrengthOf(eleven);
    const std::optional<CardLevel> grade = QuickDealGrade(
        teamStrength, UserDeckManager::Instance->storeCardData.resultCardDealsTeamStrengthRange);
    // Assigned even when there is nothing to offer, so a card from an earlier call cannot be
    // bought by mistake.
    quickDeal = grade ? DrawQuickDeal(*grade, eleven, Chance(QUICK_DEAL_FLIP_PERCENT)) : nullptr;
    if (!quickDeal) return;
    Node& tile = *obj_QuickDeals->Find("tile");
    ShowPlayerCard(tile, PlayerFromCard(*quickDeal, quickDeal->cur_level, 1, USER_TEAM_ID));
    tile.Find<Text>("role")->Set(RoleOf(*quickDeal) == PlayerCardType::Bowler ? "BOWLER" : "BATSMAN");
    ShowPrices(tile, ProductOf(quickDeal->card_grade));
    obj_QuickDeals->SetActive(true);
}

void RematchDeals::OnInAppDealPurchaseClick() {
    // The null test stands first; otherwise StartPurchase would raise the flag with no card to
    // buy.
    if (quickDeal && StartPurchase(quickDeal, ProductOf(quickDeal->card_grade))) Buy();
}

void RematchDeals::CloseDealsPage() {
    obj_QuickDeals->Require<Transition>()->CloseAndHide();
}

void RematchDeals::PurchaseSucceeded(const std::string& sku) {
    if (sku != _inappID || !buying) return;
    // Emptying buying here makes a repeated completion event fail the check above, so the card is
    // granted once.
    PlayerCard* card = std::exchange(buying, nullptr);
    Grant(card);
    isPlayerPurchased = true;
    // Lasts into the rematch, because isPlayerPurchased makes IsComputerUnanswered false and
    // Rematch then does not replace it.
    GameData::aI_DIFFICULTY = AI_DIFFICULTY::AI_Competitive_Lose;
    MyPluginManager::instance->SendEventData(
        E_EVENT_NAME::Rematch_Offer_Success,
        {card->name, fmt::format("Grade:{}", game::NameOf(card->card_grade))});
    Close();
    if (card == quickDeal && obj_QuickDeals->IsActiveSelf()) CloseDealsPage();
    StartRoutine(EndPurchase(true));
}

void RematchDeals::PurchaseFailed(const std::string& sku) {
    if (sku == _inappID) StartRoutine(EndPurchase(false));
}

Routine RematchDeals::EndPurchase(bool bought) {
    _inappID.clear();
    buying = nullptr;
    co_await Seconds(bought ? SQUAD_DELAY : FAILURE_DELAY);
    // The squad goes out one second ahead of the release notice, since the peer may load the match
    // as soon as he reads "false". A successful purchase thus holds the rematch for 2 + 1 = 3
    // seconds after the store's answer.
    if (bought) Send(DuelEvent::rematchNewSquadData, PublicSquadText());
    co_await Seconds(NOTICE_DELAY);
    Send(DuelEvent::rematchDealDataCode, "PLAYER/false");
    isPlayerPurchase = false;
}

void RematchDeals::OnEvent(const services::RelayEvent& event) {
    if (!IsActive() || !event.content.text) return;
    if (Is(event, DuelEvent::rematchDealDataCode)) OnDealNotice(*event.content.text);
    // A franchise eleven is not changed by a card; the squad is checked when the next match reads it.
    if (Is(event, DuelEvent::rematchNewSquadData) && !IsLeagueMode()) {
        Preferences::SetString(GameData::MP_OPPO_SQUAD, *event.content.text);
    }
}

void RematchDeals::OnDealNotice(const std::string& notice) {
    const std::vector<std::string> fields = Split(notice, "/");
    // "Ace/true/" plus a grade starts a purchase and leads to Suggest, and "Ace/true" gives the
    // plain line below. Text without a second field counts as no purchase, so a malformed notice
    // does not hold the rematch.
    isOppoPurchase = fields.size() > 1 && fields[1] == "true";
    if (!isOppoPurchase) return;

    const std::string name = WithoutMarkup(fields[0]);
    if (fields.size() > 2) return Suggest(name, fields[2] == game::NameOf(CardLevel::Legendary));
    rematchDealOpponentDescription->Set("Your Opponent is likely to purchase " + name + " card");
}

void RematchDeals::Suggest(const std::string& opponentsCard, bool isLegendary) {
    // Against a legendary card only the user's own legendary is advised; otherwise the epic is
    // named as well, if there is one. Without a legendary on offer there is no advice at all, and
    // Pulse gets tiles.size() to still every button.
    const PlayerCard* epic = isLegendary ? nullptr : offered[EPIC_TILE];
    const PlayerCard* legend = offered[LEGEND_TILE];
    std::string news = fmt::format("YOUR OPPONENT IS TRYING TO PURCHASE {} CARD TO DEFEAT YOU",
                                   legend ? Highlighted(opponentsCard) : opponentsCard);
    if (legend) {
        news +=
            fmt::format("\nBUYING {}{} CAN BE A GOOD STRATEGY.",
                        epic ? Highlighted(epic->jerseyname) + " OR " : "", Highlighted(legend->jerseyname));
    }
    rematchDealOpponentDescription->Set(news);
    Pulse(!legend ? tiles.size() : epic ? EPIC_TILE : LEGEND_TILE);
}

void RematchDeals::ShowAIIsSelectingCard() {
    if (IsAgainstHuman() || !MayComputerDeal(*UserDeckManager::Instance) || !Chance(60)) return;
    const PlayerCard* card = DrawComputerDeal(CurrentShow().bowlingController->BowlingTeam().players);
    if (!card) return;
    Suggest(card->jerseyname, card->card_grade == CardLevel::Legendary);
    // A second draw decides whether the computer really buys: with both at 60 percent, 0.6 * 0.6 =
    // 36 percent of the eligible countdowns that find a card end in a purchase. In the rest the
    // news is a bluff.
    if (!Chance(60)) return;
    isAIPurchased = true;
    GameData::_AIPurchasedCards.push_back(fmt::format("{}/{}", card->jerseyname, card->cur_level));
}

}  // namespace game
