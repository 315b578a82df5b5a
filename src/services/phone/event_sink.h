// Where every report ends: "events.log" in the profile, begun anew each run, and a list of the latest.
#pragma once

#include <deque>
#include <fstream>

#include "services/analytics.h"

namespace services {

class EventSink final : public Analytics {
public:
    void Send(Report report) override;

    const std::deque<Report>& Latest() const { return latest; }

private:
    std::deque<Report> latest;
    std::ofstream file;
};

}  // namespace services
