// Reports to the services that measure the game. They are sent and forgotten.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace services {

enum class Destination { Backend, GameAnalytics, Social, Attribution, Mediation, Offers };

struct Report {
    Destination destination;
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters = {};
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void Send(Report report) = 0;
};

Analytics& TheAnalytics();

}  // namespace services
