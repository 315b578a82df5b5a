// The game in a real window on a virtual X display, clicked with the real pointer: what a player gets, with
// no driver in between. Time here is the wall clock's, so every wait is for a condition, with a limit.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <set>
#include <thread>

#include "base/strings.h"
#include "journeys/game.h"

namespace journeys {
namespace {

using namespace base;
using namespace std::chrono_literals;

/// Asks again every tenth of a second until the answer is yes or the limit has passed.
bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds limit) {
    for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return condition();
}

int RunQuietly(const std::vector<std::string>& command) {
    Process program(command, Process::Errors::Captured);
    while (program.ReadLine()) {
    }
    return program.Wait();
}

/// A virtual display of its own, so that tests side by side do not share a pointer.
class Display {
public:
    /// A bare X server starts over each time its last client leaves, and refuses whoever comes in meanwhile.
    /// A desktop always has someone else connected; here the game may be alone, and the box that a failed
    /// start opens just after the window has gone must not find the display closed.
    Display()
        : server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
                  WindowSize() + "x24"}) {
        name = ":" + server.ReadLine().value_or("");
    }
    ~Display() { server.Signal(SIGTERM); }

    std::vector<std::string> Run(std::vector<std::string> command) const {
        command.insert(command.begin(), {"env", "DISPLAY=" + name});
        return command;
    }
    /// Distinct colours of the whole screen, read through the X server, not the game.
    size_t ColoursOnScreen() const {
        const TempFolder folder;
        const Path dump = folder / "screen.xwd";
        RunQuietly(Run({"sh", "-c", "xwd -root -silent > " + dump.string()}));
        const std::string picture = ReadFile(dump).value_or("");
        const std::vector<std::string> sides = Split(WindowSize(), "x");
        const size_t PIXELS = std::stoul(sides.at(0)) * std::stoul(sides.at(1)) * 4;
        std::set<uint32_t> colours;
        for (size_t at = picture.size() > PIXELS ? picture.size() - PIXELS : picture.size();
             at + 4 <= picture.size(); at += 4 * 97) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, picture.data() + at, 4);
            colours.insert(pixel & 0xFFFFFFu);
        }
        return colours.size();
    }
    void Click(int x, int y) const {
        RunQuietly(Run({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"}));
    }

    const std::string& Name() const { return name; }

private:
    Process server;
    std::string name;
};

TEST(Window, APlayerClicksThroughTheLoginInARealWindow) {
    const TempFolder folder;

    // The driver lays out the same screen at the same size, which says where the button is.
    Game guide(folder / "guide");
    guide.WaitForText("PLAY AS GUEST");
    const std::array<int, 4> button = guide.Find("PLAY AS GUEST")->rect;
    guide.Quit();

    const Display display;
    ASSERT_NE(display.Name(), ":");
    const Path profile = folder / "player";
    Process game(display.Run({ProgramFolder() / "cricket", "--profile", profile, "--size", WindowSize()}),
                 Process::Errors::Captured);
    ASSERT_EQ(
        RunQuietly(display.Run({"timeout", "30", "xdotool", "search", "--sync", "--name", "DXN Cricket"})), 0)
        << "no window came up";

    const auto signedIn = [&] {
        return Contains(ReadFile(profile / "events.log").value_or(""), "Login Type=\"Guest\"");
    };
    // Until the login panel is up, a click lands on the loading screen and does nothing.
    EXPECT_TRUE(WaitFor(
        [&] {
            display.Click(button[0] + button[2] / 2, button[1] + button[3] / 2);
            return WaitFor(signedIn, 1s);
        },
        60s))
        << "the click never signed in";
    EXPECT_GT(display.ColoursOnScreen(), 50u) << "the window shows no picture";

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
}

/// The size of the first window of that name, as the X server has it.
std::string SizeOfWindow(const Display& display, std::string_view name) {
    Process windows(display.Run({"xwininfo", "-root", "-tree"}), Process::Errors::Captured);
    std::string size;
    while (const auto line = windows.ReadLine()) {
        const std::string quoted = fmt::format("\"{}\"", name);
        if (!size.empty() || !Contains(*line, quoted)) continue;
        const std::vector<std::string> words = Split(Split(*line, quoted).at(1), " ");
        for (const std::string& word : words) {
            if (Contains(word, "x") && Contains(word, "+")) {
                size = Split(word, "+").at(0);
                break;
            }
        }
    }
    windows.Wait();
    return size;
}

TEST(Window, FullScreenWithNoWindowManagerFillsTheDisplay) {
    const TempFolder folder;
    const Display display;
    ASSERT_NE(display.Name(), ":");
    Process game(display.Run({ProgramFolder() / "cricket", "--profile", folder / "player", "--size",
                              "800x600", "--fullscreen"}),
                 Process::Errors::Captured);
    EXPECT_TRUE(WaitFor([&] { return !SizeOfWindow(display, "DXN Cricket").empty(); }, 30s));
    EXPECT_EQ(SizeOfWindow(display, "DXN Cricket"), WindowSize());
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
}

TEST(Window, AStartThatFailsSaysWhyInAWindowToo) {
    const TempFolder folder;
    WriteFile(folder / "file", "");
    const Display display;
    ASSERT_NE(display.Name(), ":");
    Process game(display.Run({ProgramFolder() / "cricket", "--profile", folder / "file/profile"}),
                 Process::Errors::Captured);
    EXPECT_TRUE(Contains(game.ReadLine().value_or(""), "cannot write to the profile"));
    // Listed with the names of all windows, which finds the box where a search by name does not.
    const auto boxIsUp = [&] {
        Process windows(display.Run({"xwininfo", "-root", "-tree"}), Process::Errors::Captured);
        bool found = false;
        while (const auto line = windows.ReadLine())
            found = found || Contains(*line, "DXN Cricket cannot start");
        windows.Wait();
        return found;
    };
    EXPECT_TRUE(WaitFor(boxIsUp, 30s)) << "a player who started it from the desktop would see nothing";
    // The box waits for its button.
    game.Signal(SIGKILL);
    game.Wait();
}

}  // namespace
}  // namespace journeys
