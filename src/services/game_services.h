// The phone's own achievements and leaderboards, with the screens that show them.
#pragma once

#include <cstdint>
#include <string>

#include "base/task.h"

namespace services {

class GameServices {
public:
    enum class Prompt { Once, Always };

    virtual ~GameServices() = default;

    /// Fails with the name of the status.
    virtual base::Task<> SignIn(Prompt prompt) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string PlayerId() const = 0;

    /// Both keep the best that was ever reported, and record nothing while signed out.
    virtual void ReportProgress(const std::string& achievementId, float percent) = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score) = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

GameServices& TheGameServices();

}  // namespace services
