/*
 * Turns coin movements, rewards and purchases into named events with text parameters, which Send
 * addresses to the offers destination in analytics. The reporting methods keep no state and need
 * no order among themselves. ChangeInGameData stands apart: it rebuilds the shared user record
 * from UserDeckManager and sends nothing, so the record is only as fresh as its last call. The
 * enabled flag holds back that record, but not the reports.
 */
#include "game/player/platform/offer_agent_manager.h"

#include "engine/ui/layout.h"
#include "game/player/economy/signed_in_account.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "services/analytics.h"

namespace game {
namespace {

using Parameters = decltype(services::Report::parameters);

void Send(const char* name, Parameters parameters) {
    services::TheAnalytics().Send({services::Destination::Offers, name, std::move(parameters)});
}

}  // namespace

REGISTER_CONTROLLER(OfferAgentManager);

bool SpecialOffersManager::isOfferExpired() const {
    return isOfferExpired(ServerDateTime());
}

void OfferAgentManager::ChangeInGameData() {
    if (!isOfferAgentEnabled) return;
    const UserDeckManager& user = *UserDeckManager::Instance;
    // Multiplying first keeps the integer division useful: 7 wins in 12 matches give 700 / 12 =
    // 58, where 7 / 12 would give 0. With no matches the result is 0 and nothing is divided.
    const int winPercentage = user.TotalMatches > 0 ? 100 * user.TotalWins / user.TotalMatches : 0;
    // Replaces the whole record, so no old entry survives. An install date that can't be parsed
    // becomes the default date.
    gameDataDic = {
        {"deviceID", user.myUserDeviceId},
        {"userNickName", user.NickName},
        {"userID", MyPluginManager::UserId()},
        {"installDate", DateTime::Parse(user.installDate_time).value_or(DateTime()).Date().ToString()},
        {"playedDaysCount", std::to_string(user.totalPlayDays)},
        {"totalMatchedWon/Played", fmt::format("{}/{}", user.TotalWins, user.TotalMatches)},
        {"winPercentage", std::to_string(winPercentage)},
        {"currentWinStreak", std::to_string(user.CurrentStreak)},
    };
}

void OfferAgentManager::UpdateCoinSourced(int coins, const std::string& source, const std::string& page) {
    Send("coins_sourced", {{"coins", std::to_string(coins)}, {"source", source}, {"page", page}});
}

void OfferAgentManager::UpdateCoinSunk(int coins, const std::string& sink, const std::string& page) {
    Send("coins_sunk", {{"coins", std::to_string(coins)}, {"sink", sink}, {"page", page}});
}

void OfferAgentManager::ConversionData(const OrderedMap<std::string, int64_t>& rewards,
                                       const std::string& place) {
    Parameters parameters{{"place", place}};
    // Each reward becomes a parameter under its own name, after the place.
    for (const auto& [reward, amount] : rewards) parameters.emplace_back(reward, std::to_string(amount));
    Send("conversion", parameters);
}

void OfferAgentManager::OnPurchaseVerification(const std::string& productId, double price,
                                               const std::string& currencyCode,
                                               const std::string& transactionId) {
    // fmt writes the shortest exact form, so 4.99 stays "4.99" and not "4.990000".
    Send("purchase", {{"product", productId},
                      {"price", fmt::to_string(price)},
                      {"currency", currencyCode},
                      {"transaction", transactionId}});
}

}  // namespace game
