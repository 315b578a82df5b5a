#include "game/player/economy/economy_reports.h"

#include <map>

#include "game/player/platform/my_plugin_manager.h"
#include "game/player/platform/offer_agent_manager.h"

namespace game::reports {

void Send(E_EVENT_NAME event, EventData data) {
    if (MyPluginManager::instance) MyPluginManager::instance->SendEventData(event, std::move(data));
}

void CoinsGained(int coins, const std::string& source, const std::string& page) {
    if (OfferAgentManager::Instance) OfferAgentManager::Instance->UpdateCoinSourced(coins, source, page);
}

void CoinsSpent(int coins, const std::string& sink, const std::string& page) {
    if (OfferAgentManager::Instance) OfferAgentManager::Instance->UpdateCoinSunk(coins, sink, page);
}

void RoomUnlocked(int roomIndex) {
    struct Unlock {
        AttributionToken token;
        std::optional<E_EVENT_NAME> event;
    };
    static const std::map<int, Unlock> UNLOCKS{
        {1, {AttributionTokens::UnlockedMumbai}},
        {2, {AttributionTokens::UnlockedSydney}},
        {3, {AttributionTokens::UnlockedLords, E_EVENT_NAME::StadiumUnlock_Lords}},
        {4, {AttributionTokens::UnlockedCapeTown, E_EVENT_NAME::StadiumUnlock_CapeTown}},
        {5, {AttributionTokens::UnlockedDubai, E_EVENT_NAME::StadiumUnlock_Dubai}},
    };
    if (!MyPluginManager::instance || !UNLOCKS.contains(roomIndex)) return;
    const Unlock& unlock = UNLOCKS.at(roomIndex);
    if (unlock.event) Send(*unlock.event);
    MyPluginManager::instance->AttributionTriggerEvent(unlock.token);
}

void TrophyMilestones(int trophies) {
    constexpr int MILESTONES[] = {50, 70, 90, 100, 150, 200, 250, 300, 350, 400, 500, 600, 700, 1000};
    for (int i = 0; i < std::ssize(MILESTONES) && trophies > MILESTONES[i]; ++i) {
        Send(NthEvent(E_EVENT_NAME::Trophies_GreaterThan50, i), {fmt::format("Trophies_{}", trophies)});
    }
}

void Remind(int id, TimeSpan delay, const std::string& title, const std::string& message) {
    if (MyPluginManager::instance)
        MyPluginManager::instance->ScheduleNotification(title, message, delay.TotalSeconds(), id);
}

void CancelReminder(int id) {
    if (MyPluginManager::instance) MyPluginManager::instance->CancelNotificationBasedOnID(id);
}

}  // namespace game::reports
