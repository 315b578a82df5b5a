/*
 * Starts the game under good and bad conditions and checks what it prints, how it exits and how
 * its driver behaves. Launches that must fail use a bare Process, because their plain output and
 * exit status are what is tested; the others go through Game, which expects JSON answers. Each
 * test has its own temporary folder, so no profile is shared between them.
 */
#include <gtest/gtest.h>

#include "base/strings.h"
#include "journeys/game.h"

namespace journeys {
namespace {

using namespace base;

TEST(Launch, WhatStopsTheGameIsSaidInOneLine) {
    const TempFolder folder;
    WriteFile(folder / "file", "");
    // Holds the "busy" profile for the whole test. An answered run shows that the game is up
    // before the others try that folder.
    Game running(folder / "busy");
    running.Run(0.1f);

    // Wrong options exit with 2, and surroundings that do not allow a start exit with 1.
    struct Case {
        std::vector<std::string> options;
        int status;
        std::string_view says;
    };
    // "file" is a plain file, so no profile folder can be made beneath it. The last case leaves
    // out --drive and therefore needs a display.
    const Case cases[] = {
        {{"--size", "big"}, 2, "WxH"},
        {{"--seed", "soon"}, 2, "--seed"},
        {{"--server", "http://host"}, 2, "ws://HOST:PORT"},
        {{"--scene", "Moon"}, 2, "SceneSplash1"},
        {{"--colour"}, 2, "--colour"},
        {{"--drive", "--profile", folder / "file/profile"}, 1, "cannot write to the profile"},
        {{"--drive", "--profile", folder / "busy"}, 1, "another game"},
        {{"--profile", folder / "new"}, 1, "display"},
    };
    for (const Case& c : cases) {
        // Both display variables are removed, and the runtime folder points to an empty place: a
        // Wayland client without WAYLAND_DISPLAY would still try the default socket there.
        std::vector<std::string> command{"env",
                                         "-u",
                                         "DISPLAY",
                                         "-u",
                                         "WAYLAND_DISPLAY",
                                         "XDG_RUNTIME_DIR=" + folder.GetPath().string(),
                                         ProgramFolder() / "cricket"};
        command.insert(command.end(), c.options.begin(), c.options.end());
        Process game(command, Process::Errors::Captured);
        const std::string line = game.ReadLine().value_or("");
        EXPECT_TRUE(Contains(line, c.says)) << line;
        // The end of output right after the first line is what proves that the message is a single
        // line.
        EXPECT_EQ(game.ReadLine(), std::nullopt) << c.says;
        EXPECT_EQ(game.Wait(), c.status) << c.says;
    }
}

TEST(Launch, AGameApartFromItsAssetsSaysWhereItLooked) {
    const TempFolder folder;
    std::filesystem::create_directories(folder / "bare");
    std::filesystem::copy_file(ProgramFolder() / "cricket", folder / "bare/cricket");
    // The first pass finds no assets at all. The folder made at the end of it takes the second
    // pass further, to the missing theme file.
    for (const std::string_view says : {"assets are not in", "there is no layouts/theme.xml"}) {
        Process game({folder / "bare/cricket", "--drive", "--profile", folder / "profile"},
                     Process::Errors::Captured);
        const std::string line = game.ReadLine().value_or("");
        EXPECT_TRUE(Contains(line, says)) << line;
        EXPECT_EQ(game.Wait(), 1) << says;
        std::filesystem::create_directories(folder / "bare/assets/layouts");
    }
}

TEST(Launch, AnUprightWindowIsFilledFromTopToBottom) {
    const TempFolder folder;
    // The Game constructor reads the variable, so it is set just around that call and cannot
    // change the size of later windows.
    setenv("CRICKET_SIZE", "720x1280", 1);
    Game game(folder / "profile");
    unsetenv("CRICKET_SIZE");
    game.WaitForText("PLAY AS GUEST");
    const Path picture = folder / "upright.png";
    game.Do("shot " + picture.string());
    // A PNG's width and height stand big-endian at bytes 16 and 20.
    const std::string png = ReadFile(picture).value();
    // The height's four bytes end at 24, so a shorter file must stop the test before they are
    // read.
    ASSERT_GT(png.size(), 24u);
    const auto number = [&](size_t at) {
        uint32_t value = 0;
        // Each byte moves the earlier ones up by eight bits: 0, 0, 2, 208 gives 2 * 256 + 208 =
        // 720. Without the cast, 208 could be a negative char and spoil the higher bits.
        for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(png[at + i]);
        return value;
    };
    EXPECT_EQ(std::pair(number(16), number(20)), std::pair(720u, 1280u));
    // The sign-in stands in the middle of the whole window, and nothing leaves it.
    int highest = 1280, lowest = 0;
    for (const SeenWidget& widget : game.Widgets()) {
        const auto [x, y, w, h] = widget.rect;
        EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= 720 && y + h <= 1280) << widget.path << " leaves the window";
        highest = std::min(highest, y);
        lowest = std::max(lowest, y + h);
    }
    // The midpoint of everything shown may lie between 592 and 688.
    EXPECT_NEAR((highest + lowest) / 2, 1280 / 2, 48) << "from " << highest << " to " << lowest;
    const std::array<int, 4> upright = game.Find("PLAY AS GUEST").value().rect;
    game.Quit();

    // Its text and buttons are as big as a landscape window of the same width shows them.
    setenv("CRICKET_SIZE", "720x540", 1);
    Game wide(folder / "wide");
    unsetenv("CRICKET_SIZE");
    wide.WaitForText("PLAY AS GUEST");
    const std::array<int, 4> landscape = wide.Find("PLAY AS GUEST").value().rect;
    // Only width and height are compared; the position differs with the window's shape.
    EXPECT_EQ(std::pair(upright[2], upright[3]), std::pair(landscape[2], landscape[3]));
    wide.Quit();
}

TEST(Launch, TheDriverRefusesBadCommandsAndGoesOn) {
    const TempFolder profile;
    Game game(profile.GetPath());
    for (const char* command : {"fly", "run soon", "run -1", "tap nothing", "drag 1 2", "key Moon",
                                "app close", "clock", "clock 0", "clock 16", "clock three"}) {
        // Try hands back the refusal, where Do would throw on it. The run that follows shows that
        // the game still obeys.
        EXPECT_EQ(game.Try(command).at("ok"), false) << command;
    }
    game.Run(2);
    EXPECT_TRUE(game.IsIn("SceneSplash1"));
    EXPECT_TRUE(game.Do("ball").at("position").is_null());
    EXPECT_GT(game.Screenshot("splash").at("drawCalls"), 0);
    const double unclocked = game.Time();
    const Json clocked = game.Do("clock 3");
    // Time is taken from each answer, so equality means that the three timed drawings did not
    // advance play.
    EXPECT_EQ(game.Time(), unclocked) << "drawings timed are no frames of play";
    EXPECT_GT(clocked.at("frameProcessorMs"), 0);
    EXPECT_GT(clocked.at("drawCalls"), 0);
    const double before = game.Time();
    const Json played = game.Do("frame");
    // A frame is about 0.0143 s. The tolerance ends at 0.0163, which leaves out a frame of a
    // sixtieth, 0.0167.
    EXPECT_NEAR(played.at("time").get<double>() - before, 1 / 70.0, 0.002) << "one frame, played and drawn";
    EXPECT_FALSE(played.at("keptWorldReused"));

    game.Do("app minimise");
    // Ten seconds would be ample to leave the splash scene, so staying there shows that a
    // minimised game does not play on. After the restore the loader must come within four.
    game.Run(10);
    EXPECT_TRUE(game.IsIn("SceneSplash1"));
    game.Do("app restore");
    game.WaitForScene("SceneLoader", 4);
    game.Quit();
}

// A space at either end of a text was lost once: one space parts the command from its text, and the rest is
// typed as it stands.
TEST(Launch, TheDriverTypesATextExactlyAsItIsGivenSpacesAndAll) {
    const TempFolder profile;
    Game game(profile.GetPath());
    game.Tap("login/facebook");
    game.Tap("body/name");
    // The first space ends the command's name and the second belongs to the text, as does the one
    // at the end.
    game.Do("type  Asha ");
    EXPECT_EQ(game.TextOf("body/name/value"), " Asha ");
    // Typing adds to what the field holds, here a single space.
    game.Do("type  ");
    EXPECT_EQ(game.TextOf("body/name/value"), " Asha  ");
    // Around the other commands' words and numbers, spaces change nothing.
    EXPECT_EQ(game.Try("run 0.1 ").at("ok"), true);
    game.Quit();
}

TEST(Launch, ATapOnAPopUpThatIsStillOpeningWaitsForItAndLands) {
    const TempFolder profile;
    Game game(profile.GetPath());
    game.Tap("LOGIN WITH FACEBOOK");
    // Short enough to catch the pop-up while it is still opening.
    game.Run(0.03f);
    // Still growing into place: a tap where its close button was a frame ago would miss.
    ASSERT_TRUE(game.CanTap("accountPicker/panel/close"));
    game.Do("tap " + game.Find("accountPicker/panel/close")->path);
    // Gives the pop-up time to finish opening, take the tap and go.
    game.Run(1);
    EXPECT_FALSE(game.Find("accountPicker/panel/close"));
    game.Quit();
}

}  // namespace
}  // namespace journeys
