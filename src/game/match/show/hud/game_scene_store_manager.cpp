/*
 * Sells the striker one item at a time for coins while match time stands still. OpenKitsPanel
 * chooses the shop or the career display by the stored format. In the shop, UnlockItem checks the
 * balance and asks, then OnUnlockYesClicked charges, applies the item and closes; curItemId
 * carries the choice between the two. Opening sets the time scale to 0, so a way out of the kits
 * panel has to restore it, as CloseKitsPanel does.
 */
#include "game/match/show/hud/game_scene_store_manager.h"

#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr const char* PREFS_BATKIT_ID = "PREFS_BATKIT_ID";
constexpr const char* PREFS_MYCAREER_BATKIT = "PREFS_MYCAREER_BATKIT";
constexpr float FULL_CONFIDENCE = 100;

int StoredFormat() {
    return Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH);
}

}  // namespace

REGISTER_CONTROLLER(GameSceneStoreManager);

void GameSceneStoreManager::OnBind() {
    OnClick("kitButton", &GameSceneStoreManager::OnBatsmanAccessoriesClicked);
    OnClick("kits/close", &GameSceneStoreManager::CloseKitsPanel);
    OnClick("careerKits/close", &GameSceneStoreManager::CloseKitsPanel);
    OnClick("purchase/yes", &GameSceneStoreManager::OnUnlockYesClicked);
    OnClick("purchase/no", [this] { PanelPurchase->SetActive(false); });
    OnClick("notEnough/close", [this] { PanelNotEnough->SetActive(false); });
    OnClick("notEnough/buy", &GameSceneStoreManager::OpenCoinsPanel);
    OnClick("coins/close", &GameSceneStoreManager::CloseCoinsPanel);
    OnClick("energyDrink/close", &GameSceneStoreManager::CloseEnergyDrinkPanel);
    for (int item = ITEM_CAP; item <= ITEM_DRINK; ++item) {
        // Names stand in the order of the ITEM_ constants, which start at 1: item 4 takes
        // BUTTONS[3], "bat1". The handler captures item by value, so it keeps its own number after
        // the loop moves on.
        static constexpr const char* BUTTONS[] = {"cap", "hat", "helmet", "bat1", "bat2", "bat3", "drink"};
        OnClick(std::string("kits/") + BUTTONS[item - 1], [this, item] { UnlockItem(item); });
    }
}

void GameSceneStoreManager::OnStart() {
    // Clears the stored bat kit id at the start. The bat picture set next leaves drinkPicture
    // false, so the kit button can open the shop.
    Preferences::SetInt(PREFS_BATKIT_ID, 0);
    SetKitsButtonImage(ITEM_BAT1);
    EnableBatKitButton(false);
}

void GameSceneStoreManager::EnableBatKitButton(bool enable) {
    const MatchFacts& match = scene.facts;
    buttonKit->SetActive(enable && !match.IsAITeamBatting() && !match.IsMultiplayerMode() &&
                         StoredFormat() != GameData::MY_CAREER_MATCH);
    CheckTaskButtonVisibility();
}

void GameSceneStoreManager::CheckTaskButtonVisibility() {
    buttonTask->SetActive(StoredFormat() == GameData::MY_CAREER_MATCH);
}

void GameSceneStoreManager::SetKitsButtonImage(int itemId) {
    // More than a picture: while this is true, OnBatsmanAccessoriesClicked ignores the kit button.
    drinkPicture = itemId == ITEM_DRINK;
}

void GameSceneStoreManager::OnBatsmanAccessoriesClicked() {
    if (!drinkPicture) OpenKitsPanel();
}

void GameSceneStoreManager::OpenKitsPanel() {
    MiscManager::PlayButtonClickSound();
    if (StoredFormat() == GameData::MY_CAREER_MATCH) {
        PanelKitsForCareer->SetActive(true);
        LockInValidItemsForCareerMode();
    } else {
        RefreshBalance();
        PanelTopBar->SetActive(true);
        PanelKits->SetActive(true);
        LockInvalidItems();
        txtSelectTimer->SetActive(StoredFormat() == GameData::MULTIPLAYER_SCORE);
        if (StoredFormat() == GameData::MULTIPLAYER_SCORE) {
            // Set afresh for each opening, since the last countdown may have stopped at any value.
            timeLeft = COUNT_DOWN_TIME;
            StartRoutine(CountDown());
        }
    }
    Time::SetScale(0);
}

/// In real seconds: the match stands still meanwhile.
Routine GameSceneStoreManager::CountDown() {
    while (true) {
        co_await RealSeconds(1);
        // From 5 the text runs 4, 3, 2, 1, 0, and the panel closes as 0 is reached, five real
        // seconds after opening.
        --timeLeft;
        txtSelectTimer->Set(fmt::format("TIME LEFT: {}", timeLeft));
        if (timeLeft <= 0) co_return CloseKitsPanel();
    }
}

void GameSceneStoreManager::CloseKitsPanel() {
    MiscManager::PlayButtonClickSound();
    // Ends a countdown still running, which would otherwise go on to close a panel opened again
    // later.
    StopAllRoutines();
    PanelKitsForCareer->SetActive(false);
    PanelKits->SetActive(false);
    PanelTopBar->SetActive(false);
    PanelPurchase->SetActive(false);
    CloseEnergyDrinkPanel();
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

void GameSceneStoreManager::CloseEnergyDrinkPanel() {
    PanelEnergyDrink->SetActive(false);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

bool GameSceneStoreManager::IsPanelKitsActive() const {
    return PanelKits->IsActive() || PanelKitsForCareer->IsActive();
}

bool GameSceneStoreManager::IsEnergyDrinkPanelActive() const {
    return PanelEnergyDrink->IsActive();
}

void GameSceneStoreManager::LockInvalidItems() {
    // The drink can be bought only while the striker's confidence is below full; at exactly 100 it
    // is disabled.
    buttonDrink->interactable = scene.battingController->GetCurBatsmanConfidence() < FULL_CONFIDENCE;
}

void GameSceneStoreManager::LockInValidItemsForCareerMode() {
    const std::vector<Ref<Node>> kits = PanelKitsForCareer->Find("list")->Children();
    for (size_t i = 0; i < kits.size(); ++i) {
        for (const char* marker : {"locked", "owned", "inUse"}) kits[i]->Find(marker)->SetActive(false);
        // The first two kits start as owned and the rest as locked. The one in use is marked
        // afterwards and replaces either state.
        kits[i]->Find(i <= 1 ? "owned" : "locked")->SetActive(true);
    }
    // Only the last two digits count, and kits are numbered from 1: a stored 203 gives 3 and marks
    // index 2. A remainder of 0 falls back to the first kit, and a number past the list leaves
    // none marked.
    const int k = Preferences::GetInt(PREFS_MYCAREER_BATKIT, 0) % 100;
    const size_t inUse = k < 1 ? 0 : static_cast<size_t>(k - 1);
    if (inUse >= kits.size()) return;
    kits[inUse]->Find("locked")->SetActive(false);
    kits[inUse]->Find("owned")->SetActive(false);
    kits[inUse]->Find("inUse")->SetActive(true);
}

void GameSceneStoreManager::UnlockItem(int itemId) {
    if (itemId < ITEM_CAP || itemId > ITEM_DRINK) return;
    const int price = ITEMS_COST[itemId - 1];
    // A balance equal to the price is enough: 500 coins buy the hat, 499 bring up the message.
    // Nothing is charged here.
    if (PreferenceUtility::GetCurrentCoins() < price) {
        PanelNotEnough->SetActive(true);
        PanelTopBar->SetActive(true);
        return;
    }
    curItemId = itemId;
    txtPurchaseMsg->Set(
        fmt::format("WOULD YOU LIKE TO USE THE SELECTED ITEM FOR {} COINS TO THE STRIKER BATSMAN?", price));
    PanelPurchase->SetActive(true);
}

/// Charged once for each purchase; the striker shows what was bought.
void GameSceneStoreManager::OnUnlockYesClicked() {
    // The open question acts as the guard. It is hidden right after the charge, so a second press
    // on yes returns here without taking coins again.
    if (!PanelPurchase->IsActive()) return;
    PreferenceUtility::DeductCoins(ITEMS_COST[curItemId - 1]);
    PanelPurchase->SetActive(false);
    RefreshBalance();
    Apply(curItemId);
    CloseKitsPanel();
}

void GameSceneStoreManager::Apply(int itemId) {
    // Looked up at the time of applying, so the item goes to whoever is on strike now.
    Batsman& striker = *scene.battingController->GetStriker();
    switch (itemId) {
        case ITEM_CAP: return striker.WearCap();
        case ITEM_HAT: striker.WearHat(); return CloseEnergyDrinkPanel();
        case ITEM_HELMET: return striker.WearHelmet();
        case ITEM_BAT1: return striker.SetBatTexture(1);
        case ITEM_BAT2: return striker.SetBatTexture(2);
        case ITEM_BAT3: return striker.SetBatTexture(3);
        // UnlockItem lets through only 1 to 7, so for a chosen item this case is the drink.
        default: return striker.DrinkWater();
    }
}

void GameSceneStoreManager::RefreshBalance() {
    PanelTopBar->Find<Text>("amount")->Set(PreferenceUtility::GetCurrentCoins());
}

// Leaves the time scale alone, as CloseCoinsPanel does, so opening it over the kit shop keeps the
// match stopped.
void GameSceneStoreManager::OpenCoinsPanel() {
    MiscManager::PlayButtonClickSound();
    RefreshBalance();
    PanelTopBar->SetActive(true);
    PanelCoins->SetActive(true);
    PanelNotEnough->SetActive(false);
}

void GameSceneStoreManager::CloseCoinsPanel() {
    MiscManager::PlayButtonClickSound();
    PanelTopBar->SetActive(false);
    PanelCoins->SetActive(false);
}

}  // namespace game
