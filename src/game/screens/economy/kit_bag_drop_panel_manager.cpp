/*
 * Plays the opening of a kit bag as a series of reveals driven by taps. SetUp stores the results
 * and the granted drops, two lists matched by index, and resets the view. Each tap then starts the
 * next reveal, skips the one that is running or, with nothing left, closes the panel. A drop is in
 * hand from PackOpen, which fills inProgress, to FinishDrop, which clears it and moves
 * packOpenedIndex on. A coin reward is the exception to the taps: it stays in hand until the
 * player answers with a button.
 */
#include "game/screens/economy/kit_bag_drop_panel_manager.h"

#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/theme.h"
#include "game/player/economy/economy_reports.h"
#include "game/player/economy/kit_bag_bank.h"
#include "game/player/economy/kit_bag_times.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {

using namespace menu;

namespace {

using Counter = GrantedDrop::Counter;

constexpr int FIRST_BAG_DROPS = 7;

// A reveal: the card flies out face down, turns over, and lands face up in a burst.
constexpr float FLIGHT_TIME = 0.5f;
constexpr float TURN_TIME = 0.3f;
constexpr float ADMIRE_TIME = 0.4f;
constexpr float TAP_HINT_DELAY = 2;

struct CounterTiming {
    float duration;
    /// How long the reveal waits for it.
    float hold;
};

// Coins and cash hold the reveal a little longer than they count (1.2 s against 1 s, 0.4 s against
// 0.3 s), so the count is over before the drop is finished. Copies have no hold: they count while
// the card is being admired, and for a moment after.
CounterTiming TimingOf(Counter counter) {
    switch (counter) {
        case Counter::Coins: return {1, 1.2f};
        case Counter::Cash: return {0.3f, 0.4f};
        default: return {0.7f, 0};
    }
}

// The bag drops in at the centre, and stands aside for the cards.
constexpr Vec3 BAG_DROP_FROM{0, 900, 0};
constexpr Vec3 BAG_CENTRE{0, -50, 0};
constexpr Vec3 BAG_ASIDE{-470, -110, 0};
constexpr float BAG_ASIDE_SCALE = 0.62f;
constexpr float BAG_DROP_TIME = 0.7f;
constexpr float BAG_SQUASH = 0.22f;
constexpr float CARD_ARC_HEIGHT = 170;
constexpr float CARD_TUMBLE = 40;
/// A bar shorter than its own round ends looks broken.
constexpr float SHORTEST_BAR = 0.2f;

}  // namespace

REGISTER_CONTROLLER(KitBagDropPanelManager);

void KitBagDropPanelManager::OnBind() {
    OnClick("screen", &KitBagDropPanelManager::TapTapped);
    OnClick("watchVideo", &KitBagDropPanelManager::WatchVideoForCoinReward);
    OnClick("collectAsVip", &KitBagDropPanelManager::CollectSubscriptionReward);
    OnClick("decline", [this] { CoinRewardAccepted(false); });
    AnswerBackKey("Busy", node);
}

void KitBagDropPanelManager::OnEnable() {
    MyPluginManager::OnRewardedAdsCompleteEvent.Add(this,
                                                    &KitBagDropPanelManager::AddCoinsAfterVideoComplete);
}

void KitBagDropPanelManager::OnDisable() {
    MyPluginManager::OnRewardedAdsCompleteEvent.Remove(this);
    // CountUp silences the sound only when it runs to its end, so closing the panel in the middle
    // of a count has to do it here.
    if (MenuAudioManager::Instance) MenuAudioManager::Instance->StopCardCounter();
}

// Includes the drop being revealed, since the index moves only in FinishDrop: with 5 results and
// index 2, the answer is 3 both before and during the third reveal.
int KitBagDropPanelManager::DropsLeft() const {
    return static_cast<int>(result.kitBagSlotResults.size()) - packOpenedIndex;
}

// The test of inProgress must come first: after the last drop the index equals the size of the
// list, and inProgress is empty by then.
bool KitBagDropPanelManager::IsCoinRewardUp() const {
    return inProgress && result.kitBagSlotResults[packOpenedIndex].itemType == KitBagSlotItemType::CoinReward;
}

// The granted list needs an entry for each result, in the same order, because PackOpen reads it
// with at(), which throws past the end. An empty entry stands for a drop that gave nothing.
void KitBagDropPanelManager::SetUp(const KitBagOpeningResult& kitBagOpeningResult,
                                   std::vector<std::optional<GrantedDrop>> granted, bool isFtue) {
    SetActive(true);
    StopAllRoutines();
    result = kitBagOpeningResult;
    drops = std::move(granted);
    packOpenedIndex = 0;
    isFt = isFtue;
    inProgress.reset();

    mainPop->SetActive(false);
    tapToContinue->SetActive(false);
    ftueObj1->SetActive(isFt);
    ftueObj2->SetActive(isFt);
    packsRemaining->SetActive(!isFt);
    packsRemaining->Find<Text>("label")->Set(DropsLeft());
    rays->color = halo->color = ThemeColor("sky");
    // With 4 drops, tiles 0 to 3 get the question mark and the rest are emptied.
    for (int i = 0; const auto& tile : kitBagSingleDropUiManagers)
        i++ < DropsLeft() ? tile->ShowQuestionMark() : tile->ShowEmpty();

    kitBagImage->SetPicture(ClosedBagPicture(result.kitId));
    StopTweens(bag);
    bag->SetLocalScale(Vec3(1));
    bag->SetLocalPosition(BAG_DROP_FROM);
    TweenMove(bag, BAG_CENTRE, {.time = BAG_DROP_TIME, .ease = Ease::OutBounce});

    reports::Send(E_EVENT_NAME::Kitbag_Opened,
                  {result.kitId, result.kitId == KitBagBank::FREE_KIT ? "true" : "false"});
    Invoke(&KitBagDropPanelManager::ShowTap, TAP_HINT_DELAY);
}

void KitBagDropPanelManager::TapTapped() {
    // True from the start of that drop's reveal, not just once the offer is on screen, so a coin
    // reward cannot be skipped by tapping.
    if (IsCoinRewardUp()) return;
    // A tap within the first 2 s comes before the delayed hint, which would otherwise appear in
    // the middle of the first reveal.
    CancelInvoke(&KitBagDropPanelManager::ShowTap);
    tapToContinue->SetActive(false);
    ftueObj1->SetActive(false);
    ftueObj2->SetActive(false);
    // A count of copies can still be running after its reveal is over. Stopping the routine does
    // not stop its sound, so that is done separately.
    counterRoutine.Stop();
    MenuAudioManager::Instance->StopCardCounter();

    if (inProgress) return SkipReveal();
    DropsLeft() > 0 ? PackOpen() : End();
}

void KitBagDropPanelManager::PackOpen() {
    // Sent only while the player has no matches, and only for indexes 0 to 6, which pick the
    // event.
    if (Deck().TotalMatches <= 0 && packOpenedIndex < FIRST_BAG_DROPS)
        reports::Send(NthEvent(E_EVENT_NAME::FTUE_1stKitBag_Reward1, packOpenedIndex));
    inProgress = drops.at(packOpenedIndex);
    if (!inProgress) return FinishDrop(false);
    // A copy that outlives inProgress: copies are counted for 0.7 s but their reveal finishes
    // after 0.4 s of admiring, so CountUp still reads this once FinishDrop has cleared the other.
    shown = *inProgress;
    popUpAnimationRoutine = StartRoutine(SingleDropOpeningAnimation());
}

void KitBagDropPanelManager::SkipReveal() {
    popUpAnimationRoutine.Stop();
    // Must come before FinishDrop, which brings the bag back after the last drop only if no card
    // is up.
    mainPop->SetActive(false);
    FinishDrop(true);
}

// Closes the drop in hand, whether revealed, skipped, declined or empty. The tile is filled in
// before the index moves on, and drops beyond the last tile are merely counted. After a last
// reveal that ran its course the card stays up and the bag stays aside until the next tap ends the
// opening.
void KitBagDropPanelManager::FinishDrop(bool isKept) {
    if (packOpenedIndex < std::ssize(kitBagSingleDropUiManagers)) {
        KitBagSingleDropUiManager& tile = *kitBagSingleDropUiManagers[packOpenedIndex];
        isKept ? tile.ShowDrop(shown) : tile.ShowEmpty();
    }
    inProgress.reset();
    ++packOpenedIndex;
    packsRemaining->SetActive(DropsLeft() > 0);
    packsRemaining->Find<Text>("label")->Set(DropsLeft());
    if (DropsLeft() == 0 && !mainPop->IsActiveSelf()) ReturnBag();
    ShowTap();
}

void KitBagDropPanelManager::ReturnBag() {
    rays->color = halo->color = ThemeColor("gold");
    StopTweens(bag);
    TweenMove(bag, BAG_CENTRE, {.time = FLIGHT_TIME, .ease = Ease::OutBack});
    TweenScale(bag, Vec3(1), {.time = FLIGHT_TIME, .ease = Ease::OutBack});
}

void KitBagDropPanelManager::End() {
    SetActive(false);
    UiManager::Find()->KitBagOpeningOver(isFt);
}

// Dealing takes 0.8 s and admiring 0.4 s, so a card is done after about 1.2 s; coins add 1.2 s
// more and cash 0.4 s. Copies start counting as soon as the details show, money only after the
// pause.
Routine KitBagDropPanelManager::SingleDropOpeningAnimation() {
    MenuAudioManager::Instance->PlayKitBagOpenSound();
    ShakeBag();
    co_await DealCard();

    rays->color = halo->color = ThemeColor(shown.glow);
    cardPopFx->Play(ThemeColor(shown.glow));
    Punch(card, 1.15f);
    ShowDetails();
    if (!shown.isMoney) counterRoutine = StartRoutine(CountUp());
    co_await Seconds(ADMIRE_TIME);

    // Returns without FinishDrop, so inProgress stays set and the offer stays open until
    // CoinRewardAccepted.
    if (IsCoinRewardUp()) co_return OfferCoinReward();
    if (shown.isMoney) {
        counterRoutine = StartRoutine(CountUp());
        co_await Seconds(TimingOf(shown.counter).hold);
    }
    FinishDrop(true);
}

void KitBagDropPanelManager::ShakeBag() {
    kitBagImage->SetPicture("UI/KitBags/Opened/" + result.kitId);
    packsRemaining->SetActive(true);
    StopTweens(bag);
    TweenMove(bag, BAG_ASIDE, {.time = FLIGHT_TIME, .ease = Ease::OutCubic});
    TweenScale(bag, Vec3(BAG_ASIDE_SCALE), {.time = FLIGHT_TIME, .ease = Ease::OutCubic});

    // The squash, 1.22 wide by 0.78 high at first, is played on the picture's own node because the
    // bag's scale is already being tweened.
    const Ref<Node> picture = kitBagImage->node;
    StopTweens(picture);
    picture->SetLocalScale({1 + BAG_SQUASH, 1 - BAG_SQUASH, 1});
    TweenScale(picture, Vec3(1), {.time = FLIGHT_TIME + TURN_TIME, .ease = Ease::OutElastic});
}

Routine KitBagDropPanelManager::DealCard() {
    mainPop->SetActive(true);
    details->SetActive(false);
    newCardObj->SetActive(false);
    cardFace->Show(shown.art);
    StopTweens(card);

    // Read once, so the card's path is not dragged along while ShakeBag moves the bag aside.
    const Vec3 start = bag->LocalPosition();
    for (float time = 0; time < FLIGHT_TIME + TURN_TIME; time += Time::Delta()) {
        const float flight = Eased(Ease::OutCubic, Clamp01(time / FLIGHT_TIME));
        const float size = Lerp(0.2f, 1.0f, flight);
        // Stays 1 during the flight, as the negative time is clamped to 0, then passes 0 at 0.65 s
        // and reaches -1 at 0.8 s. Its size narrows the card until it is edge-on, and its sign
        // swaps the back for the face at that moment, so the swap is not seen.
        const float facing = std::cos(PI * Clamp01((time - FLIGHT_TIME) / TURN_TIME));
        // Heads for the parent's origin, with an arc on top that peaks at 170 halfway and is back
        // to 0 on landing.
        card->SetLocalPosition(start * (1 - flight) + AXIS_UP * CARD_ARC_HEIGHT * std::sin(PI * flight));
        card->SetLocalRotation(Euler(0, 0, CARD_TUMBLE * (1 - flight)));
        card->SetLocalScale({size * std::abs(facing), size, 1});
        cardBack->SetActive(facing > 0);
        cardFace->SetActive(facing <= 0);
        co_await NextFrame();
    }
    // The loop's last frame falls a little short of the end, so the resting pose is set exactly.
    // The scale is left to the Punch that follows.
    card->SetLocalPosition(Vec3(0));
    card->SetLocalRotation(NO_ROTATION);
    cardBack->SetActive(false);
    cardFace->SetActive(true);
}

void KitBagDropPanelManager::ShowDetails() {
    details->SetActive(true);
    newCardObj->SetActive(shown.isNew);
    kindText->Set(shown.caption);
    kindText->color = ThemeColor(shown.glow);
    amountText->Set(fmt::format("{}{}", shown.isMoney ? "+" : "x ", shown.quantity));
    wallet->SetActive(shown.counter == Counter::Coins || shown.counter == Counter::Cash);
    wallet->Find<Image>("icon")->SetPicture(shown.counter == Counter::Cash ? "UI/Currency/cash"
                                                                           : "UI/Currency/coin");
    coinRewardOptionPanel->SetActive(false);
    // The total already includes this drop, so the display starts from what was held before: 12
    // held after gaining 5 starts at 7.
    ShowCount(shown.total.held - shown.quantity, false);
}

Routine KitBagDropPanelManager::CountUp() {
    if (shown.counter == Counter::None) co_return;
    MenuAudioManager& audio = *MenuAudioManager::Instance;
    const float duration = TimingOf(shown.counter).duration;
    const int before = shown.total.held - shown.quantity;

    audio.PlayCardCounter();
    for (float time = 0; time < duration; time += Time::Delta()) {
        // The cast rounds down: halfway through a gain of 5 it adds 2. The exact total is set
        // after the loop.
        ShowCount(before + static_cast<int>(static_cast<float>(shown.quantity) * time / duration), false);
        co_await NextFrame();
    }
    audio.StopCardCounter();
    ShowCount(shown.total.held, true);
    if (!shown.isMoney && shown.total.held >= shown.total.needed) audio.PlayUpgradeReadySound();
}

// Player copies keep their bar and gain a tick when there are enough; for equipment the unlocked
// mark takes the place of the bar. Money shows neither, only the wallet amount.
void KitBagDropPanelManager::ShowCount(int count, bool isFinal) {
    const CardProgress copies(count, shown.total.needed);
    const bool isPlayer = shown.counter == Counter::PlayerCopies;
    const bool isEquipment = shown.counter == Counter::EquipmentCopies;
    wallet->Find<Text>("amount")->Set(count);
    progress->SetActive(isPlayer || (isEquipment && !copies.IsReady()));
    popCardTickMarkObj->SetActive(isPlayer && copies.IsReady());
    popCardUnlockedObj->SetActive(isEquipment && copies.IsReady());

    ShowProgress(*popCardSlider, copies);
    // ShowProgress sets the value and the label as well as the colour, so both replacements must
    // come after it. A fill of 0.05 is drawn as 0.2.
    popCardSlider->SetValue(std::max(copies.Fill(), SHORTEST_BAR));
    const std::string needed = !copies.IsMaxed() ? std::to_string(copies.needed) : isFinal ? " -" : " MAX";
    popCardSlider->node->Find<Text>("label")->Set(fmt::format("{}/{}", count, needed));
}

// Shows either the pass holder's pair or the video pair. Both ways of collecting lead through
// AddCoinsAfterVideoComplete, while declining goes straight to CoinRewardAccepted.
void KitBagDropPanelManager::OfferCoinReward() {
    const bool isVip = Deck().isRewardVideoFree();
    coinRewardOptionPanel->SetActive(true);
    for (const char* id : {"forVip", "collectAsVip"}) coinRewardOptionPanel->Find(id)->SetActive(isVip);
    for (const char* id : {"forVideo", "watchVideo"}) coinRewardOptionPanel->Find(id)->SetActive(!isVip);
}

void KitBagDropPanelManager::AddCoinsAfterVideoComplete(const std::string& placementID) {
    // The event reports a placement, and a video watched for anything else must not pay out here.
    if (placementID == PlacementKeys::ADS_KEY_KIT_BAG_EXTRA_REWARD) CoinRewardAccepted(true);
}

void KitBagDropPanelManager::WatchVideoForCoinReward() {
    Plugins().ShowAdNetworkRewardedVideo(PlacementKeys::ADS_KEY_KIT_BAG_EXTRA_REWARD);
}

// A pass holder has no video to watch: it counts as watched.
void KitBagDropPanelManager::CollectSubscriptionReward() {
    AddCoinsAfterVideoComplete(PlacementKeys::ADS_KEY_KIT_BAG_EXTRA_REWARD);
}

void KitBagDropPanelManager::CoinRewardAccepted(bool userOption) {
    // FinishDrop clears inProgress, so a second answer to the same offer stops here and the coins
    // are granted once.
    if (!IsCoinRewardUp()) return;
    mainPop->SetActive(false);
    if (userOption) {
        GrantBagCoins(shown.quantity);
        MenuAudioManager::Instance->PlayCoinAddSound();
        cardPopFx->Play(ThemeColor(shown.glow));
    }
    FinishDrop(userOption);
}

}  // namespace game
