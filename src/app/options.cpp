/*
 * Turns the command line into Options, or into an exit status once something has been printed in
 * their place. Values with a check are tested while the line is parsed, so a bad one ends in a
 * complaint before any Options are returned. ParseSize is both the check on the window size and
 * its final conversion, which keeps the two in agreement.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "app/scene_list.h"
#include "base/strings.h"
#include "wire/url.h"

namespace app {
namespace {

using namespace base;

constexpr int SMALLEST_SIDE = 240;
constexpr int LARGEST_SIDE = 8192;

Path DefaultProfile() {
    // An XDG_DATA_HOME that is set but empty counts as unset.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return Path(data) / "dxn-cricket";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/dxn-cricket";
}

// Each check answers with its complaint, or with nothing.

std::string CheckSize(const std::string& text) {
    if (ParseSize(text)) return {};
    return fmt::format("expected WxH, each from {} to {}", SMALLEST_SIDE, LARGEST_SIDE);
}

std::string CheckServer(const std::string& url) {
    if (wire::ParseSocketUrl(url)) return {};
    return "expected ws://HOST:PORT or wss://HOST:PORT";
}

std::string CheckScene(const std::string& name) {
    const std::vector<std::string> names = SceneNames();
    if (std::ranges::count(names, name) > 0) return {};
    return fmt::format("there is no scene \"{}\"; there are {}", name, Join(names, ", "));
}

}  // namespace

std::optional<glm::ivec2> ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, "x");
    if (sides.size() != 2) return std::nullopt;
    // A side that is not a number becomes 0, which is below the smallest side and so is refused by
    // the range test below.
    const glm::ivec2 size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
    // Clamping changes a size that has either side out of range: 100x720 becomes 240x720, differs,
    // and is refused, while 1280x720 comes back unchanged.
    if (size != glm::clamp(size, SMALLEST_SIDE, LARGEST_SIDE)) return std::nullopt;
    return size;
}

std::variant<Options, int> ParseOptions(int argc, char** argv) {
    Options options;
    std::string profile = DefaultProfile();
    // The size is parsed as text, starting from the default in Options, so that the help and the
    // checks deal in WxH.
    std::string size = fmt::format("{}x{}", options.size.x, options.size.y);

    CLI::App line("DXN Cricket: two players bat the same overs at once.", "cricket");
    line.set_version_flag("--version", CRICKET_VERSION);
    line.add_option("--profile", profile, "This player's preferences, save, device identity and log")
        ->type_name("DIR");
    line.add_option("--server", options.server,
                    "ws://HOST:PORT or wss://HOST:PORT; by default one runs in the game")
        ->type_name("URL")
        ->check(CheckServer);
    line.add_option("--size", size, "The window")->type_name("WxH")->check(CheckSize);
    line.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    line.add_option("--scene", options.scene, "After sign-in, open this scene in place of the main menu")
        ->type_name("NAME")
        ->check(CheckScene);
    line.add_option("--link", options.link, "Start as if opened by an invitation link")->type_name("URL");
    line.add_option("--seed", options.seed, "The random seed")->type_name("N");
    line.add_flag("--drive", options.drive,
                  "No window, no sound, simulated time; commands on standard input");

    try {
        // The order of the handlers matters: CLI::Success derives from CLI::ParseError, and caught
        // second, a request for help or the version would be reported as a bad option.
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return line.exit(request);
    } catch (const CLI::ParseError& complaint) {
        fmt::print(stderr, "cricket: {}\n", complaint.what());
        return EXIT_BAD_OPTION;
    }
    options.profile = profile;
    // Never empty here: a given size has passed CheckSize, and the default of 1280x720 is within
    // the range.
    options.size = *ParseSize(size);
    return options;
}

}  // namespace app
