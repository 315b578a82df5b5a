// The server, under the load generator's default crowd.

#include "bench/bench.h"
#include "journeys/game.h"

namespace bench {

void MeasureServer() {
    const base::TempFolder data;
    const journeys::Server server(data.GetPath());
    const base::Json load = server.PutUnderLoad();

    Report("duels at once", load.at("duels"), "");
    Report("signing everyone in", load.at("secondsToGather"), "s");
    Report("new rooms meanwhile", load.at("roomsOpened"), "");
    for (const std::string kind : {"relayed", "saves", "pings"}) {
        const base::Json& delays = load.at(kind);
        const auto limit = kind == "relayed" ? std::optional(Target{Target::AtMost, 20}) : std::nullopt;
        Report(kind, delays.at("perSecond"), "a second");
        Report(kind + ", lost", delays.at("lost"), "", Target{Target::AtMost, 0});
        Report(kind + ", median", delays.at("medianMs"), "ms");
        Report(kind + ", 99 % within", delays.at("p99Ms"), "ms", limit);
        Report(kind + ", slowest", delays.at("worstMs"), "ms");
    }
    Report("most memory", PeakMegabytes(server.ProcessId()), "MB", Target{Target::AtMost, 500});
}

}  // namespace bench
