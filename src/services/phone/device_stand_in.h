// The desktop in a phone's place. A link is shown to the player first, and goes to the desktop's opener only
// if they say so.
#pragma once

#include <vector>

#include "base/event.h"
#include "services/device.h"

namespace services {

class DeviceStandIn final : public Device {
public:
    DeviceInfo Info() const override;
    bool IsNetworkReachable() const override;
    void Vibrate() override;
    void OpenUrl(const std::string& url) override;
    void Share(Shared shared) override { shareAsked(shared); }
    base::Task<std::string> AskForRating(RatingRequest request) override;

    /// Hands the last link to the program that the "url_opener" setting names. False when that cannot start.
    bool LaunchLastUrl() const;

    base::Event<const std::string&> urlAsked;
    base::Event<const Shared&> shareAsked;
    base::Event<const RatingRequest&, base::Promise<std::string>> ratingAsked;
    std::vector<std::string> openedUrls;
    /// What Info() gives as the processor count; 0 asks the machine.
    int processors = 0;
};

}  // namespace services
