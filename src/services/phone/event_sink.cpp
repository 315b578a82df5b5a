/*
 * Writes a report as one line of the log, flushed at once, then keeps it in memory among the
 * latest 2000.
 */
#include "services/phone/event_sink.h"

#include <iomanip>

#include "engine/host/application.h"

namespace services {

void EventSink::Send(Report report) {
    constexpr size_t REPORTS_KEPT = 2000;
    constexpr const char* DESTINATIONS[] = {"backend",     "analytics", "social",
                                            "attribution", "mediation", "offers"};

    if (!file.is_open()) file.open(engine::Application::profileFolder / "events.log");
    // The destination's number picks the name, so the list must keep the enum's order: 2 gives
    // "social".
    file << DESTINATIONS[static_cast<int>(report.destination)] << ' ' << report.name;
    for (const auto& [name, value] : report.parameters) file << ' ' << name << '=' << std::quoted(value);
    file << std::endl;

    if (latest.size() == REPORTS_KEPT) latest.pop_front();
    latest.push_back(std::move(report));
}

}  // namespace services
