// A new player's first minutes: a kit bag, a name, a squad, and straight into a match.
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widgets.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/records/data/game_data.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_rules.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {
namespace {

using namespace menu;

constexpr int RARE_PLAYERS = 2;
constexpr int COMMON_PLAYERS = CardBankManager::FIRST_SQUAD_SIZE - RARE_PLAYERS;

/// The starter equipment comes with just the copies that unlock it.
KitBagOpeningResult FirstKitBag() {
    using enum KitBagSlotItemType;
    const CardBankManager& bank = Bank();
    const FtueRewardsData reward = Deck().storeCardData.ftueKitBagReward;
    const auto starter = [](CardType type, const game::Card& card, const UnlockCardConfig& config) {
        return KitBagSlotResult{Card, type, CardLevel::Common, card.id, config.CardsNeededAt(card.cur_level)};
    };
    return {"PK01",
            {
                {.itemType = Coins, .itemQuantity = reward.coins},
                {.itemType = Cash, .itemQuantity = reward.cash},
                {BunchOfCards, CardType::PlayerCard, CardLevel::Rare, "", RARE_PLAYERS},
                {BunchOfCards, CardType::PlayerCard, CardLevel::Common, "", COMMON_PLAYERS},
                starter(CardType::BatCard, bank.initialBatCard, bank.batUpgradeConfig),
                starter(CardType::HelmetCard, bank.initialHelmetCard, bank.helmetUpgradeConfig),
                starter(CardType::JerseyCard, bank.initialJerseyCard, bank.jerseyUpgradeConfig),
            }};
}

}  // namespace

void UiManager::FtueSetUp() {
    Report(E_EVENT_NAME::FTUE_GameEntry);
    ShowResultsOfKitBagOpening(FirstKitBag(), /*isFtue=*/true);
}

void UiManager::EndOfFtueKitOpening() {
    OpenMainScreen();
    // The panel submits a name of its own as it opens, and so is usually gone again at once.
    pages->ftue_playerProfilePanel->SetActive(true);
    if (FacebookController::isFBLoggedIn()) {
        pages->ftue_playerProfilePanel->Find<InputField>("name")->SetValue(
            FacebookController::Instance->myFbNickName);
    }
}

void UiManager::Ftue_ProfilePlayerComplete() {
    Report(E_EVENT_NAME::FTUE_EnterDetailsCompleted);
    pages->ftue_playerProfilePanel->SetActive(false);

    UserDeckManager& deck = Deck();
    deck.GrantFirstSquad(Bank(), TeamCodeForFlag(deck.FlagId));
    deck.DataUpdatesForUi();

    // The key promises a save, so the two are written together.
    Preferences::SetInt(GameData::PLAYER_PRESENT, 1);
    deck.SaveData();
    deck.StartingElevenEditingStart();
    userProfilePicManager->SetUpPicture();
    pages->ftue_playerListPanel->SetActive(true);
}

void UiManager::FtuePlayerListCompleted() {
    Deck().StartingElevenEditingComplete();
    SetSelectedObjectsForUICharacter();
    std::vector<HelmetCard>& helmets = Bank().myHelmetCardPack.helmetCards;
    if (!helmets.empty()) helmets.erase(helmets.begin());
    Ftue1_ShowCardsPanel();
}

void UiManager::Ftue1_ShowCardsPanel() {
    Report(E_EVENT_NAME::FTUE_ConnectionStart);
    PlayEnterInRoom(0, true);
    // If the room turned the player away, the pages that can help lie under the list.
    pages->ftue_playerListPanel->SetActive(Scenes::IsLoading());
}

void UiManager::FTUE2_FirstKitbagOpeningOver() {
    Report(E_EVENT_NAME::FTUE_KitBagRewardCollected);
    isInFtueFlow = false;
    OpenMainScreen();
    CheckLeagueNews();
    Deck().startWithFtue2 = false;
}

}  // namespace game
