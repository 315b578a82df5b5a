#include "journeys/tour_checks.h"

#include <regex>

#include <gtest/gtest.h>

#include "base/strings.h"

namespace journeys {
namespace {

/// A folder and a name in it, from the root or a drive; or a file of a kind the game keeps, in a folder.
const std::regex FILE_PATH(R"((^|[\s"'(])(~|[A-Za-z]:)?[\\/]([\w.-]+[\\/])+[\w.-]+|[\w.-]+[\\/][\w.-]+\.)"
                           R"((xml|json|txt|png|db|log|ini|sqlite)\b)",
                           std::regex::icase);

/// Every stadium of the offline road and every city that one of the six grounds stands for, as the game
/// writes them.
constexpr std::string_view PLACES[] = {
    "JAIPUR",     "DUBAI",     "CHENNAI", "COLOMBO",   "LORDS",   "MANCHESTER", "MELBOURNE", "SHARJAH",
    "FAISALABAD", "BANGALORE", "DELHI",   "HYDERABAD", "KOLKATA", "PUNE",       "DHAKA",     "DHARMASHALA",
    "KARACHI",    "MUMBAI",    "SYDNEY",  "STREET",    "SCHOOL",  "CLUB",       "CAPE TOWN",
};

bool IsPlace(std::string_view text) {
    return std::ranges::find(PLACES, text) != std::end(PLACES);
}

/// What a widget names, by its path: the ground on the versus page and the card, a side on its score card.
std::optional<std::string> NamedBy(std::string_view path) {
    if (path.ends_with("intro/stadium") || path.ends_with("venue/value")) return "the ground";
    if (path.ends_with("/team") && base::Contains(path, "duel/player/")) return "the player's side";
    if (path.ends_with("/team") && base::Contains(path, "duel/opponent/")) return "the opponent's side";
    return std::nullopt;
}

}  // namespace

void ExpectNoFilePath(const SeenWidget& widget, std::string_view name) {
    EXPECT_FALSE(std::regex_search(widget.text, FILE_PATH))
        << widget.path << " (\"" << widget.text << "\") shows where a file lies, in " << name;
}

void MatchNames::Read() {
    for (const SeenWidget& widget : game.Widgets()) {
        const std::optional<std::string> what = NamedBy(widget.path);
        if (what && !widget.text.empty()) names[*what].emplace(base::ToUpper(widget.text), widget.path);
    }
    // The boards and the grass letter the ground's name among their scores and their welcome.
    for (const Json& sign : game.Do("signs").at("signs")) {
        const std::string text = base::ToUpper(sign.get<std::string>());
        if (IsPlace(text)) names["the ground"].emplace(text, "the lettering on the ground");
    }
}

void MatchNames::ExpectOneEach(std::string_view match) const {
    EXPECT_TRUE(names.contains("the ground")) << "nothing named the ground of " << match;
    for (const auto& [what, called] : names) {
        std::vector<std::string> seen;
        for (const auto& [name, where] : called) seen.push_back(fmt::format("\"{}\" on {}", name, where));
        EXPECT_EQ(called.size(), 1u) << what << " of " << match << " goes by " << base::Join(seen, " and ");
    }
}

std::string MatchNames::Ground() const {
    const auto ground = names.find("the ground");
    return ground == names.end() || ground->second.empty() ? "" : ground->second.begin()->first;
}

}  // namespace journeys
