/*
 * Runs a small scripted lesson in which one bag button means different things as the lesson moves
 * on. Begin shows the bag with its first advice; the first press swaps the highlight for the timer
 * pop-up, whose start button begins a one-second countdown. When that reaches zero, the next press
 * opens the bag and marks the first run complete. The flag ftue2_slotlocked and the counter
 * ftue2_kitOpenTimeSecs decide between them what a press does.
 */
#include "game/screens/shell/kit_bag_tutorial.h"

#include "base/random.h"
#include "engine/ui/layout.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {
namespace {

using namespace menu;

constexpr int FEWEST_COINS = 40, MOST_COINS = 59;
constexpr int PLAYER_COPIES = 6;
constexpr int BAT_COPIES = 5;

/// The first Common player of the eleven, or failing that its opener.
const PlayerCard& PlayerToUpgrade() {
    // The eleven must not be empty, since front() is taken when no Common card is found.
    const auto& eleven = Deck().MyStartingXi;
    const auto common =
        std::ranges::find(eleven, CardLevel::Common, [](auto* card) { return card->playerCard->card_grade; });
    return *(common == eleven.end() ? eleven.front() : *common)->playerCard;
}

KitBagOpeningResult TutorialBag(const PlayerCard& player) {
    using enum KitBagSlotItemType;
    // The card's own grade goes into the slot because the opener, taken as a fallback, need not be
    // Common.
    KitBagOpeningResult bag{"P01",
                            {{.itemType = Coins, .itemQuantity = RandomInt(FEWEST_COINS, MOST_COINS + 1)},
                             {Card, CardType::PlayerCard, player.card_grade, player.id, PLAYER_COPIES}}};
    // Without a Common bat in the bank the bag simply holds two slots, coins and player cards, in
    // place of three.
    if (const auto* bat =
            Bank().CardWithCardLevel(CardType::BatCard, CardLevel::Common, CardOwnership::Any)) {
        bag.kitBagSlotResults.push_back({Card, CardType::BatCard, CardLevel::Common, bat->id, BAT_COPIES});
    }
    return bag;
}

}  // namespace

REGISTER_CONTROLLER(KitBagTutorial);

void KitBagTutorial::OnBind() {
    OnClick("bag", &KitBagTutorial::FTUE2_PressedKitBagOne);
    OnClick("startTimer/start", &KitBagTutorial::FTUE2_KitbagStartTimer);
}

void KitBagTutorial::Begin() {
    Report(E_EVENT_NAME::FTUE_TapOnKitBag);
    SetActive(true);
    // Stays hidden for a player with a single win and shows from the second win on.
    ftue2_slot1_Unlock->SetActive(Deck().TotalWins > 1);
    ShowTimeLeft();
    Advise(Advice::Tap);
}

// Size and place are copied again on each late update, so the tutorial's bag keeps lying over the
// first slot when the layout moves or resizes it.
void KitBagTutorial::OnLateUpdate() {
    const Ref<Widget> slot = node->Find("/home/kitBagSlots")->Child(0)->Require<Widget>();
    bag->SetSize(slot->Size());
    bag->MoveToPixel(slot->ScreenRect().Center());
}

// The enum's value serves as an index into the advice nodes, Tap 0, Wait 1 and Open 2, so the
// order of Advice and that of the layout's children must change together.
void KitBagTutorial::Advise(Advice advice) {
    ShowOnly(ftue2_presskitBagText, int(advice));
    hand->SetActive(advice != Advice::Wait);
    ftue2_slotReady->SetActive(advice == Advice::Open);
    ftue2_kitTimerText->SetActive(advice != Advice::Open);
}

void KitBagTutorial::FTUE2_PressedKitBagOne() {
    // The exchange clears the lock as it reads it, so this branch runs once. Later presses fall to
    // the counter check and do nothing while it stands at 3, 2 or 1.
    if (std::exchange(ftue2_slotlocked, false)) {
        Swish();
        ftue2_presskitbag->SetActive(false);
        ftue2_kitbagpopup->SetActive(true);
    } else if (ftue2_kitOpenTimeSecs == 0) {
        OpenBag();
    }
}

void KitBagTutorial::FTUE2_KitbagStartTimer() {
    Click();
    Report(E_EVENT_NAME::FTUE_StartKitBagTimer);
    ftue2_kitbagpopup->SetActive(false);
    ftue2_presskitbag->SetActive(true);
    Advise(Advice::Wait);
    InvokeRepeating(&KitBagTutorial::Ftue2_TimeReduce, 1, 1);
}

// Starting from 3, the first two ticks show "2s" and "1s" and the third reaches 0. The repeat has
// to be cancelled there, or the counter would go on to -1 and the press that tests for exactly 0
// would no longer open the bag.
void KitBagTutorial::Ftue2_TimeReduce() {
    if (--ftue2_kitOpenTimeSecs > 0) return ShowTimeLeft();
    CancelInvoke(&KitBagTutorial::Ftue2_TimeReduce);
    FTUE2_kitbagTimerEnd();
}

void KitBagTutorial::FTUE2_kitbagTimerEnd() {
    Report(E_EVENT_NAME::FTUE_OpenKitbag);
    Advise(Advice::Open);
}

void KitBagTutorial::OpenBag() {
    SetActive(false);
    const PlayerCard& player = PlayerToUpgrade();
    // The id is stored before the results are shown, so whatever that call opens can already read
    // it; isFtueComplete still has its old value at that time and is set afterwards.
    ftue2_upgradingPlayedId = player.id;
    UiManager::Find()->ShowResultsOfKitBagOpening(TutorialBag(player));
    Deck().isFtueComplete = true;
}

}  // namespace game
