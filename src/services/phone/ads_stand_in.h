// An ad network with one silent house ad. Its script is "ads_stand_in".
#pragma once

#include <optional>

#include "base/event.h"
#include "services/ads.h"

namespace services {

class AdsStandIn final : public Ads, public base::Tracked {
public:
    base::Task<> Initialise() override;
    base::Task<Ad> Load(AdKind kind, const std::string& unitId) override;
    void Show(const Ad& ad, bool withSound, AdEvents events) override;

    /// The ad is to be put on screen, and ended with Close.
    base::Event<AdKind> shown;
    void Close(bool watchedToTheEnd);

private:
    std::optional<AdEvents> showing;
};

}  // namespace services
