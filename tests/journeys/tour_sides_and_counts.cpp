/*
 * Judges kits by the mean colour of a patch of pixels, and looks through widget texts for amounts
 * below zero. Kits are measured in two ways: from the shirt pictures in the assets, pair by pair
 * within each list, and from a screenshot, at the place above each side's card where the chest of
 * its figure is expected. Both ways go through `MeanColour` and `Difference` and share one
 * threshold.
 */
#include "journeys/tour_sides_and_counts.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <ranges>

#include "base/files.h"
#include "base/json.h"
#include "base/strings.h"
#include "engine/render/texture.h"
#include "journeys/tourist.h"

namespace journeys {
namespace {

/// The chest of a figure standing over his card, as shares of the card's width and of the height above it.
constexpr float CHEST_HALF_WIDTH = 0.06f;
constexpr float CHEST_TOP = 0.38f;
constexpr float CHEST_BOTTOM = 0.5f;
/// Two shirts nearer than this in colour, out of 441 from black to white, are one kit.
constexpr double LEAST_KIT_DIFFERENCE = 60;
/// The front of the shirt, in a kit's picture, as a share of its height from the top.
constexpr float SHIRT_FRONT_BOTTOM = 0.44f;

// The right and bottom edges are exclusive. The rectangle is cut to the picture, so a patch partly
// outside it averages only the pixels inside. Pixels take four bytes each, and the fourth is left
// out of the mean.
std::array<double, 3> MeanColour(const engine::Bitmap& picture, int left, int top, int right, int bottom) {
    std::array<double, 3> sum{};
    int count = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, picture.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, picture.width); ++x) {
            const size_t at = (size_t(y) * picture.width + x) * 4;
            for (int channel = 0; channel < 3; ++channel) sum[channel] += picture.pixels[at + channel];
            ++count;
        }
    }
    // A patch without pixels has a count of 0, and dividing by 1 then leaves it black.
    for (double& channel : sum) channel /= std::max(count, 1);
    return sum;
}

// Straight-line distance between two colours. (200, 30, 30) and (160, 80, 30) are about 64 apart
// and pass the limit of 60; (200, 30, 30) and (160, 30, 30) are 40 apart and count as one kit.
double Difference(const std::array<double, 3>& one, const std::array<double, 3>& other) {
    return std::hypot(one[0] - other[0], one[1] - other[1], one[2] - other[2]);
}

std::string Shade(const std::array<double, 3>& colour) {
    return fmt::format("{:.0f} {:.0f} {:.0f}", colour[0], colour[1], colour[2]);
}

Json ReadBaked(std::string_view file) {
    const base::Path path = base::AssetsFolder() / "data" / file;
    const std::optional<Json> read = base::ParseJson(base::ReadFile(path).value_or(""));
    // The ASSERT macros work only in functions that return nothing, so the failure is recorded
    // this way.
    if (!read) ADD_FAILURE() << "cannot read " << path.string();
    return read.value_or(Json::object());
}

}  // namespace

// Compares kits within the catalogue and within the franchises, but never one from each.
void ExpectEveryTwoKitsThatMeetApart() {
    std::vector<std::string> catalogue, franchises;
    const Json cards = ReadBaked("catalogue.json"), teams = ReadBaked("franchises.json");
    for (const Json& card : cards["myJerseyCardPack"]["jerseyCards"])
        catalogue.push_back(card.value("jersey_texture_id", ""));
    for (const Json& team : teams["iplteams"]) franchises.push_back(team.value("jerseyid", ""));
    ASSERT_GE(catalogue.size(), 2u);
    ASSERT_GE(franchises.size(), 2u);

    std::map<std::string, std::array<double, 3>> fronts;
    // Indexing creates the entry, so a kit that is in both lists is decoded and measured once.
    for (const std::string& kit : catalogue) fronts[kit];
    for (const std::string& kit : franchises) fronts[kit];
    for (auto& [kit, front] : fronts) {
        const base::Path file = base::AssetsFolder() / "LiveJerseys" / kit / "gencostume_rh.png";
        const engine::TexturePtr picture = engine::Texture::Decode(base::ReadFile(file).value_or(""));
        ASSERT_TRUE(picture) << "cannot read " << file.string();
        const engine::Bitmap& pixels = picture->Pixels();
        // Full width, from the top: a picture 256 pixels high is averaged over its first 112 rows.
        front = MeanColour(pixels, 0, 0, pixels.width, static_cast<int>(pixels.height * SHIRT_FRONT_BOTTOM));
    }
    for (const std::vector<std::string>* meeting : {&catalogue, &franchises}) {
        for (size_t one = 0; one < meeting->size(); ++one) {
            // Starting past `one` compares each pair once. An id that stands twice in the same
            // list has a distance of 0 and fails.
            for (size_t other = one + 1; other < meeting->size(); ++other) {
                const std::string &a = (*meeting)[one], &b = (*meeting)[other];
                EXPECT_GT(Difference(fronts[a], fronts[b]), LEAST_KIT_DIFFERENCE)
                    << a << " and " << b << " are one kit: " << Shade(fronts[a]) << " against "
                    << Shade(fronts[b]);
            }
        }
    }
}

void ExpectNoCountBelowZero(const std::vector<SeenWidget>& widgets, std::string_view name) {
    for (const SeenWidget& widget : widgets) {
        // What a room's loss takes away is a change, written with its sign.
        if (!widget.path.ends_with("/amount") || base::Contains(widget.path, "/lose/")) continue;
        // Without commas and spaces, "- 1,200" becomes "-1200" and is caught. A lone "-" passes,
        // as no digit follows it.
        const std::string figure = base::ReplaceAll(base::ReplaceAll(widget.text, ",", ""), " ", "");
        EXPECT_FALSE(figure.size() > 1 && figure[0] == '-' &&
                     std::isdigit(static_cast<unsigned char>(figure[1])))
            << widget.path << " (\"" << widget.text << "\") counts below zero, in " << name;
    }
}

void Tourist::ExpectSidesInTheirOwnKits(std::string_view playerCard, std::string_view opponentCard) {
    const std::string name = fmt::format("tour/{}_{:02}_kits", tour, ++stops);
    game.Screenshot(name);
    const base::Path file = base::ProgramFolder() / "screenshots" / WindowSize() / (name + ".png");
    const engine::TexturePtr picture = engine::Texture::Decode(base::ReadFile(file).value_or(""));
    ASSERT_TRUE(picture) << "cannot read " << file.string();
    // Read straight after the screenshot, with no frame run in between, so the rectangles fit the
    // picture they are used on.
    const std::vector<SeenWidget> widgets = game.Widgets();
    const auto chest = [&](std::string_view card) {
        // The card's extent is that of everything written on it.
        int left = INT_MAX, right = INT_MIN, top = INT_MAX;
        for (const SeenWidget& widget : widgets) {
            // The slash keeps out a card whose name merely begins with this one.
            if (!base::Contains(widget.path, fmt::format("{}/", card))) continue;
            left = std::min(left, widget.rect[0]);
            right = std::max(right, widget.rect[0] + widget.rect[2]);
            top = std::min(top, widget.rect[1]);
        }
        // With no widget found, `left` is still INT_MAX and `right` INT_MIN.
        if (left > right) game.Fail(fmt::format("there is no {} to stand over", card));
        const int middle = (left + right) / 2;
        const int half = static_cast<int>((right - left) * CHEST_HALF_WIDTH);
        // The patch scales with the card and its distance from the top of the screen. A card from
        // x 100 to 300 with its top at 400 gives columns 188 to 211 and rows 152 to 199.
        return MeanColour(picture->Pixels(), middle - half, static_cast<int>(top * CHEST_TOP), middle + half,
                          static_cast<int>(top * CHEST_BOTTOM));
    };
    const std::array<double, 3> player = chest(playerCard), opponent = chest(opponentCard);
    EXPECT_GT(Difference(player, opponent), LEAST_KIT_DIFFERENCE)
        << "both sides wear one kit, in " << tour << ": " << Shade(player) << " against " << Shade(opponent);
}

}  // namespace journeys
