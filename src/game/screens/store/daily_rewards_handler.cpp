/*
 * Runs the login calendar from the check for a due reward to the closing of its panel.
 * CheckForDailyReward rebuilds `calendar` and starts the saved record, and the later steps index
 * that vector by row, so the check has to come before a claim. A claim moves the record on, pays
 * the row, saves, and then plays a timed routine that ends by showing the close button. Which of
 * the claim and close buttons is active doubles as the panel's state, read by the back key, the
 * countdown and the pause handler. Closing resumes the start-up pop-ups unless the panel was
 * opened from the menu.
 */
#include "game/screens/store/daily_rewards_handler.h"

#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "game/live/store/daily_calendar.h"
#include "game/player/social/tournament_ticket_sync_manager.h"
#include "game/records/data/built_in_data.h"
#include "game/records/store/store_rules.h"
#include "game/screens/economy/single_other_card_ui_manager.h"
#include "game/screens/economy/single_player_card_ui_manager.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/store/store_context.h"

namespace game {
namespace {

using namespace store;
using Goods = RewardKind::Goods;
using State = SingleDailyRewardHandler::State;

constexpr float ICON_SCALE_ON_CARD = 0.72f;
constexpr float FANFARE_DELAY = 0.1f;
constexpr float PRIZE_TIME = 4;
constexpr float CLOSE_DELAY = 0.75f;
constexpr float TOMORROW_POP_TIME = 0.5f;
// The position in this list, not the day itself, picks the event: day 7 sits at index 3, so
// OnClaimClick passes 3 to NthEvent. Inserting or reordering days shifts the events of the days
// behind them.
constexpr int REPORTED_DAYS[] = {1, 2, 3, 7, 14, 21, 28};

UserDailyRewardData& Record() {
    return Deck().userDailyRewardGameData;
}

}  // namespace

REGISTER_CONTROLLER(SingleDailyRewardHandler);
REGISTER_CONTROLLER(DailyRewardsHandler);

// The states exclude one another, so one of tick, highlight and fade is on and the other two are
// off, also when a tile is set up again.
void SingleDailyRewardHandler::SetUpDailyRewardData(const DailyRewardData& row, State state) {
    const RewardKind* kind = KindOf(row);
    const bool isCard = kind && kind->goods == Goods::Card;
    icon->SetPicture(kind ? kind->picture : "");
    icon->node->SetLocalScale(Vec3(isCard ? ICON_SCALE_ON_CARD : 1));
    // A card's grade is held to the range 1 to GRADE_COUNT, so a row with grade 0 takes the
    // picture of grade 1.
    cardFrame->SetPicture(
        isCard ? fmt::format("UI/Cards/CardGrade/grade_{}", std::clamp(row.rewardGrade, 1, GRADE_COUNT))
               : "");
    text_Day->Set(fmt::format("DAY {}", row.day));
    text_Reward->Set(getRewardValue(row));
    obj_Tick->SetActive(state == State::Collected);
    highlight->SetActive(state == State::Open);
    obj_Fade->SetActive(state == State::Locked);
}

void DailyRewardsHandler::OnBind() {
    OnClick("claim", &DailyRewardsHandler::OnClaimClick);
    OnClick("calendar/close", &DailyRewardsHandler::OnCloseClick);
    // The back key does what the visible button does, so it claims a due reward rather than
    // skipping it. Between a claim and the end of ShowClaimed both buttons are off, and the key
    // does nothing.
    AnswerBackKey("DailyReward", obj_DailyRewardPanel, [this] {
        if (obj_ClaimButton->IsActiveSelf()) {
            OnClaimClick();
        } else if (obj_CloseButton->IsActiveSelf()) {
            OnCloseClick();
        }
    });
    const auto dismiss = [this] { obj_RewardWillBeReadyPopUp->SetActive(false); };
    OnClick("willBeReady/ok", dismiss);
    AnswerBackKey("DailyReward", obj_RewardWillBeReadyPopUp, dismiss);
}

bool DailyRewardsHandler::CheckForDailyReward() {
    calendar = OverlaidCalendar(Config().dailyRewardValues, BuiltIn::DailyRewards().SheetForServer);
    // An empty calendar ends the check before the record is touched or a reminder is scheduled.
    if (calendar.empty()) return false;
    StartCalendar(Record(), LocalNow());
    const bool isDue = IsDue();
    setLocalNotifications();
    if (isDue) SetUpDailyRewardData(true, false);
    return isDue;
}

void DailyRewardsHandler::OpenFromMenu() {
    Click();
    // With no claim on record, or no configured values, the short notice opens instead of the
    // calendar, and `isFromMenu` stays as it was.
    if (Record().lastClaimedDateTime.empty() || Config().dailyRewardValues.empty())
        return obj_RewardWillBeReadyPopUp->SetActive(true);
    // Set ahead of the check, because a due reward opens the panel inside it. OnCloseClick reads
    // the flag and clears it.
    isFromMenu = true;
    if (!CheckForDailyReward()) SetUpDailyRewardData(false, true);
}

bool DailyRewardsHandler::IsDue() {
    return CheckDue(Record(), LocalNow(), std::ssize(calendar));
}

void DailyRewardsHandler::SetUpDailyRewardData(bool isClaimable, bool isButton) {
    const int claimed = Record().claimedDaysCount;
    // The bool adds 0 or 1. With 3 days claimed and one due this is day 4; with none due it stays
    // at day 3.
    const int rewardDay = claimed + isClaimable;
    Plugins().SendEventData(
        E_EVENT_NAME::Daily_Reward_Open,
        {fmt::format("Day_{}", rewardDay), isButton ? "isAutoOpen_False" : "isAutoOpen_True"});
    continusDayCountText->Set(fmt::format("CONTINUOUS LOGIN - DAY {}", rewardDay));
    obj_ClaimButton->SetActive(isClaimable);
    obj_CloseButton->SetActive(!isClaimable);
    obj_DailyRewardDetails->SetActive(false);
    obj_DailyRewardPanel->SetActive(true);

    // Rows count from 0 and days from 1. With 3 claimed and day 4 due, rows 0 to 2 are Collected,
    // row 3 is Open and the rest are Locked. With nothing due, rewardDay equals claimed and no row
    // is Open.
    const auto stateOf = [&](int row) {
        return row < claimed ? State::Collected : row < rewardDay ? State::Open : State::Locked;
    };
    // This method runs again on an open panel when the countdown ends, so the earlier tiles go
    // first or the days would appear twice.
    ClearClones(obj_Prefab);
    for (int row = 0; row < std::ssize(calendar); ++row) {
        Clone(obj_Prefab)
            ->Require<SingleDailyRewardHandler>()
            ->SetUpDailyRewardData(calendar[row], stateOf(row));
    }
    // Tiles and MILESTONE_ROWS are paired by position, so the list needs a tile for each entry. A
    // milestone beyond the end of a short calendar is hidden, and its row is not read.
    for (size_t i = 0; const int row : MILESTONE_ROWS) {
        SingleDailyRewardHandler& tile = *milestones[i++];
        tile.SetActive(row < std::ssize(calendar));
        if (tile.IsActiveSelf()) tile.SetUpDailyRewardData(calendar[row], stateOf(row));
    }
}

void DailyRewardsHandler::OnUpdate() {
    const bool isWaiting = obj_CloseButton->IsActive();
    nextClaimTimerText->SetActive(isWaiting);
    if (!isWaiting) return;
    // A reward that falls due while the panel waits turns it to the claim state, which switches
    // the close button off and so ends the countdown.
    if (IsDue()) return SetUpDailyRewardData(true, false);
    const TimeSpan left = DateTime::Parse(Record().nextClaimDateTime).value() - LocalNow();
    nextClaimTimerText->Set("GET NEXT REWARD AFTER " + ClockText(left));
}

void DailyRewardsHandler::OnClaimClick() {
    // Switched off before anything is paid, so that a second press or the back key finds no claim
    // to make.
    obj_ClaimButton->SetActive(false);
    const int row = ClaimDay(Record(), LocalNow(), std::ssize(calendar));
    const int day = row + 1;
    Plugins().SendEventData(E_EVENT_NAME::Daily_Reward_Claimed, {fmt::format("Day_{}", day)});
    if (const int* reported = std::ranges::find(REPORTED_DAYS, day); reported != std::end(REPORTED_DAYS)) {
        Plugins().SendEventData(NthEvent(E_EVENT_NAME::DailyReward_Collected_Day1, reported - REPORTED_DAYS));
    }
    rewardHandler->SetUpDailyRewardData(calendar[row], State::Open);
    Grant(calendar[row]);
    // Saved after both ClaimDay and Grant have run, so that this save covers the claimed day
    // together with its goods.
    Deck().SaveData();
    setLocalNotifications();
    StartRoutine(ShowClaimed());
}

void DailyRewardsHandler::Grant(const DailyRewardData& row) {
    // Both card views start hidden, so a card from an earlier claim does not show beside a prize
    // of another kind.
    playerCard->SetActive(false);
    otherCard->SetActive(false);
    const RewardKind* kind = KindOf(row);
    if (!kind) return;
    TournamentTicketSyncManager& tickets = *TournamentTicketSyncManager::Instance;
    switch (kind->goods) {
        case Goods::Coins: return GrantCoins(row.rewardValue, "DailyReward", "DailyRewardPage");
        case Goods::Cash: return Deck().AddCash(row.rewardValue);
        case Goods::Card: return GrantCard(kind->cardType, row);
        case Goods::Bronze: return tickets.GrantTickets(row.rewardValue, 0, 0);
        case Goods::Silver: return tickets.GrantTickets(0, row.rewardValue, 0);
        case Goods::Gold: return tickets.GrantTickets(0, 0, row.rewardValue);
    }
}

void DailyRewardsHandler::GrantCard(CardType type, const DailyRewardData& row) {
    // Grades in the calendar count from 1 and are turned into levels from 0: grade 3 becomes level
    // 2.
    const auto grade = static_cast<CardLevel>(std::clamp(row.rewardGrade, 1, GRADE_COUNT) - 1);
    Card* card = Bank().CardWithCardLevel(type, grade, CardOwnership::New);
    if (!card) return;
    const int copies = row.rewardValue;
    if (type == CardType::PlayerCard) {
        UserPlayerCard* owned = Deck().AddPlayerCardToDeck(static_cast<PlayerCard*>(card), copies);
        owned->playerCard->captain = YesNo(false);
        playerCard->SetActive(true);
        return playerCard->Require<SinglePlayerCardUiManager>()->SetUpStoreCardOld(owned);
    }
    otherCard->SetActive(true);
    SingleOtherCardUiManager& view = *otherCard->Require<SingleOtherCardUiManager>();
    // The card was asked for by `type`, and these tests match each downcast to it. static_cast
    // checks nothing at run time, so a test and its cast must stay together.
    if (type == CardType::BatCard)
        view.SetUpCard(Deck().AddBatCardToDeck(static_cast<BatCard&>(*card), copies));
    if (type == CardType::HelmetCard)
        view.SetUpCard(Deck().AddHelmetCardToDeck(static_cast<HelmetCard&>(*card), copies));
    if (type == CardType::JerseyCard)
        view.SetUpCard(Deck().AddJerseyCardToDeck(static_cast<JerseyCard&>(*card), copies));
}

Routine DailyRewardsHandler::ShowClaimed() {
    today->SetActive(true);
    TomorrowRewardHandler->SetActive(false);
    nextDayReward->Set("REWARD COLLECTED");
    obj_DailyRewardDetails->SetActive(true);
    Click();
    co_await Seconds(FANFARE_DELAY);
    MenuAudioManager::Instance->PlayKitBagOpenSound();

    // The wait before the sound is taken off, so tomorrow's tile appears 0.1 + 3.9 = 4 seconds
    // after the routine starts.
    co_await Seconds(PRIZE_TIME - FANFARE_DELAY);
    today->SetActive(false);
    // The count of claimed days, used as a row from 0, points at the following day: a count of 3
    // gives row 3, which is day 4.
    TomorrowRewardHandler->SetUpDailyRewardData(calendar[Record().claimedDaysCount], State::Open);
    TomorrowRewardHandler->SetActive(true);
    TomorrowRewardHandler->node->SetLocalScale(Vec3(0));
    TweenScale(TomorrowRewardHandler->node, Vec3(1), {.time = TOMORROW_POP_TIME, .ease = Ease::OutBack});
    nextDayReward->Set("COME BACK TOMORROW TO COLLECT YOUR REWARD");
    co_await Seconds(CLOSE_DELAY);
    obj_CloseButton->SetActive(true);
}

void DailyRewardsHandler::OnCloseClick() {
    Click();
    obj_DailyRewardPanel->SetActive(false);
    // exchange clears the flag as it reads it, so a later automatic opening continues the start-up
    // pop-ups again.
    if (!std::exchange(isFromMenu, false)) ContinueStartUpPopUps();
}

void DailyRewardsHandler::OnApplicationPause(bool paused) {
    // Only a panel that can be closed is closed here; an unclaimed reward stays on show through a
    // pause.
    if (paused && obj_CloseButton->IsActive()) OnCloseClick();
}

// The reminders are worked out from claimedDaysCount, so they are set again after a claim as well
// as on a check.
void DailyRewardsHandler::setLocalNotifications() {
    for (const DailyReminder& reminder : DailyReminders(calendar, Record().claimedDaysCount)) {
        Plugins().ScheduleNotification(reminder.title, reminder.message,
                                       TimeSpan::FromHours(reminder.hours).TotalSeconds(), reminder.id);
    }
}

}  // namespace game
