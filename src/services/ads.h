// Full-screen advertisements. One is loaded, shown once and thrown away.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/task.h"

namespace services {

enum class AdKind { Rewarded, Interstitial };

struct Ad {
    AdKind kind = AdKind::Rewarded;
    std::string unitId;
};

struct AdValue {
    int64_t millionths = 0;
    std::string currencyCode;
};

/// Either `failed` alone, or the others in this order. An early close earns no reward.
struct AdEvents {
    std::function<void(const std::string& error)> failed = [](const std::string&) {};
    std::function<void()> opened = [] {};
    std::function<void(const AdValue&)> paid = [](const AdValue&) {};
    std::function<void()> rewardEarned = [] {};
    std::function<void()> closed = [] {};
};

class Ads {
public:
    virtual ~Ads() = default;

    virtual base::Task<> Initialise() = 0;
    virtual base::Task<Ad> Load(AdKind kind, const std::string& unitId) = 0;
    virtual void Show(const Ad& ad, bool withSound, AdEvents events) = 0;
};

Ads& TheAds();

}  // namespace services
