// The real binaries, played as a player would: the game through its driver, and a server on loopback.
// Whatever cannot be done throws, with what was on screen, and so fails the test. So does any fault in the
// game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/json.h"
#include "journeys/process.h"
#include "wire/url.h"

namespace journeys {

using base::Json;
using base::Path;

struct SeenWidget {
    std::string path;
    std::string text;
    bool tappable = false;
    std::array<int, 4> rect{};
    int height = 0;
    /// Its own text's size after shrinking to fit, in layout units; 0 without one.
    int textSize = 0;
    bool dead = false;
    /// Its text runs past the surface that it stands on, or past the screen.
    bool spills = false;
    /// The path of the pop-up's dim that it is drawn over and no part of, if any.
    std::string aboveDim;
    /// For a part of an open pop-up, the scene (a figure's stage) whose camera draws over it, if any.
    std::string underCamera;
};

/// The window's size in pixels, "WxH": CRICKET_SIZE, or 1280x720.
std::string WindowSize();

/// Thrown by a command that finds the game gone.
struct GameEnded : std::runtime_error {
    GameEnded(int status, std::string_view command);

    /// As Process::Wait gives it.
    int status;
};

class Game {
public:
    explicit Game(const Path& profile, const std::vector<std::string>& options = {});
    /// Another build of the game, such as an installed one.
    Game(const Path& profile, const std::vector<std::string>& options, const Path& program);

    /// The answer, whether or not it is ok.
    Json Try(const std::string& command);
    Json Do(const std::string& command);

    void Run(float seconds);
    /// Runs in short steps until the condition holds.
    void RunUntil(const std::function<bool()>& condition, std::string_view what, float limitSeconds = 60);
    void WaitForScene(std::string_view scene, float limitSeconds = 60);
    void WaitForText(std::string_view text, float limitSeconds = 60);

    /// A widget is named by ids along its path, ending with its own, such as "quit/stay" or "tile[2]", or by
    /// its whole text.
    std::optional<SeenWidget> Find(std::string_view widget);
    std::string TextOf(std::string_view widget);
    bool CanTap(std::string_view widget);
    /// Waits until it takes a tap.
    void Tap(std::string_view widget, float limitSeconds = 15);
    /// A press at the middle of what is found, through ordinary hit testing, as a finger lands: a name that
    /// lies on a button taps the button.
    void TapOver(std::string_view widget);
    void PressBack() { Do("key Escape"); }

    /// Whether some widget's text contains this.
    bool Shows(std::string_view text);
    bool IsIn(std::string_view scene) const;
    /// What is on screen, read once after each command that may change it.
    std::vector<SeenWidget> Widgets();
    double Time() const { return time; }
    /// By the clock, spent waiting for the game to play its frames: the simulation's own share of a journey.
    double SecondsInRuns() const { return secondsInRuns; }
    int ProcessId() const { return process.Id(); }

    /// Draws the screen, and keeps the picture in <build>/screenshots/<size>.
    Json Screenshot(std::string_view name);

    [[noreturn]] void Fail(std::string_view why);
    void Quit();
    void Kill();

    /// Another game that runs whenever this one does, a step at a time.
    Game* partner = nullptr;

private:
    const std::vector<SeenWidget>& Seen();

    Process process;
    std::string scenes;
    double time = 0;
    double secondsInRuns = 0;
    std::optional<std::vector<SeenWidget>> seen;
};

class Server {
public:
    /// Port 0 picks a free one.
    explicit Server(const Path& data, int port = 0);

    /// The one that the game of that profile runs inside itself, on the game's own clock.
    static Server Inside(const Path& profile) { return Server(profile / "server", std::nullopt); }

    /// What a game is started with to use it.
    std::vector<std::string> GameOptions(std::vector<std::string> others = {}) const;
    const std::string& Url() const { return url; }
    wire::Url Address() const { return wire::ParseSocketUrl(url).value(); }
    int Port() const;
    int ProcessId() const { return process->Id(); }
    /// Runs one of the operator's commands, and gives what it printed.
    std::string Admin(const std::vector<std::string>& command) const;
    /// Runs the load generator against it, and gives that one's report.
    Json PutUnderLoad(const std::vector<std::string>& options = {}) const;
    void Kill();

private:
    Server(const Path& data, std::nullopt_t) : data(data) {}

    Path data;
    std::optional<Process> process;
    std::string url;
};

}  // namespace journeys
