/*
 * Plays the game at random but repeatably from a seed. Each step draws a deed from a weighted
 * table, sends its commands to the game and then lets simulated time run. Tap counts per kind of
 * widget, the taboos and the current errand together decide which widget is tapped. Errands set
 * out from the home page, so a caller first brings the monkey home and then hands it the next one.
 */
#include "journeys/monkey.h"

#include <gtest/gtest.h>

#include "base/strings.h"
#include "journeys/roads.h"

namespace journeys {
namespace {

using namespace base;

constexpr int SCREEN_WIDTH = 1280;
constexpr int SCREEN_HEIGHT = 720;
/// Longer than any match that nobody plays.
constexpr double LONGEST_WAY_HOME = 900;

constexpr std::array PAUSES{0.0f, 0.03f, 0.1f, 0.3f, 0.5f, 0.5f, 0.8f, 1.5f};
constexpr std::array KEYS{"Left", "Right", "Left", "Right", "Up", "Down", "Return", "Backspace"};
constexpr std::array TEXTS{"Asha",    "long-hop",  "123456",   "<color=red>%s{}",
                           "../../x", "ñ日本語🏏", "\xff\xfe", "'\"\\"};
constexpr std::array NAMES{"Asha", "Ben"};
constexpr std::array SKIPS{30, 600, 3 * 3600, 9 * 3600, 25 * 3600, 8 * 24 * 3600};
constexpr std::array ABSENCES{0.0f, 1.0f, 4.0f, 12.0f, 25.0f};

/// The ends of the paths of the widgets on the way, the first first.
const std::vector<std::string_view> ERRANDS[] = {
    {"home/play", "/online", "body/public", "unlocked/play", "/ok", "buttons/rematch"},
    {"home/play", "/knockOut", "/next", "/play", "/register", "/yes", "/enter", "/collect"},
    {"home/squad", "/tile", "/upgrade", "/swap"},
    {"home/play", "/playWithFriends", "/connect", "/challenge", "/play", "/accept"},
    {"home/play", "/franchise", "content/done", "unlocked/play", "/ok", "buttons/playAgain"},
    {"home/store"},
};
// Counted in steps, not in stops reached. The longest errand has eight stops, so two steps may go
// astray.
constexpr int TAPS_TO_GET_THERE = 10;

/// The rows of a list count as one widget, or a list of 200 flags would outweigh all other screens.
std::string KindOf(const SeenWidget& widget) {
    std::string kind = widget.path;
    // Digits go wherever they stand, so "list[12]/flag3" and "list[7]/flag" both become
    // "list/flag".
    std::erase_if(kind, [](char c) { return c == '[' || c == ']' || (c >= '0' && c <= '9'); });
    return kind;
}

}  // namespace

int TrialSize(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value() : usual;
}

// The seed picks the first errand: 11 % 6 = 5 is the store. A gtest test must be running, because
// its name is read here.
Monkey::Monkey(const Path& profile, int seed, std::vector<std::string> options)
    : profile(profile), options(std::move(options)), random(seed), errand(seed % std::size(ERRANDS)) {
    const Path diaries = ProgramFolder() / "monkeys";
    // A parameterised test is called something like "Name/1", and the slash would be taken for a
    // folder.
    const std::string test =
        Split(testing::UnitTest::GetInstance()->current_test_info()->name(), "/").front();
    create_directories(diaries);
    diary.open(diaries / fmt::format("{}-{}.txt", test, seed));

    WriteFile(profile / "settings.ini", "url_opener = true\n");
    this->options.insert(this->options.end(), {"--seed", std::to_string(seed)});
    game.emplace(profile, this->options);
}

void Monkey::Relaunch() {
    // The clock belongs to the game about to be replaced, so its time is saved first: 100 seconds
    // from earlier launches and 40 from this one make 140.
    playedBefore = Played();
    diary << "relaunch" << std::endl;
    game.emplace(profile, options);
}

void Monkey::Step() {
    struct Deed {
        int share;
        void (Monkey::*act)();
    };
    // The shares add up to 1000, the bound of the draw; a smaller sum would let the search run off
    // the table. TapWidget has to stay first, since a draw of 0 stands for it while resolve lasts.
    constexpr Deed DEEDS[] = {
        {580, &Monkey::TapWidget}, {70, &Monkey::TapTwice},  {80, &Monkey::TapAnywhere},
        {60, &Monkey::Drag},       {50, &Monkey::PressBack}, {70, &Monkey::PressKey},
        {30, &Monkey::Type},       {6, &Monkey::Minimise},   {6, &Monkey::SkipTime},
        {18, &Monkey::Idle},       {30, &Monkey::Bat},
    };
    const Deed* deed = DEEDS;
    // A draw of 700 passes TapWidget with 120 left and TapTwice with 50, which is below 80, so
    // TapAnywhere acts.
    for (int draw = resolve > 0 ? 0 : random.Int(0, 1000); draw >= deed->share; ++deed) draw -= deed->share;

    try {
        (this->*deed->act)();
        game->Run(resolve > 0 ? 1 : random.Pick(PAUSES));
        resolve = std::max(resolve - 1, 0);
    } catch (const GameEnded& end) {
        if (end.status != 0) throw;
        Relaunch();
    }
}

void Monkey::PlayFor(double seconds) {
    // A step is never cut short, so play may run past the end; a relaunch does not set Played()
    // back.
    for (const double end = Played() + seconds; Played() < end;) Step();
}

void Monkey::TakeNextErrand() {
    errand = (errand + 1) % std::size(ERRANDS);
    resolve = TAPS_TO_GET_THERE;
}

void Monkey::FindTheWayHome() {
    const double deadline = Played() + LONGEST_WAY_HOME;
    const std::vector<std::string> usualTaboos = taboos;
    // Quitting is no way home.
    taboos.push_back("quit/");
    while (!game->CanTap("home/play")) {
        if (Played() > deadline) game->Fail("there is no way home");
        // The squad page holds on to a player until his eleven is sound, which is beyond a monkey.
        if (game->CanTap("startingEleven/warning")) Relaunch();
        constexpr std::array WAYS{&Monkey::PressBack, &Monkey::TapWayOut, &Monkey::TapWidget};
        (this->*random.Pick(WAYS))();
        // The wait also moves the clock towards the deadline, so a screen that answers to nothing
        // cannot hold the loop for ever.
        game->Run(1);
    }
    taboos = usualTaboos;
}

void Monkey::Do(const std::string& command, std::string_view remark) {
    // Written and flushed before the command is sent, so that the last line still names it if the
    // game fails on it.
    diary << fmt::format("{:.1f} {} {}", Played(), command, remark) << std::endl;
    game->Do(command);
}

/// By its pixel, since it may have gone since it was seen.
void Monkey::Tap(const SeenWidget& widget) {
    const auto [x, y, width, height] = widget.rect;
    ++taps[KindOf(widget)];
    Do(fmt::format("tap {} {}", x + width / 2, y + height / 2), widget.path);
}

const SeenWidget* Monkey::FurthestStop(const std::vector<SeenWidget>& widgets) const {
    // From the last stop backwards: with "home/play" and "/online" both on screen, "/online" wins
    // and the errand moves on. The result points into widgets and lives no longer than they do.
    for (auto stop = ERRANDS[errand].rbegin(); stop != ERRANDS[errand].rend(); ++stop) {
        for (const SeenWidget& widget : widgets) {
            if (widget.path.ends_with(*stop)) return &widget;
        }
    }
    return nullptr;
}

std::optional<SeenWidget> Monkey::ChooseWidget() {
    std::vector<SeenWidget> allowed = game->Widgets();
    std::erase_if(allowed, [this](const SeenWidget& widget) {
        const auto forbids = [&](const std::string& taboo) { return Contains(widget.path, taboo); };
        return !widget.tappable || std::ranges::any_of(taboos, forbids);
    });
    if (const SeenWidget* stop = FurthestStop(allowed); stop && (resolve > 0 || random.Int(0, 4) == 0))
        return *stop;

    std::map<std::string, std::vector<SeenWidget>> kinds;
    for (const SeenWidget& widget : allowed) kinds[KindOf(widget)].push_back(widget);
    const std::vector<SeenWidget>* chosen = nullptr;
    float bestClaim = -1;
    for (const auto& [kind, widgets] : kinds) {
        // A draw of 0.9 for a kind tapped nine times gives 0.09 and loses to a draw of 0.3 for an
        // untapped one.
        const float claim = random.Float(0, 1) / static_cast<float>(1 + taps[kind]);
        if (claim <= bestClaim) continue;
        bestClaim = claim;
        chosen = &widgets;
    }
    if (!chosen) return std::nullopt;
    return random.Pick(*chosen);
}

std::string Monkey::AnyPixel() {
    // Drawn in a statement of its own: the order in which arguments are evaluated is unspecified,
    // so two draws in one call could change places between compilers and the seed would play
    // differently.
    const int x = random.Int(0, SCREEN_WIDTH);
    return fmt::format("{} {}", x, random.Int(0, SCREEN_HEIGHT));
}

void Monkey::TapWidget() {
    const std::optional<SeenWidget> widget = ChooseWidget();
    if (!widget) return game->Run(1);
    if (Contains(widget->path, "accountPicker") && random.Int(0, 3) == 0) return LogIn();
    Tap(*widget);
    if (widget->path.ends_with("name") || widget->path.ends_with("password")) Type();
}

/// Chance alone would never fill in the form.
void Monkey::LogIn() {
    for (const auto& [field, text] :
         {std::pair{"accountPicker/name", random.Pick(NAMES)}, {"accountPicker/password", "long-hop"}}) {
        if (game->CanTap(field)) Tap(*game->Find(field));
        Do(fmt::format("type {}", text));
    }
    const char* button = random.Int(0, 2) == 0 ? "accountPicker/create" : "accountPicker/signIn";
    if (game->CanTap(button)) Tap(*game->Find(button));
}

void Monkey::TapWayOut() {
    for (const char* way : {"close", "back", "home"}) {
        if (game->CanTap(way)) return Tap(*game->Find(way));
    }
}

/// The second tap comes before any page has had time to close.
void Monkey::TapTwice() {
    const std::optional<SeenWidget> first = ChooseWidget();
    const std::optional<SeenWidget> second = random.Int(0, 2) == 0 ? first : ChooseWidget();
    // The second tap goes to a pixel where the first may have brought up something else, even a
    // taboo widget, so any taboo rules the pair out.
    if (!first || !taboos.empty()) return;
    Tap(*first);
    Tap(*second);
}

void Monkey::TapAnywhere() {
    if (taboos.empty()) Do("tap " + AnyPixel());
}

void Monkey::Drag() {
    const std::string from = AnyPixel();
    const std::string to = AnyPixel();
    Do(fmt::format("drag {} {} {}", from, to, random.Pick(PAUSES)));
}

void Monkey::PressBack() {
    Do("key Escape");
}

void Monkey::PressKey() {
    Do(fmt::format("key {}", random.Pick(KEYS)));
}

void Monkey::Type() {
    Do(fmt::format("type {}", random.Pick(TEXTS)));
}

void Monkey::Minimise() {
    Do("app minimise");
    game->Run(random.Pick(ABSENCES));
    if (random.Int(0, 4) == 0) SkipTime();
    Do("app restore");
}

void Monkey::SkipTime() {
    if (skipsTime) Do(fmt::format("skip {}", random.Pick(SKIPS)));
}

void Monkey::Idle() {
    game->Run(random.Float(2, 8));
}

/// Or it would never win.
void Monkey::Bat() {
    constexpr int STEPS = 200;
    Batter batter(*game);
    batter.confirmsBowler = false;
    // Ends with the match, and does nothing outside one. Batter speaks to the game itself, so its
    // commands are not in the diary.
    for (int step = 0; step < STEPS && game->IsIn(MATCH); ++step) batter.Step();
}

}  // namespace journeys
