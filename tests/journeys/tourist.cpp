#include "journeys/tourist.h"

#include <gtest/gtest.h>

#include "base/strings.h"

namespace journeys {
namespace {

constexpr int SMALLEST_TARGET = 88;
/// Below this a text is too small to read, whether set so or shrunk to fit.
constexpr int SMALLEST_TEXT = 24;
/// Only the developers tap these.
constexpr std::string_view HIDDEN_SWITCHES[] = {"/reporter", "/card/avatar"};
/// The lesson points at what lies under the match's dims, and the phone's own sheets stand over the game;
/// though neither over its own dims.
constexpr std::string_view OVERLAYS[] = {"lesson/", "phone/"};
constexpr int STEPS_PER_FRAME = 5;
/// Narrower than the layouts serve, the two ends of what they do, and a full screen.
constexpr std::string_view OTHER_SIZES[] = {"720x1280", "1024x768", "2400x1080", "1920x1080"};
constexpr double LONGEST_FILM = 60;
constexpr float TRANSITION_TIME = 0.7f;

/// A pop-up stands over everything of the screen beneath it, the figures that a camera draws into it too.
void ExpectNoFigureOverAPopUp(const SeenWidget& widget, std::string_view name) {
    EXPECT_TRUE(widget.underCamera.empty()) << widget.path << " of a pop-up is covered by the figure of "
                                            << widget.underCamera << ", in " << name;
}

}  // namespace

void Tourist::Look(std::string_view name, float settlingSeconds) {
    game.Run(settlingSeconds);
    game.Screenshot(fmt::format("tour/{}_{:02}_{}", tour, ++stops, name));
    for (const SeenWidget& widget : game.Widgets()) {
        ExpectNoFigureOverAPopUp(widget, name);
        if (widget.textSize > 0) {
            EXPECT_GE(widget.textSize, SMALLEST_TEXT)
                << widget.path << " (\"" << widget.text << "\") is too small to read, in " << name;
        }
        EXPECT_FALSE(widget.spills) << widget.path << " (\"" << widget.text
                                    << "\") runs out of its panel, in " << name;
        const auto overlays = [&](std::string_view layer) {
            return widget.path.starts_with(layer) && !widget.aboveDim.starts_with(layer);
        };
        EXPECT_TRUE(widget.aboveDim.empty() || std::ranges::any_of(OVERLAYS, overlays))
            << widget.path << " is drawn over " << widget.aboveDim << ", in " << name;
        const auto isWidget = [&](std::string_view id) { return widget.path.ends_with(id); };
        if (!widget.tappable || std::ranges::any_of(HIDDEN_SWITCHES, isWidget)) continue;
        EXPECT_FALSE(widget.dead) << widget.path << " does nothing, in " << name;
        EXPECT_GE(widget.height, SMALLEST_TARGET) << widget.path << " is too small to tap, in " << name;
    }
}

namespace {

/// Each label's words, with its figures left out: a clock may tick while the window changes.
std::map<std::string, std::vector<std::string>> Labels(const std::vector<SeenWidget>& widgets) {
    std::map<std::string, std::vector<std::string>> labels;
    for (const SeenWidget& widget : widgets) {
        if (widget.text.empty()) continue;
        std::vector<std::string>& words = labels[widget.path];
        for (const std::string& word : base::Split(base::ReplaceAll(widget.text, "\n", " "), " ")) {
            if (word.empty()) continue;
            words.push_back(std::ranges::any_of(word, [](char c) { return std::isdigit(c); }) ? "#" : word);
        }
    }
    return labels;
}

std::array<int, 2> SizeOf(std::string_view size) {
    const std::vector<std::string> sides = base::Split(size, "x");
    return {base::ParseInt(sides.at(0)).value(), base::ParseInt(sides.at(1)).value()};
}

/// As a player drags the window's corner: a frame at each size on the way.
void DragWindow(Game& game, std::string_view from, std::string_view to) {
    constexpr int STEPS = 3;
    constexpr float FRAME = 1 / 70.f;
    const auto [fromWidth, fromHeight] = SizeOf(from);
    const auto [toWidth, toHeight] = SizeOf(to);
    for (int step = 1; step <= STEPS; ++step) {
        const int width = fromWidth + (toWidth - fromWidth) * step / STEPS;
        const int height = fromHeight + (toHeight - fromHeight) * step / STEPS;
        game.Do(fmt::format("app size {}x{}", width, height));
        game.Run(FRAME);
    }
}

}  // namespace

void Tourist::LookAtEverySize(std::string_view name) {
    // A few frames at each size, and no more: a carousel that turns meanwhile would lose its labels as well.
    constexpr float FRAMES_AT_EACH_SIZE = 0.05f;
    game.Run(1);
    const auto before = Labels(game.Widgets());
    const std::string window = WindowSize();
    std::string_view last = window;
    for (const std::string_view size : OTHER_SIZES) {
        DragWindow(game, last, size);
        Look(fmt::format("{}_{}", name, size), FRAMES_AT_EACH_SIZE);
        last = size;
    }
    DragWindow(game, last, window);
    Look(name, FRAMES_AT_EACH_SIZE);
    const auto after = Labels(game.Widgets());
    for (const auto& [path, words] : before) {
        const auto found = after.find(path);
        EXPECT_TRUE(found != after.end() && found->second == words)
            << path << " (\"" << base::Join(words, " ") << "\") was lost on resizing the window, in " << name;
    }
}

void Tourist::ExpectApart(std::string_view over, std::string_view under) {
    const std::vector<SeenWidget> widgets = game.Widgets();
    const auto overlap = [](const std::array<int, 4>& a, const std::array<int, 4>& b) {
        return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
    };
    int pairs = 0;
    for (const SeenWidget& top : widgets) {
        if (!base::Contains(top.path, over)) continue;
        for (const SeenWidget& bottom : widgets) {
            if (!base::Contains(bottom.path, under) || top.path.starts_with(bottom.path) ||
                bottom.path.starts_with(top.path))
                continue;
            ++pairs;
            EXPECT_FALSE(overlap(top.rect, bottom.rect))
                << top.path << " covers " << bottom.path << " in " << tour;
        }
    }
    EXPECT_GT(pairs, 0) << "nothing on screen is under " << over << " and " << under;
}

void Tourist::FilmUntil(Batter& batter, const std::function<bool()>& isOver) {
    for (const double start = game.Time(); !isOver();) {
        if (game.Time() - start > LONGEST_FILM) game.Fail("the play never ended");
        game.Screenshot(fmt::format("tour/{}_film/{:03}", tour, ++frames));
        for (int step = 0; step < STEPS_PER_FRAME; ++step) batter.Step();
    }
}

void Tourist::Tap(std::string_view widget) {
    game.Run(TRANSITION_TIME);
    game.Tap(widget);
}

void Tourist::TapAndLook(std::string_view widget, std::string_view name) {
    Tap(widget);
    Look(name);
}

void Tourist::Visit(std::string_view widget, std::string_view name, const std::function<void()>& inside) {
    TapAndLook(widget, name);
    if (game.CanTap(widget)) game.Fail(fmt::format("{} did not open", name));
    if (inside) inside();
    game.PressBack();
    game.Run(TRANSITION_TIME);
    if (!game.CanTap(widget)) game.Fail(fmt::format("the back key did not leave {}", name));
}

}  // namespace journeys
