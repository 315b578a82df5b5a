/*
 * Shows one player card, either as squad details or as a store deal, and carries out what its
 * buttons offer. The set-up methods pass through Show, which clears the buttons, and then switch
 * on those of their own case and store the terms of the deal. The button and video handlers read
 * these terms later, so a set-up must come before any press. Results go back through the callbacks
 * cardsGranted, buyWithMoneyPressed and closedInStore, which the owner has to set before a store
 * deal is used.
 */
#include "game/screens/economy/player_upgrade_pop_up_manager.h"

#include "base/strings.h"
#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/theme.h"
#include "game/records/data/built_in_data.h"
#include "game/records/data/store_packs.h"
#include "game/screens/setup/starting_xi_ui_manager.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {

using namespace menu;

namespace {

using Skill = float PlayerCurrentSkill::*;
using Skills = PlayerCurrentSkill;

/// In the order of the bars.
constexpr Skill BATTING[] = {&Skills::bt_perf_fast, &Skills::bt_perf_med, &Skills::bt_perf_slow,
                             &Skills::bt_perf_spin, &Skills::bt_perf_swing};
// ShowSkills walks both tables with one index, so they must keep the same length and the same
// order of bars.
constexpr Skill BOWLING[] = {&Skills::bow_tech_fast, &Skills::bow_tech_med, &Skills::bow_tech_slow,
                             &Skills::bow_tech_spin, &Skills::bow_tech_swing};

/// By store tile.
constexpr std::array<std::string_view, 2> VIDEO_PLACEMENTS{PlacementKeys::ADS_KEY_WATCH_VIDEO_UNLOCK_CARD1,
                                                           PlacementKeys::ADS_KEY_WATCH_VIDEO_UNLOCK_CARD2};

constexpr float BANNER_HOLD = 1.1f;
// Also the wait before the banner is hidden, so that it has finished shrinking by then.
constexpr float BANNER_EXIT = 0.2f;

}  // namespace

REGISTER_CONTROLLER(PlayerUpgradePopUpManager);

void PlayerUpgradePopUpManager::OnBind() {
    OnClick("upgrade", &PlayerUpgradePopUpManager::UpgradeClicked);
    OnClick("makeCaptain", &PlayerUpgradePopUpManager::MakePlayerCaptain);
    OnClick("buyWithCash", &PlayerUpgradePopUpManager::BuyNowCashPressed);
    OnClick("buyWithMoney", &PlayerUpgradePopUpManager::BuyPlayerWithRealMoneyPressed);
    OnClick("watchVideo", &PlayerUpgradePopUpManager::BuyNowWatchVideoPressed);
    // The transition is optional. Without one there is no close button, title or halo, but the
    // store deals end in ClosePopUp, which needs it.
    transition = node->Get<Transition>();
    if (transition) OnClick("close", &PlayerUpgradePopUpManager::ClosePopUp);
}

void PlayerUpgradePopUpManager::OnEnable() {
    MyPluginManager::OnRewardedAdsCompleteEvent.Add(this, &PlayerUpgradePopUpManager::OnWatchVideoSuccess);
}

void PlayerUpgradePopUpManager::OnDisable() {
    MyPluginManager::OnRewardedAdsCompleteEvent.Remove(this);
    // Forgetting the card makes the next showing a fresh one, so a level gained in the meantime is
    // not celebrated on reopening. The banner is hidden here because the celebration may have been
    // cut short.
    myUserPlayerCard = nullptr;
    levelUpBanner->SetActive(false);
}

void PlayerUpgradePopUpManager::Show(const PlayerCard& card, const std::string& title, bool isStore) {
    isInStore = isStore;
    // Cancels an earlier video deal: OnWatchVideoSuccess does nothing while this is null.
    myPlayerCard = nullptr;
    SetActive(true);
    if (transition) {
        transition->SetOpen(true);
        node->Find<Text>("title")->Set(title);
        node->Find<Image>("halo")->SetSurfaceColor(ThemeColor(GradeStyle(card.card_grade)).WithAlpha(0.4f));
    }

    Restyle(gradeTag, GradeStyle(card.card_grade));
    cardGradeText->Set(ToUpper(game::NameOf(card.card_grade)));
    battingSkill->Set(ToUpper(card.battingstyle) + " HAND");
    // A bowling type of "na" leaves the line blank; "right" and "fast" would read "RIGHT ARM
    // FAST".
    bowlingSkill->Set(card.bowlingtype == "na" ? ""
                                               : ToUpper(card.bowlingstyle + " ARM " + card.bowlingtype));
    // Each showing starts with the actions off, so a button left from the last deal cannot act on
    // this card.
    for (const Ref<Button>& action :
         {Ref<Button>(upgradeButton), {buyNowCashBtn}, {buyNowRealMoneyBtn}, {buyWatchVideoBtn}})
        action->SetActive(false);
    buyNowRealText_OLD->SetActive(false);
    makeCaptainBtn->SetActive(false);
    isCaptainObj->SetActive(false);
}

void PlayerUpgradePopUpManager::ShowSkills(const PlayerCard& card, int level, bool hasNextLevel, bool grows) {
    const Skills current = SkillsAtLevel(card, level);
    // On the last level zeros stand in for the next one, so no level past the top is looked up.
    const Skills next = hasNextLevel ? SkillsAtLevel(card, level + 1) : Skills{};
    const Skills top = SkillsAtLevel(card, MAX_CARD_LEVEL);
    const auto show = [&](SkillBar& bar, Skill skill) {
        bar.Show(current.*skill, next.*skill, top.*skill, grows);
    };
    for (size_t i = 0; i < std::size(BATTING); ++i) {
        show(*battingBars[i], BATTING[i]);
        show(*bowlingBars[i], BOWLING[i]);
    }
}

void PlayerUpgradePopUpManager::ShowOwned(UserPlayerCard* card, const std::string& title, bool isStore) {
    const int level = card->properties.currentLevel;
    // Must be worked out before the lines below overwrite the card and level. The same card shown
    // at level 3 and now at 4 counts as upgraded; another card at a higher level does not.
    const bool wasUpgraded = card == myUserPlayerCard && level > shownLevel;
    Show(*card->playerCard, title, isStore);
    myUserPlayerCard = card;
    shownLevel = level;
    ShowSkills(*card->playerCard, level, level < MAX_CARD_LEVEL, wasUpgraded);
    if (!wasUpgraded) return;
    // Stops a celebration that is still running, which would otherwise hide the banner of the new
    // one too early.
    celebration.Stop();
    celebration = StartRoutine(CelebrateUpgrade());
}

void PlayerUpgradePopUpManager::SetUpPanel(UserPlayerCard* card) {
    // Has to come first, as it sets shownLevel for the cost and myUserPlayerCard for the
    // captaincy.
    ShowOwned(card, "PLAYER DETAILS", false);
    myPlayerCardUi->SetUpCard(card, false);

    const CardProgress progress = ProgressOf(*card);
    upgradeButton->SetActive(!progress.IsMaxed());
    // Short of copies the button stays visible but dead; on a card of the highest level it is not
    // shown at all.
    upgradeButton->interactable = progress.IsReady();
    upgradeCostText->Set(Bank().playerUpgradeConfig.CoinsNeededAt(shownLevel));
    ShowCaptaincy();
}

void PlayerUpgradePopUpManager::SetUpPanel(PlayerCard* card) {
    Show(*card, "PLAYER DETAILS", false);
    myPlayerCardUi->SetUpCard(card, false);
    // A card that the user does not own has no level, so its grade's base level is shown, with no
    // next level.
    ShowSkills(*card, BaseLevelOf(card->card_grade), false, false);
}

void PlayerUpgradePopUpManager::ShowCaptaincy() {
    // A negative position means that he is not in the eleven. Then neither the button nor the
    // captain's mark is shown, even if he is the stored captain.
    const bool isInEleven = Deck().PlayerPosInStartingEleven(myUserPlayerCard->playerCard->id) >= 0;
    const bool isCaptain = myUserPlayerCard == Deck().tempCaptainCard;
    makeCaptainBtn->SetActive(isInEleven && !isCaptain);
    isCaptainObj->SetActive(isInEleven && isCaptain);
}

Routine PlayerUpgradePopUpManager::CelebrateUpgrade() {
    MenuAudioManager::Instance->PlayUpgradeReadySound();
    burst->Play(ThemeColor("lime"));
    Punch(myPlayerCardUi->node, 1.18f);
    Punch(myPlayerCardUi->node->Find("level")->Parent(), 2.2f);
    levelUpBanner->SetActive(true);
    Punch(levelUpBanner, 0);
    co_await Seconds(BANNER_HOLD);
    TweenScale(levelUpBanner, Vec3(0), {.time = BANNER_EXIT, .ease = Ease::InBack});
    co_await Seconds(BANNER_EXIT);
    levelUpBanner->SetActive(false);
}

void PlayerUpgradePopUpManager::UpgradeClicked() {
    // An owner that sets onUpgrade takes over the press; otherwise UiManager upgrades the card.
    onUpgrade ? onUpgrade() : UiManager::Find()->UpgradeCard(myUserPlayerCard, false, true);
}

void PlayerUpgradePopUpManager::MakePlayerCaptain() {
    Click();
    const Ref<UiManager> uiManager = UiManager::Find();
    uiManager->MakePlayerCaptain(myUserPlayerCard);
    // Follows the change of captain, because it compares the card with the deck's captain; the
    // eleven's list is refilled for the same reason.
    ShowCaptaincy();
    uiManager->pages->startingXiUiManager->FillUpList();
}

void PlayerUpgradePopUpManager::ClosePopUp() {
    Click();
    transition->CloseAndHide();
    // Tells UiManager which page the player is back on, before the store's owner hears of the
    // closing.
    UiManager::Find()->currentUserLocation = isInStore ? UILoc::store : UILoc::playerCards;
    if (isInStore) closedInStore();
}

void PlayerUpgradePopUpManager::SetUpCashDeal(UserPlayerCard* card, int cash, int copies, int tile) {
    // Keeps the user's own card in myUserPlayerCard, which the cash purchase adds the copies to.
    ShowOwned(card, fmt::format("ADD x{} CARDS", copies), true);
    myPlayerCardUi->SetUpStoreCardOld(card);
    storeTile = tile;
    cashAmtBuy = cash;
    cashForCardCount = copies;
    buyNowCashBtn->SetActive(true);
    buyNowCashBtn->SetLabel(std::to_string(cash));
}

void PlayerUpgradePopUpManager::ShowOnSale(PlayerCard* card, const std::string& title, int tile) {
    Show(*card, title, true);
    myPlayerCardUi->SetUpStoreCardNew(card);
    ShowSkills(*card, BaseLevelOf(card->card_grade), false, false);
    storeTile = tile;
}

void PlayerUpgradePopUpManager::SetUpStoreDetails(PlayerCard* card) {
    // No deal goes with this view. The tile of -1 keeps the video handlers, which accept 0 and 1,
    // from acting.
    ShowOnSale(card, "CARD DETAILS", -1);
}

void PlayerUpgradePopUpManager::SetUpMoneyDeal(PlayerCard* card, const std::string& price,
                                               const std::string& oldPrice, int tile) {
    ShowOnSale(card, "BUY x1 CARD", tile);
    buyNowRealMoneyBtn->SetActive(true);
    buyNowRealMoneyBtn->SetLabel(price);
    buyNowRealText_OLD->SetActive(true);
    buyNowRealText_OLD->Set(oldPrice);
}

void PlayerUpgradePopUpManager::SetUpPanelWatchVideo(PlayerCard* card, int videosWatched, int videosNeeded,
                                                     int tile) {
    ShowOnSale(card, "BUY x1 CARD", tile);
    // Set after ShowOnSale, since Show clears it; the needed count must likewise be in place
    // before the label is written.
    myPlayerCard = card;
    cardVideosToUnlock = videosNeeded;
    buyWatchVideoBtn->SetActive(true);
    UpdateWatchVideoUICount(videosWatched);
}

void PlayerUpgradePopUpManager::UpdateWatchVideoUICount(int videosWatched) {
    buyWatchVideoBtn->SetLabel(fmt::format("{}/{}", videosWatched, cardVideosToUnlock));
    // CardProgress is borrowed for its fraction: 2 videos of 5 are treated like 2 cards held of 5
    // needed.
    pbVideosWatched->SetValue(CardProgress(videosWatched, cardVideosToUnlock).Fill());
}

void PlayerUpgradePopUpManager::BuyNowCashPressed() {
    UserDeckManager& deck = Deck();
    // The cards and the next price go into the save that takes the cash.
    const bool paid = deck.ReduceGems(cashAmtBuy, [&] {
        const int lastStep = static_cast<int>(BuiltIn::CardPrices().allCashCardData.size()) - 1;
        int& step = deck.currentCashCardIndex.at(storeTile);
        // Moves the tile on to its next price and stays at the last: with 4 entries, step 3
        // remains 3.
        step = std::min(step + 1, lastStep);
        deck.AddPlayerCardToDeck(myUserPlayerCard->playerCard, cashForCardCount);
    });
    if (!paid) {
        // The cash did not suffice, so nothing was granted. This pop-up closes before the one
        // about cash opens.
        ClosePopUp();
        UiManager::Find()->OpenNotEnoughCash(false);
        return;
    }
    // The owner hears of the new cards first, and of the closing through closedInStore after that.
    cardsGranted();
    ClosePopUp();
}

void PlayerUpgradePopUpManager::BuyPlayerWithRealMoneyPressed() {
    // Just hands the tile to the owner, who runs the purchase; the pop-up closes without waiting
    // for its outcome.
    buyWithMoneyPressed(storeTile);
    ClosePopUp();
}

void PlayerUpgradePopUpManager::BuyNowWatchVideoPressed() {
    // There are placements for two tiles; any other index would read outside the array.
    if (storeTile == 0 || storeTile == 1)
        Plugins().ShowAdNetworkRewardedVideo(std::string(VIDEO_PLACEMENTS[storeTile]));
}

void PlayerUpgradePopUpManager::OnWatchVideoSuccess(const std::string& adsKey) {
    if (!myPlayerCard || (storeTile != 0 && storeTile != 1) ||
        std::ranges::count(VIDEO_PLACEMENTS, adsKey) == 0)
        return;

    UserDeckManager& deck = Deck();
    // The count lives in the deck, one for each tile, so progress carries over when the pop-up is
    // closed.
    const int watched =
        ++(storeTile == 0 ? deck.iCards1VideoCompletedCount : deck.iCards2VideoCompletedCount);
    LogInfo("Increment Watch Video = {}", watched);
    UpdateWatchVideoUICount(watched);
    if (watched >= cardVideosToUnlock) {
        // Clearing the card as it is granted means that a further video event finds none and
        // cannot grant it twice. With 3 videos needed, the first two just move the bar and the
        // third gets here.
        deck.AddPlayerCardToDeck(std::exchange(myPlayerCard, nullptr), 1);
        buyWatchVideoBtn->SetActive(false);
        cardsGranted();
        ClosePopUp();
    }
    // Saved last, so that the new count and, after the final video, the card itself are both in
    // it.
    deck.SaveData();
}

}  // namespace game
