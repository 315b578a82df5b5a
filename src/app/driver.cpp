#include "app/driver.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>

#include "app/session.h"
#include "base/clock.h"
#include "base/json.h"
#include "base/strings.h"
#include "engine/audio/audio.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/render/draw_record.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_system.h"
#include "game/match/play/core/ball.h"

namespace app {
namespace {

using namespace engine;

/// Of all the game's threads, the rasteriser's among them.
double ProcessorMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

constexpr float FRAME_TIME = 1.0f / 70;
/// The longest that a tap waits for its button to come to rest: longer than any pop-up takes to open.
constexpr int SETTLING_FRAMES = 70;
constexpr float STILL_PIXELS = 0.5f;
constexpr float LONGEST_WAIT = 1e9f;
constexpr float MAX_WHEEL_NOTCHES = 100;

/// Where simulated time had got to, so that the next run on this profile does not begin in the past.
constexpr std::string_view CLOCK_FILE = "driver-clock";
constexpr CalendarDate FIRST_DAY{.year = 2027, .month = 1, .day = 4, .hour = 9};

struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : Split(text, " ")) {
        if (word.empty()) continue;
        const std::optional<float> number = ParseFloat(word);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

float CheckedSeconds(std::optional<float> seconds) {
    if (!seconds || *seconds < 0 || *seconds > LONGEST_WAIT) throw BadCommand("expected a number of seconds");
    return *seconds;
}

/// Commands count pixels from the top; the engine counts from the bottom.
Vec2 FlipY(Vec2 pixel) {
    return {pixel.x, Application::screenSize.y - pixel.y};
}

DateTime StartOfTime(const Options& options) {
    // An outside server keeps the real date, and the two should agree.
    if (!options.server.empty()) return WallClock().UtcNow();
    const std::optional<int64_t> reached = ParseInt64(ReadFile(options.profile / CLOCK_FILE).value_or(""));
    return reached ? DateTime::FromUnixMilliseconds(*reached) : DateTime(FIRST_DAY);
}

class Driver {
public:
    explicit Driver(const Options& options) : session(options) {}

    Json Execute(std::string_view line) {
        const std::string_view name = line.substr(0, line.find(' '));
        // One space parts the command from its argument. Text is typed exactly as it is given, spaces at
        // either end too; the other arguments are words and numbers, which spaces around them do not change.
        std::string_view argument = line.substr(std::min(name.size() + 1, line.size()));
        if (name != "type") argument = Trim(argument);
        extras = Json::object();
        // Another game may have had its turn since the last command.
        session.Settle();
        std::string error;
        try {
            (this->*CommandNamed(name))(argument);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        session.Settle();
        RememberClock();

        Json answer = {{"ok", error.empty()},
                       {"scene", Join(Scenes::LoadedNames(), "+")},
                       {"time", std::round(WallClock().SteadySeconds() * 1000) / 1000},
                       {"faults", FaultCount()}};
        if (!error.empty()) answer["error"] = error;
        answer.update(extras);
        return answer;
    }

private:
    using Command = void (Driver::*)(std::string_view argument);

    static Command CommandNamed(std::string_view wanted) {
        constexpr std::pair<std::string_view, Command> COMMANDS[] = {
            {"run", &Driver::Run},
            {"ui", &Driver::ListWidgets},
            {"tap", &Driver::Tap},
            {"drag", &Driver::Drag},
            {"wheel", &Driver::Wheel},
            {"key", &Driver::PressKey},
            {"type", &Driver::Type},
            {"shot", &Driver::Shoot},
            {"ball", &Driver::LocateBall},
            {"app", &Driver::MinimiseOrRestore},
            {"skip", &Driver::Skip},
            {"quit", &Driver::Quit},
            {"draws", &Driver::RecordDraws},
            {"frame", &Driver::PlayDrawnFrame},
            {"signs", &Driver::ListSigns},
            {"sounds", &Driver::ListSounds},
            {"clock", &Driver::TimeDrawings},
        };
        for (const auto& [name, command] : COMMANDS) {
            if (name == wanted) return command;
        }
        throw BadCommand(fmt::format("there is no command \"{}\"", wanted));
    }

    void Frame() {
        if (!Application::quitRequested) session.RunFrame(FRAME_TIME);
    }

    /// Overwritten in place, which a kill cannot tear: waiting for the disk took longer than the frames did.
    void RememberClock() {
        const DateTime now = WallClock().UtcNow();
        if (now - rememberedTime < TimeSpan::FromSeconds(1) && !Application::quitRequested) return;
        rememberedTime = now;
        const std::string text = std::to_string(now.UnixMilliseconds());
        if (!clockFile.is_open()) {
            WriteFile(session.ProfileFolder() / CLOCK_FILE, text);
            clockFile.open(session.ProfileFolder() / CLOCK_FILE);
        }
        clockFile.clear();
        clockFile.seekp(0) << text << std::flush;
    }

    void Run(std::string_view argument) {
        const float seconds = CheckedSeconds(ParseFloat(argument));
        for (int64_t frames = std::llround(seconds / FRAME_TIME); frames > 0; --frames) Frame();
    }

    /// One frame played and drawn, as the window draws each: what a still camera keeps of the world comes
    /// from such frames.
    void PlayDrawnFrame(std::string_view) {
        Frame();
        const double processorStart = ProcessorMilliseconds();
        const FrameStats stats = Renderer::DrawFrame();
        extras = {{"keptWorldReused", stats.keptWorldReused},
                  {"frameProcessorMs", std::round((ProcessorMilliseconds() - processorStart) * 10) / 10}};
    }

    void ListWidgets(std::string_view) {
        Json& list = extras["widgets"] = Json::array();
        for (const WidgetReport& widget : UiSystem::Report()) {
            const glm::ivec2 corner = glm::round(FlipY({widget.rect.min.x, widget.rect.max.y}));
            const glm::ivec2 size = glm::round(widget.rect.Size());
            list.push_back({{"path", widget.path},
                            {"text", widget.text},
                            {"rect", {corner.x, corner.y, size.x, size.y}},
                            {"tappable", widget.tappable},
                            {"height", RoundToInt(widget.height)},
                            {"textSize", RoundToInt(widget.textSize)},
                            {"dead", widget.dead},
                            {"spills", widget.spills},
                            {"aboveDim", widget.aboveDim},
                            {"underCamera", widget.underCamera}});
        }
    }

    /// What is lettered on the ground for anyone in the stands to read: its boards, its grass.
    void ListSigns(std::string_view) {
        Json& list = extras["signs"] = Json::array();
        for (const Ref<WorldText>& sign : FindAllOfType<WorldText>()) {
            if (!sign->text.empty()) list.push_back(sign->text);
        }
    }

    static Vec2 TapTarget(std::string_view argument) {
        if (const auto numbers = ParseNumbers(argument); numbers && numbers->size() == 2) {
            return FlipY({(*numbers)[0], (*numbers)[1]});
        }
        for (const WidgetReport& widget : UiSystem::Report()) {
            if (widget.path != argument) continue;
            if (!widget.tappable) throw BadCommand(fmt::format("\"{}\" is covered or disabled", argument));
            return widget.rect.Center();
        }
        throw BadCommand(fmt::format("there is no \"{}\" on screen", argument));
    }

    /// A tap on a point is a player's tap, and lands wherever it lands. A tap on a widget promises that
    /// widget: it waits for it to come to rest, and says so when the tap still slips off it.
    void Tap(std::string_view argument) {
        const bool onWidget = !ParseNumbers(argument);
        if (onWidget) WaitUntilStill(argument);
        const Vec2 target = TapTarget(argument);
        Stroke(target, target, 0);
        if (onWidget && PointerRouter::LastTapLanded() == false) {
            throw BadCommand(
                fmt::format("the tap on \"{}\" did not land: it moved from under the pointer", argument));
        }
    }

    /// A patient player lets a button that is still sliding or opening into place come to rest first. One
    /// that only throbs about its own centre is no moving target.
    void WaitUntilStill(std::string_view path) {
        std::optional<Vec2> last;
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
            const std::vector<WidgetReport> widgets = UiSystem::Report();
            const auto found = std::ranges::find(widgets, path, &WidgetReport::path);
            if (found == widgets.end()) return;
            const Vec2 centre = found->rect.Center();
            if (last && glm::distance(centre, *last) < STILL_PIXELS) return;
            last = centre;
            Frame();
        }
    }

    void Drag(std::string_view argument) {
        const std::vector<float> n = ParseNumbers(argument).value_or(std::vector<float>{});
        if (n.size() != 5) throw BadCommand("expected: drag X1 Y1 X2 Y2 SECONDS");
        const int frames = std::max(1, RoundToInt(std::min(CheckedSeconds(n[4]), 3600.0f) / FRAME_TIME));
        Stroke(FlipY({n[0], n[1]}), FlipY({n[2], n[3]}), frames);
    }

    void Wheel(std::string_view argument) {
        const std::vector<float> n = ParseNumbers(argument).value_or(std::vector<float>{});
        if (n.size() != 3 || std::abs(n[2]) > MAX_WHEEL_NOTCHES)
            throw BadCommand(
                fmt::format("expected: wheel X Y NOTCHES, at most {} notches", MAX_WHEEL_NOTCHES));
        Input::FeedPointerMove(FlipY({n[0], n[1]}));
        Input::FeedWheel({0, n[2]});
        Frame();
    }

    void Stroke(Vec2 from, Vec2 to, int frames) {
        Input::FeedPointerMove(from);
        Input::FeedPointerButton(true);
        Frame();
        for (int frame = 1; frame <= frames; ++frame) {
            Input::FeedPointerMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            Frame();
        }
        Input::FeedPointerButton(false);
        Frame();
    }

    void PressKey(std::string_view name) {
        const std::optional<Key> key = KeyNamed(name);
        if (!key) throw BadCommand(fmt::format("there is no key \"{}\"", name));
        for (bool down : {true, false}) {
            Input::FeedKey(*key, down);
            Frame();
        }
    }

    void Type(std::string_view text) {
        Input::FeedText(text);
        Frame();
    }

    /// What drawing this frame once more takes, by the clock and by all the threads' processor time.
    struct Drawing {
        FrameStats stats;
        double milliseconds = 0;
        double processorMilliseconds = 0;
    };

    static Drawing DrawAgain() {
        Drawing drawing;
        const double processorStart = ProcessorMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        Renderer::Capture({Vec2(0), Vec2(1)}, &drawing.stats);
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        drawing.milliseconds = taken.count();
        drawing.processorMilliseconds = ProcessorMilliseconds() - processorStart;
        return drawing;
    }

    void ReportDrawing(const Drawing& drawing) {
        extras = {{"drawCalls", drawing.stats.drawCalls},
                  {"triangles", drawing.stats.triangles},
                  {"keptWorldReused", drawing.stats.keptWorldReused},
                  {"frameMs", std::round(drawing.milliseconds * 10) / 10},
                  {"frameProcessorMs", std::round(drawing.processorMilliseconds * 10) / 10}};
    }

    void Shoot(std::string_view file) {
        if (file.empty()) throw BadCommand("expected: shot FILE");
        const Rect screen{Vec2(0), Application::screenSize};
        // The first drawing pays for shaders and uploads, which a running game has behind it. The picture is
        // written and let go before the frame is drawn again, which a running game would not hold either.
        if (!WriteFile(file, EncodePng(Renderer::Capture(screen))))
            throw BadCommand(fmt::format("cannot write {}", file));
        ReportDrawing(DrawAgain());
    }

    /// A frame timed once is timed with whatever else the machine did meanwhile: the middle of a few
    /// drawings of it is the frame's own.
    void TimeDrawings(std::string_view argument) {
        constexpr int64_t MOST_DRAWINGS = 15;
        const std::optional<int64_t> count = ParseInt64(argument);
        if (!count || *count < 1 || *count > MOST_DRAWINGS)
            throw BadCommand(fmt::format("expected: clock N, N from 1 to {}", MOST_DRAWINGS));
        Renderer::Capture({Vec2(0), Vec2(1)});
        std::vector<Drawing> drawings;
        for (int64_t i = 0; i < *count; ++i) drawings.push_back(DrawAgain());
        Drawing middle = drawings[drawings.size() / 2];
        for (auto field : {&Drawing::milliseconds, &Drawing::processorMilliseconds}) {
            std::vector<double> values;
            for (const Drawing& drawing : drawings) values.push_back(drawing.*field);
            std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
            middle.*field = values[values.size() / 2];
        }
        ReportDrawing(middle);
    }

    /// For a yardstick of the renderer: what this frame's 3D calls are, and what a plain renderer would draw.
    void RecordDraws(std::string_view file) {
        if (file.empty()) throw BadCommand("expected: draws FILE");
        DrawRecord record;
        Renderer::recording = &record;
        try {
            Renderer::Capture({Vec2(0), Vec2(1)});
        } catch (...) {
            Renderer::recording = nullptr;
            throw;
        }
        Renderer::recording = nullptr;
        if (!WriteFile(file, record.Serialize())) throw BadCommand(fmt::format("cannot write {}", file));
        extras = {{"calls", record.drawn.size()}, {"naiveCalls", record.naive.size()}};
    }

    void LocateBall(std::string_view) {
        extras["position"] = nullptr;
        if (const Ref<game::Ball> ball = FindOfType<game::Ball>()) {
            const Vec3 position = ball->node->Position();
            extras["position"] = {position.x, position.y, position.z};
        }
    }

    /// What the speakers would give out, with or without a sound device.
    void ListSounds(std::string_view) {
        Json sounds = Json::array();
        for (const AudioMixer::Heard& voice : AudioMixer::Voices())
            sounds.push_back({{"clip", voice.clip}, {"gain", voice.gain}, {"loops", voice.loops}});
        extras["sounds"] = std::move(sounds);
        extras["masterVolume"] = AudioMixer::volume;
    }

    /// What the window manager does to a window: shrinks it to the task bar, brings it back, or resizes it.
    void MinimiseOrRestore(std::string_view argument) {
        if (argument.starts_with("size ")) {
            const std::optional<glm::ivec2> size = ParseSize(std::string(argument.substr(5)));
            if (!size) throw BadCommand("expected: app size WxH");
            return Application::FitScreenTo(*size);
        }
        if (argument != "minimise" && argument != "restore")
            throw BadCommand("expected: app minimise, app restore, or app size WxH");
        session.SetMinimised(argument == "minimise");
    }

    void Skip(std::string_view argument) {
        WallClock().Skip(TimeSpan::FromSeconds(CheckedSeconds(ParseFloat(argument))));
    }

    void Quit(std::string_view) { Application::Quit(); }

    Session session;
    /// What the running command adds to its answer.
    Json extras;
    DateTime rememberedTime;
    std::fstream clockFile;
};

}  // namespace

void PlayByDriver(const Options& options) {
    WallClock().Simulate(StartOfTime(options));
    Driver driver(options);
    for (std::string line; !Application::quitRequested && std::getline(std::cin, line);) {
        const size_t command = line.find_first_not_of(" \t\r");
        if (command != std::string::npos)
            std::cout << JsonText(driver.Execute(std::string_view(line).substr(command))) << std::endl;
    }
}

}  // namespace app
