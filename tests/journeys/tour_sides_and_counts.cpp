#include "journeys/tour_sides_and_counts.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/files.h"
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
    for (double& channel : sum) channel /= std::max(count, 1);
    return sum;
}

}  // namespace

void ExpectNoCountBelowZero(const std::vector<SeenWidget>& widgets, std::string_view name) {
    for (const SeenWidget& widget : widgets) {
        // What a room's loss takes away is a change, written with its sign.
        if (!widget.path.ends_with("/amount") || base::Contains(widget.path, "/lose/")) continue;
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
    const std::vector<SeenWidget> widgets = game.Widgets();
    const auto chest = [&](std::string_view card) {
        // The card's extent is that of everything written on it.
        int left = INT_MAX, right = INT_MIN, top = INT_MAX;
        for (const SeenWidget& widget : widgets) {
            if (!base::Contains(widget.path, fmt::format("{}/", card))) continue;
            left = std::min(left, widget.rect[0]);
            right = std::max(right, widget.rect[0] + widget.rect[2]);
            top = std::min(top, widget.rect[1]);
        }
        if (left > right) game.Fail(fmt::format("there is no {} to stand over", card));
        const int middle = (left + right) / 2;
        const int half = static_cast<int>((right - left) * CHEST_HALF_WIDTH);
        return MeanColour(picture->Pixels(), middle - half, static_cast<int>(top * CHEST_TOP), middle + half,
                          static_cast<int>(top * CHEST_BOTTOM));
    };
    const std::array<double, 3> player = chest(playerCard), opponent = chest(opponentCard);
    const double difference =
        std::hypot(player[0] - opponent[0], player[1] - opponent[1], player[2] - opponent[2]);
    EXPECT_GT(difference, LEAST_KIT_DIFFERENCE)
        << "both sides wear one kit, in " << tour << ": "
        << fmt::format("{:.0f} {:.0f} {:.0f}", player[0], player[1], player[2]) << " against "
        << fmt::format("{:.0f} {:.0f} {:.0f}", opponent[0], opponent[1], opponent[2]);
}

}  // namespace journeys
