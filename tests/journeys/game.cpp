/*
 * Drives the game and the server as child processes. Game sends one command per line and reads one
 * JSON answer, from which it keeps the scene and the game's clock; Do, Run, the waits and the taps
 * all build on Try. The list of widgets is fetched when first needed and dropped by the next
 * command that may change the screen. Server waits for its process to announce a URL, and runs the
 * operator's commands as separate processes on the same data folder.
 */
#include "journeys/game.h"

#include <chrono>
#include <csignal>

#include "base/strings.h"

namespace journeys {
namespace {

using namespace base;

// Seconds of game time between two looks at a condition, and the longest turn that one of two
// linked games takes before the other.
constexpr float STEP = 0.1f;

// Joining an absolute program path to the build folder yields that path alone, which is how a game
// installed elsewhere can be started through the same function.
std::vector<std::string> Command(std::string_view program, std::vector<std::string> words,
                                 const std::vector<std::string>& more = {}) {
    words.insert(words.begin(), ProgramFolder() / program);
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// The wanted ids must occur in order along the path, with gaps allowed, and the last must be the
// widget's own: "quit/stay" fits "home/quit/panel/stay" but not "quit/stay/label". Indices are cut
// from the path unless the name ends with one, so "tile" fits "tile[2]", while "row[1]/name" fits
// nothing.
bool IsNamed(const std::string& path, std::string_view name) {
    std::vector<std::string> ids = Split(path, "/");
    if (!name.ends_with(']')) {
        for (std::string& id : ids) id = id.substr(0, id.find('['));
    }
    const std::vector<std::string> wanted = Split(name, "/");
    auto next = wanted.begin();
    // Stops short of the last id on both sides, leaving the widget's own id for the final
    // comparison.
    for (size_t i = 0; i + 1 < ids.size() && next + 1 != wanted.end(); ++i) next += ids[i] == *next;
    return next + 1 == wanted.end() && ids.back() == *next;
}

}  // namespace

std::string WindowSize() {
    const char* chosen = std::getenv("CRICKET_SIZE");
    return chosen ? chosen : "1280x720";
}

GameEnded::GameEnded(int status, std::string_view command)
    : std::runtime_error(fmt::format("the game ended with {} at \"{}\"", status, command)), status(status) {}

Game::Game(const Path& profile, const std::vector<std::string>& options)
    : process(Command("cricket", {"--drive", "--profile", profile, "--size", WindowSize()}, options)) {}

Game::Game(const Path& profile, const std::vector<std::string>& options, const Path& program)
    : process(Command(program.string(), {"--drive", "--profile", profile, "--size", WindowSize()}, options)) {
}

// One command, one answer. If the output ends, the empty line fails to parse and the exit status
// goes into GameEnded. Scene and time are updated before faults are looked at, so the error names
// the scene in which the fault arose. An answer that is merely not ok is returned.
Json Game::Try(const std::string& command) {
    // Only the game's own frames change what is on screen, and every command but `ui` may play one.
    const bool isRun = command.starts_with("run ");
    if (command != "ui") seen.reset();
    const auto sent = std::chrono::steady_clock::now();
    process.WriteLine(command);
    const std::optional<Json> answer = ParseJson(process.ReadLine().value_or(""));
    if (isRun)
        secondsInRuns += std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
    if (!answer) throw GameEnded(process.Wait(), command);
    scenes = TextMember(*answer, "scene");
    time = answer->at("time");
    if (IntMember(*answer, "faults") > 0) {
        throw std::runtime_error(fmt::format("a fault by \"{}\" in {}; see the log above", command, scenes));
    }
    return *answer;
}

Json Game::Do(const std::string& command) {
    Json answer = Try(command);
    if (!BoolMember(answer, "ok")) Fail(command + ": " + TextMember(answer, "error"));
    return answer;
}

// Alone, the game plays the whole span in one command. With a partner it is cut into equal steps
// of at most about a tenth, taken in turn: 0.25 s becomes three steps of 0.083 s. The partner gets
// Do and not Run, so its own partner is not stepped.
void Game::Run(float seconds) {
    const int steps = partner ? static_cast<int>(std::ceil(seconds / STEP)) : 1;
    for (int step = 0; step < steps; ++step) {
        const std::string command = fmt::format("run {}", seconds / static_cast<float>(steps));
        Do(command);
        if (partner) partner->Do(command);
    }
}

// The condition is tried before any frame is played, so one that already holds costs no time. The
// limit counts the game's seconds, not the wall clock's.
void Game::RunUntil(const std::function<bool()>& condition, std::string_view what, float limitSeconds) {
    for (const double start = time; !condition(); Run(STEP)) {
        if (time - start > limitSeconds) Fail(fmt::format("waited {} s for {}", limitSeconds, what));
    }
}

void Game::WaitForScene(std::string_view scene, float limitSeconds) {
    RunUntil([&] { return IsIn(scene); }, scene, limitSeconds);
}

void Game::WaitForText(std::string_view text, float limitSeconds) {
    RunUntil([&] { return Shows(text); }, text, limitSeconds);
}

std::vector<SeenWidget> Game::Widgets() {
    return Seen();
}

// The reference holds until the next command other than "ui" clears the list, which is why Widgets
// gives out a copy. Try is used because Do would call Fail on a refusal, and Fail comes back here.
const std::vector<SeenWidget>& Game::Seen() {
    if (seen) return *seen;
    std::vector<SeenWidget> widgets;
    const Json answer = Try("ui");
    for (const Json& widget : answer.at("widgets")) {
        widgets.push_back({widget.at("path"), widget.at("text"), widget.at("tappable"), widget.at("rect"),
                           widget.at("height"), widget.at("textSize"), widget.at("dead"), widget.at("spills"),
                           widget.at("aboveDim"), widget.at("underCamera")});
    }
    return seen.emplace(std::move(widgets));
}

// Several widgets may fit a name, such as a label and the button around it. The first that takes a
// tap wins; failing that, the first that fits.
std::optional<SeenWidget> Game::Find(std::string_view name) {
    std::optional<SeenWidget> found;
    for (const SeenWidget& widget : Seen()) {
        if (widget.text != name && !IsNamed(widget.path, name)) continue;
        if (widget.tappable) return widget;
        if (!found) found = widget;
    }
    return found;
}

std::string Game::TextOf(std::string_view name) {
    if (const std::optional<SeenWidget> widget = Find(name)) return widget->text;
    Fail(fmt::format("there is no {}", name));
}

bool Game::CanTap(std::string_view name) {
    return Find(name).value_or(SeenWidget{}).tappable;
}

void Game::Tap(std::string_view name, float limitSeconds) {
    RunUntil([&] { return CanTap(name); }, fmt::format("a tap on {}", name), limitSeconds);
    // Sends the full path of the widget that Find settled on, since the short name may fit others
    // too.
    Do("tap " + Find(name)->path);
}

void Game::TapOver(std::string_view name) {
    const std::optional<SeenWidget> widget = Find(name);
    if (!widget) Fail(fmt::format("nothing shows {}", name));
    // The rectangle is left, top, width and height, so {100, 40, 50, 20} is pressed at 125, 50.
    Do(fmt::format("tap {} {}", widget->rect[0] + widget->rect[2] / 2,
                   widget->rect[1] + widget->rect[3] / 2));
}

bool Game::Shows(std::string_view text) {
    return std::ranges::any_of(Seen(),
                               [text](const SeenWidget& widget) { return Contains(widget.text, text); });
}

bool Game::IsIn(std::string_view scene) const {
    // Scenes open together are joined by "+"; each is compared whole, so part of a name does not
    // count.
    return std::ranges::count(Split(scenes, "+"), scene) > 0;
}

Json Game::Screenshot(std::string_view name) {
    return Do(fmt::format("shot {}/screenshots/{}/{}.png", ProgramFolder().string(), WindowSize(), name));
}

void Game::Quit() {
    Do("quit");
    if (const int status = process.Wait())
        throw std::runtime_error(fmt::format("the game quit with {}", status));
}

void Game::Kill() {
    process.Signal(SIGKILL);
    process.Wait();
}

// Lists each widget, with a star on those that take a tap. If the game is gone, reading the list
// throws GameEnded instead.
void Game::Fail(std::string_view why) {
    std::string report = fmt::format("{} (in {} at {:.1f} s). On screen:", why, scenes, time);
    for (const SeenWidget& widget : Seen()) {
        report += fmt::format("\n  {} {} \"{}\"", widget.tappable ? '*' : ' ', widget.path, widget.text);
    }
    throw std::runtime_error(report);
}

Server::Server(const Path& data, int port)
    : data(data),
      process(std::in_place,
              Command("cricket-server", {"--data", data, "--listen", fmt::format("127.0.0.1:{}", port)})) {
    // Blocks until the server prints where it listens. With port 0 this line is the only source of
    // the port.
    constexpr std::string_view GREETING = "listening on ";
    const std::string line = process->ReadLine().value_or("");
    if (!line.starts_with(GREETING)) throw std::runtime_error("the server did not start: " + line);
    url = line.substr(GREETING.size());
}

std::vector<std::string> Server::GameOptions(std::vector<std::string> others) const {
    // A server inside the game has no process or URL here, so the options pass unchanged.
    if (process) others.insert(others.end(), {"--server", url});
    return others;
}

Json Server::PutUnderLoad(const std::vector<std::string>& options) const {
    Process load(Command("cricket-load", {"--port", std::to_string(Port())}, options));
    const std::optional<Json> report = ParseJson(load.ReadLine().value_or(""));
    if (!report || load.Wait() != 0) throw std::runtime_error("the load generator failed");
    return *report;
}

int Server::Port() const {
    return ParseInt(url.substr(url.rfind(':') + 1)).value();
}

// Needs only the data folder, so it also serves a server that runs inside a game. Output is read
// to its end before waiting, as a child stuck on a full pipe would never exit.
std::string Server::Admin(const std::vector<std::string>& command) const {
    Process admin(Command("cricket-server", {"admin", "--data", data}, command), Process::Errors::Captured);
    std::string printed;
    while (const std::optional<std::string> line = admin.ReadLine()) printed += *line + "\n";
    if (admin.Wait() != 0) throw std::runtime_error("the operator's command failed: " + printed);
    return printed;
}

void Server::Kill() {
    process->Signal(SIGKILL);
    process->Wait();
}

}  // namespace journeys
