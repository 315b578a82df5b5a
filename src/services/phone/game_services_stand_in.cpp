/*
 * Keeps the best value per id in the preferences and raises events with titled lines when a list
 * is to be shown. Reports count only while signed in, but the lists can be read at any time.
 */
#include "services/phone/game_services_stand_in.h"

#include <climits>

#include "engine/host/preferences.h"
#include "engine/host/resources.h"
#include "services/phone/script.h"

namespace services {
namespace {

// Achievements and leaderboards share these keys, so an id used for both would share one value.
std::string KeyOf(const std::string& id) {
    return "stand_in_game_services_" + id;
}

std::vector<GameServicesStandIn::Line> LinesOf(const base::OrderedMap<std::string, ServiceEntry>& entries) {
    std::vector<GameServicesStandIn::Line> lines;
    for (const auto& [name, entry] : entries)
        lines.push_back({entry.title, GameServicesStandIn::Best(entry.id)});
    return lines;
}

}  // namespace

const ServiceConsole& TheServiceConsole() {
    static const ServiceConsole console =
        base::FromJsonText<ServiceConsole>(engine::Resources::LoadText("tables/game_services").value())
            .value();
    return console;
}

base::Task<> GameServicesStandIn::SignIn(Prompt /*prompt*/) {
    const base::Promise<> done;
    AnswerSoon(*this, [this, done] {
        if (!IsOnline()) return done.Fail("NetworkError");
        // Scripts other than Succeed, Ask included, end as a cancelled sign-in.
        if (ScriptOf("game_services_stand_in") != Script::Succeed) return done.Fail("Canceled");
        signedIn = true;
        done.Complete();
    });
    return done.GetTask();
}

void GameServicesStandIn::ReportProgress(const std::string& achievementId, float percent) {
    // The fraction is cut off, so 99.9 is kept as 99 and does not reach COMPLETE.
    KeepBest(achievementId, static_cast<int>(percent));
}

void GameServicesStandIn::ReportScore(const std::string& leaderboardId, int64_t score) {
    // Clamped before the narrowing, which could otherwise change the number: 3000000000 becomes
    // 2147483647, and -5 becomes 0.
    KeepBest(leaderboardId, static_cast<int>(std::clamp<int64_t>(score, 0, INT_MAX)));
}

void GameServicesStandIn::ShowAchievements() {
    achievementsShown(LinesOf(TheServiceConsole().achievements));
}

void GameServicesStandIn::ShowLeaderboards() {
    leaderboardsShown(LinesOf(TheServiceConsole().leaderboards));
}

int GameServicesStandIn::Best(const std::string& id) {
    return engine::Preferences::GetInt(KeyOf(id));
}

void GameServicesStandIn::KeepBest(const std::string& id, int value) const {
    // An equal or lower value writes nothing, so reports may repeat or arrive out of order.
    if (signedIn && value > Best(id)) engine::Preferences::SetInt(KeyOf(id), value);
}

}  // namespace services
