// What `cmake --install` leaves: a game that runs from its own folders, and an entry for the desktop's menu.
#include <gtest/gtest.h>

#include "base/strings.h"
#include "journeys/game.h"
#include "journeys/roads.h"

namespace journeys {
namespace {

using namespace base;

TEST(Install, TheInstalledGameReachesTheMenuAndTheDesktopCanStartIt) {
    const TempFolder folder;
    const Path prefix = folder / "prefix";
    Process install({"cmake", "--install", ProgramFolder(), "--prefix", prefix}, Process::Errors::Captured);
    while (install.ReadLine()) {
    }
    ASSERT_EQ(install.Wait(), 0);

    const std::string entry = ReadFile(prefix / "share/applications/dxn-cricket.desktop").value_or("");
    EXPECT_TRUE(Contains(entry, fmt::format("Exec=\"{}\"", (prefix / "bin/cricket").string()))) << entry;
    EXPECT_TRUE(Contains(entry, "Icon=dxn-cricket")) << entry;
    EXPECT_TRUE(FileExists(prefix / "share/icons/hicolor/256x256/apps/dxn-cricket.png"));
    EXPECT_TRUE(FileExists(prefix / "share/doc/cricket/README.md"));

    // Nothing of the build is beside the installed program, so every picture and layout comes from the
    // prefix.
    Game game(folder / "player", {}, prefix / "bin/cricket");
    game.Tap("login/guest", 60);
    game.WaitForScene(MENU);
    TapThroughKitBag(game, "firstSquad/continue");
    game.Run(1);
    EXPECT_GT(game.Screenshot("installed").at("drawCalls"), 0);
    game.Quit();
}

}  // namespace
}  // namespace journeys
