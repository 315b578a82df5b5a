// The small things that a phone does for an app: links, the share sheet, the rating dialog, a buzz.
#pragma once

#include <string>

#include "base/files.h"
#include "base/task.h"

namespace services {

struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    std::string name;
    int memoryMegabytes = 0;
    int processors = 1;
};

struct Shared {
    std::string subject;
    std::string text;
    /// A picture, or empty.
    base::Path file = {};
};

struct RatingRequest {
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string laterLabel;
    std::string neverLabel;
};

inline constexpr const char* RATE_NOW = "2";
inline constexpr const char* RATE_LATER = "1";
inline constexpr const char* RATE_NEVER = "0";

class Device {
public:
    virtual ~Device() = default;

    virtual DeviceInfo Info() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual void Vibrate() = 0;

    /// Anything but an http, https or mailto link is refused.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Share(Shared shared) = 0;
    /// Answers RATE_NOW, RATE_LATER or RATE_NEVER.
    virtual base::Task<std::string> AskForRating(RatingRequest request) = 0;
};

Device& TheDevice();

}  // namespace services
