/*
 * Plays an ad's whole course without a network: the script picks whether loading and showing
 * succeed, and `showing` holds the callbacks of the ad on screen until Close ends it.
 */
#include "services/phone/ads_stand_in.h"

#include "services/phone/script.h"

namespace services {
namespace {

constexpr const char* SCRIPT = "ads_stand_in";
// 1500 millionths are 0.0015 of a dollar.
const AdValue WORTH_OF_A_VIEW{.millionths = 1500, .currencyCode = "USD"};

}  // namespace

base::Task<> AdsStandIn::Initialise() {
    const base::Promise<> ready;
    AnswerSoon(*this, [ready] {
        if (ScriptOf(SCRIPT) == Script::FailToInitialise) return ready.Fail("The ad network is unavailable");
        ready.Complete();
    });
    return ready.GetTask();
}

base::Task<Ad> AdsStandIn::Load(AdKind kind, const std::string& unitId) {
    const base::Promise<Ad> loaded;
    AnswerSoon(*this, [=] {
        if (!IsOnline() || ScriptOf(SCRIPT) == Script::NoFill) return loaded.Fail("No fill");
        loaded.Complete({kind, unitId});
    });
    return loaded.GetTask();
}

void AdsStandIn::Show(const Ad& ad, bool /*withSound*/, AdEvents events) {
    const Script script = ScriptOf(SCRIPT);
    if (showing || script == Script::Fail) {
        return AnswerSoon(*this, [events] { events.failed("The ad could not be shown"); });
    }
    // Set before `opened` runs, so a second Show from then on fails by its own callbacks and
    // leaves this ad alone.
    showing = events;
    events.opened();
    events.paid(WORTH_OF_A_VIEW);
    if (script == Script::Ask) return shown(ad.kind);
    AnswerSoon(*this, [this, script] { Close(script == Script::Succeed); });
}

void AdsStandIn::Close(bool watchedToTheEnd) {
    if (!showing) return;
    // Emptied first, so a callback may show the next ad, and a repeated Close does nothing. The
    // reward is reported before the closing.
    const AdEvents events = *std::exchange(showing, std::nullopt);
    if (watchedToTheEnd) events.rewardEarned();
    events.closed();
}

}  // namespace services
