/*
 * Turns a BallRecord into the text that is sent and back again. Underscores part the fields and
 * slashes the entries within one, and parsing yields either a whole record or none.
 */
#include "game/match/play/duel/duel_protocol.h"

#include "base/strings.h"
#include "game/records/data/team.h"

namespace game {
namespace {

using namespace base;

/// No referee checks a peer's runs, but they must not be able to overflow a total.
constexpr int LARGEST_ENTRY = 9999;

// Each entry brings its own slash, so an empty list is empty text.
std::string ListText(const std::vector<int>& entries) {
    std::string text;
    for (int entry : entries) text += fmt::format("{}/", entry);
    return text;
}

std::optional<std::vector<int>> ParseList(const std::string& text) {
    std::vector<std::string> pieces = Split(text, "/");
    // The closing slash leaves an empty last piece, so "1/6" without it is refused as cut off.
    // Split must return at least one piece even for empty text.
    if (!pieces.back().empty()) return std::nullopt;
    pieces.pop_back();

    std::vector<int> entries;
    for (const std::string& piece : pieces) {
        const std::optional<int> entry = ParseInt(piece);
        if (!entry || *entry < -LARGEST_ENTRY || *entry > LARGEST_ENTRY) return std::nullopt;
        entries.push_back(*entry);
    }
    return entries;
}

}  // namespace

std::string BallRecord::ToText() const {
    return fmt::format("{}_{}/{}_{}_{}_{}", ListText(balls), runs, wickets, striker, nonStriker,
                       ListText(sixDistances));
}

std::optional<BallRecord> BallRecord::Parse(const std::string& text) {
    const std::vector<std::string> fields = Split(text, "_");
    if (fields.size() < 4) return std::nullopt;
    const auto balls = ParseList(fields[0]);
    // The total is written without a closing slash, so one is added to reuse ParseList and its
    // bounds: "2/1" becomes 2 runs and 1 wicket.
    const auto total = ParseList(fields[1] + "/");
    const auto striker = ParseInt(fields[2]);
    const auto nonStriker = ParseInt(fields[3]);
    const auto distances = ParseList(fields.size() > 4 ? fields[4] : "");
    if (!balls || !total || total->size() != 2 || !striker || !nonStriker || !distances) return std::nullopt;
    // A list of distances may be absent, but if present it must cover every ball.
    if (!distances->empty() && distances->size() < balls->size()) return std::nullopt;

    const auto inEleven = [](int place) { return std::clamp<int>(place, 1, ELEVEN); };
    return BallRecord{*balls,    total->front(), total->back(), inEleven(*striker), inEleven(*nonStriker),
                      *distances};
}

}  // namespace game
