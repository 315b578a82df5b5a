// Hands each event to the backend's analytics, the game analytics and the social network, and reports the
// marketing events to attribution.
#include <map>

#include "game/player/platform/my_plugin_manager.h"
#include "game/player/platform/platform_setting.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/social_login.h"

namespace game {
namespace {

using services::Destination;
using Parameters = decltype(services::Report::parameters);

void Send(Destination destination, std::string name, Parameters parameters = {}) {
    services::TheAnalytics().Send({destination, std::move(name), std::move(parameters)});
}

// The token holds the name of a setting, and the event name that attribution knows is that
// setting's value.
void Attribute(AttributionToken token, Parameters parameters = {}) {
    Send(Destination::Attribution, Settings::Get(token.setting), std::move(parameters));
}

Parameters Attributes(const char* prefix, const EventData& data) {
    Parameters parameters;
    for (const std::string& value :
         {data.attribute_1, data.attribute_2, data.attribute_3, data.attribute_4}) {
        // The list's own size supplies the number: it is 0 before the first value, which becomes
        // prefix plus 1. All four attributes are kept, empty ones too. The backend's prefix gives
        // "attribute1" and the social network's "attribute_1".
        parameters.emplace_back(prefix + std::to_string(parameters.size() + 1), value);
    }
    return parameters;
}

// Only the three kinds of event below are passed on; for others this does nothing.
void SendToGameAnalytics(E_EVENT_NAME event, const EventData& data) {
    // A bound function loses its default arguments, and a bare braced list cannot be deduced
    // through it. That is why each call below names Parameters, even for an empty list.
    const auto send = std::bind_front(Send, Destination::GameAnalytics);
    if (event == E_EVENT_NAME::Matches_Data) {
        // The levels start at the second attribute; the first is not passed on.
        send("progression", Parameters{{"status", "start"},
                                       {"level1", data.attribute_2},
                                       {"level2", data.attribute_3},
                                       {"level3", data.attribute_4}});
    } else if (event == E_EVENT_NAME::IAP_Success) {
        // The product becomes part of the event's name: an attribute_1 of "coins" gives
        // "InAppSuccess:coins".
        send("InAppSuccess:" + data.attribute_1, Parameters{});
    } else if (event == E_EVENT_NAME::Rewarded_Video_Ads_RewardsAdded) {
        // AddRewards puts the video label in the first attribute and the placement key in the
        // second, so the placement is read from attribute_2. Changing the order there would break
        // this report.
        send("ad", Parameters{{"action", "reward_received"},
                              {"type", "rewarded_video"},
                              {"sdk", Settings::Get("ad_network_name")},
                              {"placement", data.attribute_2}});
    }
}

bool IsSocialNetworkReady() {
    // Both are needed: the controller must exist and the login must have finished initialising.
    return MyPluginManager::socialNetwork && services::TheSocialLogin().IsInitialised();
}

void SendToSocialNetwork(E_EVENT_NAME event, const EventData& data) {
    Parameters given = Attributes("attribute_", data);
    // Empty values are removed only after numbering, so the rest keep their numbers: with the
    // second one empty, attribute_1 and attribute_3 remain.
    std::erase_if(given, [](const auto& parameter) { return parameter.second.empty(); });
    Send(Destination::Social, NameOf(event), given);

    // The comparison relies on the five rating events standing together and in order in the enum,
    // and the star count on each name ending in its digit: a name ending in 4 gives "4".
    if (event >= E_EVENT_NAME::RatingStars_1 && event <= E_EVENT_NAME::RatingStars_5) {
        const std::string stars(1, NameOf(event).back());
        Send(Destination::Social, "fb_mobile_rate", {{"value", stars}, {"fb_max_rating_value", stars}});
    } else if (event == E_EVENT_NAME::Match_2) {
        // This goes out in addition to the event's own report above, not in its place.
        Send(Destination::Social, "fb_mobile_tutorial_completion", {{"value", "0"}});
    }
}

}  // namespace

void MyPluginManager::InitAnalytics() {
    Send(Destination::Mediation, "initialise", {{"appKey", PlatformSetting("mediation_key")}});
    Send(Destination::GameAnalytics, "initialise");
}

void MyPluginManager::SendEventData(E_EVENT_NAME event, EventData data) {
    // `data` is a copy, so it can be changed here. For a loading event, whatever the caller put in
    // the first attribute is replaced by the user's id, and all destinations get the changed
    // version.
    if (game::NameOf(event).starts_with("Loading_")) data.attribute_1 = UserId();
    Send(Destination::Backend, game::NameOf(event), Attributes("attribute", data));
    SendToGameAnalytics(event, data);
    // An event that comes before the network is ready is not kept for it; the backend has had it
    // all the same.
    if (IsSocialNetworkReady()) SendToSocialNetwork(event, data);
}

void MyPluginManager::SendSocialPurchaseEvent(const std::string& productId, double price,
                                              const std::string& currencyCode) {
    // A purchase made before the network is ready is dropped for this destination, not queued.
    if (!IsSocialNetworkReady()) return;
    Send(Destination::Social, "purchase",
         {{"amount", fmt::to_string(price)}, {"currency", currencyCode}, {"inapp_id", productId}});
}

void MyPluginManager::AttributionTriggerLoginEvent(const std::string& loginType) {
    constexpr std::pair<std::string_view, AttributionToken> LOGINS[] = {
        {"Guest", GuestLoginAttributionId},
        {"Apple", AppleLoginAttributionId},
        {"FaceBook", FaceBookLoginAttributionId}};
    // The type must match exactly, capitals included. An unknown one such as "guest" matches no
    // row and sends nothing.
    for (const auto& [type, token] : LOGINS) {
        if (type == loginType) Attribute(token, {{"Login Type", loginType}, {"User Id", UserId()}});
    }
}

// The odd spellings below are the names under which the attribution account files these parameters.

void MyPluginManager::AttributionInappClicked(const std::string& productId, const std::string& price,
                                              const std::string& currencyCode) {
    Attribute(InappClickedAttributionId,
              {{"product id", productId}, {"product price", price}, {"cureencycode", currencyCode}});
}

void MyPluginManager::AttributionSetRevenue(double price, const std::string& currencyCode,
                                            const std::string& transactionId, const std::string& productId) {
    // The price comes as a number here and is turned into text, so 0.99 is sent as "0.99". The
    // clicked and failed reports take text that the caller has already prepared.
    Attribute(InappSuccessAttributionId, {{"revenue", fmt::to_string(price)},
                                          {"currency", currencyCode},
                                          {"transaction", transactionId},
                                          {"useriD", UserId()},
                                          {"product id", productId}});
}

void MyPluginManager::AttributionInappFailed(const std::string& productId, const std::string& price,
                                             const std::string& currencyCode, const std::string& reason) {
    Attribute(InappFailedAttributionId, {{"product id", productId},
                                         {"product price", price},
                                         {"cureencycode", currencyCode},
                                         {"failureReason", reason}});
}

void MyPluginManager::AttributionTriggerEvent(AttributionToken token) {
    Attribute(token);
}

void MyPluginManager::ReportRoomUnlocked(int roomIndex) {
    struct Unlock {
        AttributionToken token;
        std::optional<E_EVENT_NAME> event;
    };
    // Keyed by room index, and built once on the first call. Room 3 sends StadiumUnlock_Lords and
    // then its attribution, room 1 has an attribution alone, and an index without a row, such as 0
    // or 6, reports nothing.
    static const std::map<int, Unlock> UNLOCKS{
        {1, {UnlockedMumbai}},
        {2, {UnlockedSydney}},
        {3, {UnlockedLords, E_EVENT_NAME::StadiumUnlock_Lords}},
        {4, {UnlockedCapeTown, E_EVENT_NAME::StadiumUnlock_CapeTown}},
        {5, {UnlockedDubai, E_EVENT_NAME::StadiumUnlock_Dubai}},
    };
    const auto unlock = UNLOCKS.find(roomIndex);
    if (unlock == UNLOCKS.end()) return;
    if (unlock->second.event) SendEventData(*unlock->second.event);
    AttributionTriggerEvent(unlock->second.token);
}

void MyPluginManager::AttributionRewardVideoSucess(const std::string& placementKey) {
    Attribute(RewardedVideoAttributionId, {{"Reward Name", placementKey}});
}

void MyPluginManager::AttributionTriggerAdRevenue(const services::AdValue& value,
                                                  const std::string& placementKey) {
    // The amount arrives in millionths of the currency unit: 2,500 becomes 0.0025. The cast has to
    // come before the division, as dividing whole numbers would turn anything under one unit into
    // 0.
    const float revenue = static_cast<float>(value.millionths) / 1'000'000;
    // This event has a fixed name, so it goes through Send directly instead of looking up a
    // token's setting.
    Send(Destination::Attribution, "ad_revenue",
         {{"source", Settings::Get("ad_network_name")},
          {"revenue", fmt::to_string(revenue)},
          {"currency", value.currencyCode},
          {"placement", placementKey}});
}

}  // namespace game
