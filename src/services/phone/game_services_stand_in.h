// Achievements and best scores kept in the profile. Their titles are in tables/game_services.json, and the
// script of the sign-in is "game_services_stand_in".
#pragma once

#include <vector>

#include "base/event.h"
#include "base/record.h"
#include "services/game_services.h"

namespace services {

/// An achievement or a leaderboard, as a service's console would list it.
struct ServiceEntry {
    std::string id;
    std::string title;
    RECORD(ServiceEntry, id, title)
};

struct ServiceConsole {
    /// By the name that the game knows each by.
    base::OrderedMap<std::string, ServiceEntry> achievements, leaderboards;
    RECORD(ServiceConsole, achievements, leaderboards)
};

const ServiceConsole& TheServiceConsole();

class GameServicesStandIn final : public GameServices, public base::Tracked {
public:
    static constexpr int COMPLETE = 100;

    struct Line {
        std::string title;
        /// A score, or per cent of an achievement.
        int value = 0;
    };

    base::Task<> SignIn(Prompt prompt) override;
    void SignOut() override { signedIn = false; }
    bool IsSignedIn() const override { return signedIn; }
    std::string PlayerId() const override { return signedIn ? "local-player" : ""; }
    void ReportProgress(const std::string& achievementId, float percent) override;
    void ReportScore(const std::string& leaderboardId, int64_t score) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;

    /// The best that was reported under that id.
    static int Best(const std::string& id);

    base::Event<const std::vector<Line>&> achievementsShown, leaderboardsShown;

private:
    void KeepBest(const std::string& id, int value) const;

    bool signedIn = false;
};

}  // namespace services
