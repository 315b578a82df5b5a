// Fills the nodes that the game cannot start without from the baked files, and keeps the card deals open.
// A file is taken once: the operator's changes stand until a new release ships a different one.

#include "base/crypto.h"
#include "server/modules.h"

namespace server {
namespace {

constexpr std::array SEEDED_NODES = {"InitCardData", "StoreData"};
constexpr const char* RELEASE_INFO = "ReleaseInfoAndroid";
constexpr const char* DEALS_EXPIRY = "StoreData/expiryTime";
/// The reminder that the deals are about to end needs more than twelve hours in hand.
constexpr double SHORTEST_DEAL_HOURS = 13;

class Seed final : public Module {
public:
    explicit Seed(Hub& hub) : Module(hub) {
        hub.started.Add(this, &Seed::Plant);
        hub.reloaded.Add(this, [this] { dealsEnd = {}; });
        hub.ticked.Add(this, &Seed::KeepDealsOpen);
        hub.OnCommand("roll-deals",
                      {"", "end the card deals and open the next ones", [this](Arguments) {
                           OpenDealsUntil(std::max(StoredDealsEnd().AddDays(1), NextDealsEnd()));
                           return "the deals run until " + dealsEnd.ToString();
                       }});
    }

private:
    void Plant() {
        for (const std::string node : SEEDED_NODES)
            PlantFile(node, hub.settings.seedFolder / (node + ".json"));
        if (hub.tree.Get(RELEASE_INFO).is_null()) {
            hub.tree.Set(RELEASE_INFO, {{"forcedUpdate", "no"}, {"infoText", ""}, {"versionCode", "1.0.0"}});
        }
    }

    void PlantFile(const std::string& node, const base::Path& file) {
        const std::string text = base::ReadFile(file).value_or("");
        const std::string digest = base::ToHex(base::Sha256(text));
        if (hub.Recall("seed." + node) == digest) return;
        const std::optional<base::Json> value = base::ParseJson(text);
        if (!value) return base::LogWarning("Cannot seed {} from {}", node, file.string());
        hub.sql.Transaction([&] {
            hub.tree.Set(node, *value);
            hub.Remember("seed." + node, digest);
            // The file's own date lies far ahead, for a game that has no server to roll it.
            if (node == "StoreData") OpenDealsUntil(NextDealsEnd());
        });
    }

    void KeepDealsOpen() {
        if (hub.Now() < dealsEnd) return;
        dealsEnd = StoredDealsEnd();
        if (hub.Now() >= dealsEnd) OpenDealsUntil(NextDealsEnd());
    }

    base::DateTime StoredDealsEnd() {
        const base::Json stored = hub.tree.Get(DEALS_EXPIRY);
        return base::DateTime::Parse(stored.is_string() ? stored.get<std::string>() : "")
            .value_or(base::DateTime());
    }

    base::DateTime NextDealsEnd() const { return hub.Now().AddHours(SHORTEST_DEAL_HOURS).Date().AddDays(1); }

    void OpenDealsUntil(base::DateTime end) {
        dealsEnd = end;
        if (!hub.tree.Get("StoreData").is_null()) hub.tree.Set(DEALS_EXPIRY, end.ToString());
    }

    base::DateTime dealsEnd;
};

}  // namespace

std::unique_ptr<Module> MakeSeed(Hub& hub) {
    return std::make_unique<Seed>(hub);
}

}  // namespace server
