/*
 * Shows the day's four objectives and pays cash for those completed. CheckDailyObjectives brings
 * the set up to date and opens the panel, and OnUpdate calls it again when the set expires. A
 * plain claim goes straight to Claim; a doubled one goes through DoubleClaim, waits for the
 * video's callback and then reaches Claim. Progress and claims are kept in the deck's data rather
 * than in the panel, so HasClaimableObjective needs no open panel.
 */
#include "game/screens/store/daily_objectives_manager.h"

#include "base/random.h"
#include "engine/ui/layout.h"
#include "game/player/store/daily_objectives.h"
#include "game/records/store/store_rules.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/store/store_context.h"

namespace game {
namespace {

using namespace store;
using Set = UserDailyObjectivesData;

// Holds pointers to members, not values, so the table stays constant while each use reads or
// writes the flags of the current set.
struct Objective {
    bool Set::* complete;
    bool Set::* claimed;
    int cash;
    const char* placementKey;
};

// The position matters: it picks the panel's row, is the number that Claim and DoubleClaim take,
// and counts on from the first objective's event.
constexpr Objective OBJECTIVES[] = {
    {&Set::objOneComplete, &Set::isObjOneClaimed, 3, PlacementKeys::OBJECTIVE_ONE_DOUBLE_REWARD},
    {&Set::objTwoComplete, &Set::isObjTwoClaimed, 3, PlacementKeys::OBJECTIVE_TWO_DOUBLE_REWARD},
    {&Set::objThreeComplete, &Set::isObjThreeClaimed, 4, PlacementKeys::OBJECTIVE_THREE_DOUBLE_REWARD},
    {&Set::objFourComplete, &Set::isObjFourClaimed, 6, PlacementKeys::OBJECTIVE_FOUR_DOUBLE_REWARD},
};

constexpr std::pair<int, int> REMINDER_HOURS[] = {
    {NotificationIds::DAILYOBJECTIVEREMINDER_NOTIFICATION_ID_1, 2},
    {NotificationIds::DAILYOBJECTIVEREMINDER_NOTIFICATION_ID_2, 12},
    {NotificationIds::DAILYOBJECTIVEREMINDER_NOTIFICATION_ID_3, 24},
    {NotificationIds::DAILYOBJECTIVEREMINDER_NOTIFICATION_ID_4, 36},
    {NotificationIds::DAILYOBJECTIVEREMINDER_NOTIFICATION_ID_5, 48}};

// Returned by reference, so that Claim's write lands in the stored set.
Set& Today() {
    return Deck().userDailyObjectivesData;
}

bool IsClaimed(const Objective& objective) {
    return Today().*objective.claimed;
}

bool IsClaimable(const Objective& objective) {
    return Today().*objective.complete && !IsClaimed(objective);
}

}  // namespace

REGISTER_CONTROLLER(DailyObjectivesManager);

void DailyObjectivesManager::OnBind() {
    OnClick("close", &DailyObjectivesManager::CloseObjectivePanel);
    AnswerBackKey("DailyObjectives", node, [this] { CloseObjectivePanel(); });
    for (int i = 0; i < std::ssize(OBJECTIVES); ++i) {
        const Objective& objective = OBJECTIVES[i];
        const Ref<Button> single = rows[i]->Find<Button>("claim");
        const Ref<Button> doubled = rows[i]->Find<Button>("double");
        rows[i]->Find<Text>("prize/amount")->Set(objective.cash);
        single->SetLabel(std::to_string(objective.cash));
        doubled->SetLabel(std::to_string(2 * objective.cash));
        // The number is captured by value, since the handlers run long after the loop has ended.
        single->clicked.Add(this, [this, i] { Claim(i, false); });
        doubled->clicked.Add(this, [this, i] { DoubleClaim(i); });
    }
    MyPluginManager::OnRewardedAdsCompleteEvent.Add(this,
                                                    &DailyObjectivesManager::OnRewardedAdsCompleteEvent);
}

void DailyObjectivesManager::DoubleClaim(int objective) {
    // Stored before the video is asked for, because the callback brings only a placement key and
    // needs this to know what to pay.
    claimObjectiveNumber = objective;
    Plugins().ShowAdNetworkRewardedVideo(OBJECTIVES[objective].placementKey);
}

void DailyObjectivesManager::OnRewardedAdsCompleteEvent(const std::string& placementKey) {
    LogInfo("got callback with {}", placementKey);
    // Any of the four videos pays the claim that asked for one: only one can be asked for at a time.
    const auto isObjectiveVideo = [&](const Objective& objective) {
        return placementKey == objective.placementKey;
    };
    // Needs both a waiting claim and one of this panel's placements, so a video shown for
    // something else pays nothing here. The number is reset to -1 as it is taken, so a repeated
    // callback does not pay again.
    if (claimObjectiveNumber >= 0 && std::ranges::any_of(OBJECTIVES, isObjectiveVideo))
        Claim(std::exchange(claimObjectiveNumber, -1), true);
}

void DailyObjectivesManager::CheckDailyObjectives(bool fromMenu) {
    isOpenFromMenu = fromMenu;
    // Comes before the test below, which would otherwise judge by the claims of an expired set.
    nextClaimDateTime = RefreshObjectives(Today(), LocalNow());
    if (!fromMenu && std::ranges::all_of(OBJECTIVES, IsClaimed)) return;
    SetActive(true);
    UpdateUI();
}

bool DailyObjectivesManager::HasClaimableObjective() {
    return std::ranges::any_of(OBJECTIVES, IsClaimable);
}

void DailyObjectivesManager::OnUpdate() {
    // Renewed before the text is set, so the countdown runs to the new deadline. The stored flag
    // is passed back in, so the panel still remembers how it was opened.
    if (LocalNow() >= nextClaimDateTime) CheckDailyObjectives(isOpenFromMenu);
    objectiveCountDownTime->Set("CURRENT OBJECTIVES EXPIRES IN " + ClockText(nextClaimDateTime - LocalNow()));
}

void DailyObjectivesManager::UpdateUI() {
    const Set& today = Today();
    rows[1]->Find<Text>("goal")->Set(
        today.objTwoType == "SCORE" ? fmt::format("SCORE {} IN A SINGLE MATCH", today.objTwoQty)
                                    : fmt::format("HIT {} {} IN A MATCH", today.objTwoQty, today.objTwoType));
    for (size_t i = 0; const Objective& objective : OBJECTIVES) {
        Node& row = *rows[i++];
        // One of the three parts shows: the prize until the objective is complete, then the claim
        // buttons, then the claimed mark. This relies on Claim marking only completed objectives
        // as claimed.
        row.Find("prize")->SetActive(!(today.*objective.complete));
        row.Find("claims")->SetActive(IsClaimable(objective));
        row.Find("claimed")->SetActive(IsClaimed(objective));
    }
}

void DailyObjectivesManager::Claim(int objective, bool isDoubled) {
    const Objective& claimed = OBJECTIVES[objective];
    // Keeps a second press, or a video that ends after a plain claim, from paying the same
    // objective twice.
    if (IsClaimed(claimed)) return;
    // Midnight may bring a new set while the video plays. The video is still paid, but the new set is left
    // open.
    Today().*claimed.claimed = Today().*claimed.complete;
    const E_EVENT_NAME first =
        isDoubled ? E_EVENT_NAME::ObjectiveOne_DoubleClaim : E_EVENT_NAME::ObjectiveOne_SingleClaim;
    Plugins().SendEventData(NthEvent(first, objective), {MyPluginManager::UserId()});
    // The fourth objective, for example, adds 6, or 12 when doubled.
    Deck().AddCash(isDoubled ? 2 * claimed.cash : claimed.cash);
    MenuAudioManager::Instance->PlayCoinAddSound();
    UpdateUI();
}

void DailyObjectivesManager::CloseObjectivePanel() {
    SetActive(false);
    // When opened at start-up the panel is one of a series of pop-ups, and closing it must let the
    // next one come. Opened from the menu, it has none to continue.
    if (!isOpenFromMenu) ContinueStartUpPopUps();
}

void DailyObjectivesManager::ScheduleObjectiveNotifications() {
    const std::string message =
        fmt::format("Hey {}, Complete your daily objectives to Claim Rewards!", Deck().NickName);
    // Each delay counts from this call, not from the one before: the first reminder comes after 2
    // hours, or 7200 seconds, and the last after 48 hours. The name in the message is the one held
    // now.
    for (const auto& [id, hours] : REMINDER_HOURS) {
        Plugins().ScheduleNotification("Objectives Alert!", message,
                                       TimeSpan::FromHours(hours).TotalSeconds(), id);
    }
}

}  // namespace game
