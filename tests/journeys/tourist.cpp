#include "journeys/tourist.h"

#include <gtest/gtest.h>

#include "base/strings.h"
#include "journeys/tour_checks.h"
#include "journeys/tour_sides_and_counts.h"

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
/// A button anchored in a corner stands at least this far inside both edges of the screen, in layout units.
constexpr int CORNER_MARGIN = 16;
/// A button comes this near two edges, in layout units, to count as standing in their corner.
constexpr int CORNER_REACH = 130;
/// The layouts' height, and the narrowest shape that they fill before bars go above and below.
constexpr int CANVAS_HEIGHT = 1080;
constexpr float NARROWEST_ASPECT = 4 / 3.0f;

std::array<int, 2> SizeOf(std::string_view size) {
    const std::vector<std::string> sides = base::Split(size, "x");
    return {base::ParseInt(sides.at(0)).value(), base::ParseInt(sides.at(1)).value()};
}

bool Overlap(const std::array<int, 4>& a, const std::array<int, 4>& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

/// One is the other or holds it.
bool IsKin(const SeenWidget& a, const SeenWidget& b) {
    return a.path.starts_with(b.path) || b.path.starts_with(a.path);
}

/// The layout and the page of it that a widget stands on: "squad/customise" for
/// "squad/customise/content/save".
std::string_view PageOf(std::string_view path) {
    const size_t layout = path.find('/');
    return path.substr(0, layout == std::string_view::npos ? layout : path.find('/', layout + 1));
}

/// Fails on a button in a corner of the screen that stands flush on its edges or over any other widget.
void ExpectCornerButtonsClear(const std::vector<SeenWidget>& widgets, std::string_view window,
                              std::string_view name) {
    const auto [width, height] = SizeOf(window);
    // A window narrower than the layouts serve shows them in a band across its middle.
    const float shown = std::min(float(height), width / NARROWEST_ASPECT);
    const float top = (height - shown) / 2;
    const float units = CANVAS_HEIGHT / shown;
    for (const SeenWidget& button : widgets) {
        // A labelled button of its own: tiles and glyphs, and the entries of a list, belong to rows and bars
        // that scroll or wrap.
        if (!button.tappable || button.text.empty() || base::Contains(button.path, "[")) continue;
        const auto [x, y, w, h] = button.rect;
        const float across = std::min(x, width - x - w) * units;
        const float down = std::min(y - top, top + shown - y - h) * units;
        // Whatever reaches past the screen is scrolling by, not anchored in a corner.
        const bool isInCorner = across >= 0 && down >= 0 && across < CORNER_REACH && down < CORNER_REACH &&
                                w < width / 3 && h < shown / 3;
        if (!isInCorner) continue;
        EXPECT_GE(std::min(across, down), CORNER_MARGIN)
            << button.path << " stands flush on the screen's edge, in " << name;
        // Another page, or a layout beneath, is hidden by the one the button stands on.
        for (const SeenWidget& other : widgets) {
            if (PageOf(other.path) != PageOf(button.path)) continue;
            EXPECT_TRUE(IsKin(button, other) || !Overlap(button.rect, other.rect))
                << button.path << " in its corner covers " << other.path << " (\"" << other.text << "\"), in "
                << name;
        }
    }
}

/// Fails on a pop-up's close button that stands over any of the pop-up's texts.
void ExpectCloseButtonsClear(const std::vector<SeenWidget>& widgets, std::string_view name) {
    for (const SeenWidget& close : widgets) {
        if (!close.tappable || !close.path.ends_with("/close")) continue;
        // The button stands in the pop-up, or on the panel of a pop-up of the kit.
        std::string popUp = close.path.substr(0, close.path.rfind('/'));
        if (popUp.ends_with("/panel")) popUp.resize(popUp.rfind('/'));
        popUp += '/';
        for (const SeenWidget& text : widgets) {
            if (text.text.empty() || !text.path.starts_with(popUp) || IsKin(close, text)) continue;
            EXPECT_FALSE(Overlap(close.rect, text.rect))
                << text.path << " (\"" << text.text << "\") runs under " << close.path << ", in " << name;
        }
    }
}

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
        ExpectNoFilePath(widget, name);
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
    const std::vector<SeenWidget> widgets = game.Widgets();
    ExpectNoCountBelowZero(widgets, name);
    ExpectCornerButtonsClear(widgets, window, name);
    ExpectCloseButtonsClear(widgets, name);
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

/// The paths of what takes a tap beside `opener`, in the panel that holds it: a pop-up's own buttons, when it
/// stands in one.
std::vector<std::string> TappableBeside(const std::vector<SeenWidget>& widgets, std::string_view opener) {
    const auto found = std::ranges::find_if(
        widgets, [&](const SeenWidget& widget) { return widget.tappable && widget.path.ends_with(opener); });
    if (found == widgets.end()) return {};
    const std::string panel = found->path.substr(0, found->path.rfind('/') + 1);
    std::vector<std::string> paths;
    for (const SeenWidget& widget : widgets) {
        // Lists scroll and wrap, and carousels turn their pages, by themselves.
        const bool moves = base::Contains(widget.path, "[") || base::Contains(widget.path, "/carousel/");
        if (widget.tappable && widget.path.starts_with(panel) && !moves) paths.push_back(widget.path);
    }
    return paths;
}

/// The back key that left what was opened closed that alone: what lay beneath takes its taps again.
void ExpectStillThere(const std::vector<SeenWidget>& widgets, const std::vector<std::string>& beneath,
                      std::string_view name) {
    for (const std::string& path : beneath) {
        const auto back = std::ranges::find(widgets, path, &SeenWidget::path);
        EXPECT_TRUE(back != widgets.end() && back->tappable)
            << "leaving " << name << " by the back key closed " << path << " beneath it as well";
    }
}

}  // namespace

void Tourist::LookAtEverySize(std::string_view name) {
    // A few frames at each size, and no more: a carousel that turns meanwhile would lose its labels as well.
    constexpr float FRAMES_AT_EACH_SIZE = 0.05f;
    game.Run(1);
    const auto before = Labels(game.Widgets());
    const std::string usual = WindowSize();
    std::string_view last = usual;
    for (const std::string_view size : OTHER_SIZES) {
        DragWindow(game, last, size);
        window = size;
        Look(fmt::format("{}_{}", name, size), FRAMES_AT_EACH_SIZE);
        last = size;
    }
    DragWindow(game, last, usual);
    window = usual;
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
    int pairs = 0;
    for (const SeenWidget& top : widgets) {
        if (!base::Contains(top.path, over)) continue;
        for (const SeenWidget& bottom : widgets) {
            if (!base::Contains(bottom.path, under) || top.path.starts_with(bottom.path) ||
                bottom.path.starts_with(top.path))
                continue;
            ++pairs;
            EXPECT_FALSE(Overlap(top.rect, bottom.rect))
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
    game.Run(TRANSITION_TIME);
    const std::vector<std::string> beneath = TappableBeside(game.Widgets(), widget);
    TapAndLook(widget, name);
    if (game.CanTap(widget)) game.Fail(fmt::format("{} did not open", name));
    if (inside) inside();
    game.PressBack();
    game.Run(TRANSITION_TIME);
    if (!game.CanTap(widget)) game.Fail(fmt::format("the back key did not leave {}", name));
    ExpectStillThere(game.Widgets(), beneath, name);
}

}  // namespace journeys
