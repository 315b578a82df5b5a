// Kills, a full disk, and a long evening. docs/robustness.md says how to run these for longer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <deque>
#include <map>
#include <sstream>
#include <thread>

#include "base/strings.h"
#include "journeys/monkey.h"
#include "journeys/roads.h"
#include "support/bare_client.h"

namespace journeys {
namespace {

using namespace base;
using support::BareClient;

constexpr Career RICH{.coins = 400'000, .cash = 5000};
/// The player stays who he is.
const std::vector<std::string> OTHER_ACCOUNTS{"acebook", "socialPopUp", "playWithFriends", "login"};

/// Kills a game in the middle of its writing: after so many openings, writes and renamings of its files.
/// Without a number it only counts them: each time it looks, which is as soon as there are any.
class Assassin {
public:
    Assassin(int process, const Path& profile, std::optional<int> changes) {
        for (const Path& folder : {profile, profile / "server"}) {
            create_directories(folder);
            inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
        }
        if (pipe2(stop.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        thread = std::jthread([=, this] {
            char events[4096];
            std::array<pollfd, 2> ready{{{watch, POLLIN, 0}, {stop[0], POLLIN, 0}}};
            while (!changes || seen < *changes) {
                if (poll(ready.data(), ready.size(), -1) <= 0 || ready[1].revents) return;
                if (read(watch, events, sizeof events) <= 0) return;
                ++seen;
            }
            kill(process, SIGKILL);
        });
    }
    /// A game that made fewer changes than that is not killed.
    ~Assassin() {
        close(stop[1]);
        thread.join();
        close(stop[0]);
        close(watch);
    }

    int Seen() const { return seen; }

private:
    const int watch = inotify_init1(IN_CLOEXEC);
    std::array<int, 2> stop{};
    std::atomic<int> seen = 0;
    std::jthread thread;
};

/// From now on no file of that process grows past this size.
void LimitFiles(int process, rlim_t bytes) {
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(prlimit(process, RLIMIT_FSIZE, &limit, nullptr), 0);
}

int ResidentKilobytes(const Game& game) {
    const std::string status = ReadFile(fmt::format("/proc/{}/status", game.ProcessId())).value();
    return std::stoi(Split(status, "VmRSS:").at(1));
}

/// Taps the first of the buttons that is there, or else presses back, until the scene comes.
void PressOnTo(std::string_view scene, Game& game, std::initializer_list<const char*> buttons) {
    game.RunUntil(
        [&] {
            const auto button =
                std::ranges::find_if(buttons, [&](const char* name) { return game.CanTap(name); });
            button == buttons.end() ? game.PressBack() : game.Tap(*button);
            game.Run(1);
            return game.IsIn(scene);
        },
        scene);
}

/// The drafts of writes below `profile` that some other process than `writer` left.
std::vector<std::string> StrayDrafts(const Path& profile, int writer) {
    std::vector<std::string> strays;
    const std::string own = fmt::format(".{}.tmp", writer);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(profile)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".tmp") && !name.ends_with(own)) strays.push_back(name);
    }
    return strays;
}

class Mishap : public testing::Test {
protected:
    void PlayUntilKilled(Monkey& monkey, const Path& profile) {
        constexpr int MOST_CHANGES = 120;
        const Assassin assassin(monkey.GetGame().ProcessId(), profile, random.Int(1, MOST_CHANGES));
        monkey.taboos.push_back("quit/");
        try {
            for (;;) monkey.Step();
        } catch (const GameEnded& end) {
            EXPECT_EQ(end.status, -SIGKILL);
        }
        monkey.taboos.pop_back();
    }

    const TempFolder folder;
    RandomSource random{1};
};

TEST_F(Mishap, AKilledGameComesBackToTheMenuWithItsSave) {
    const std::string userId =
        MakeGuestWithOnlineSave(folder.GetPath(), Server::Inside(folder.GetPath()), RICH);
    Monkey monkey(folder.GetPath(), 1);
    monkey.taboos = OTHER_ACCOUNTS;
    monkey.GetGame().Tap("body/online", 30);
    monkey.GetGame().WaitForScene(MENU);

    for (int kills = TrialSize("GAME_KILLS", 4); kills > 0; --kills) {
        PlayUntilKilled(monkey, folder.GetPath());
        monkey.Relaunch();
        // Every fourth time the start itself is cut short.
        if (kills % 4 == 0) continue;
        // Without a whole save the way there would stop to ask something.
        monkey.GetGame().WaitForScene(MENU);
        EXPECT_EQ(StrayDrafts(folder.GetPath(), monkey.GetGame().ProcessId()), std::vector<std::string>());
    }
    ReachHomePage(monkey.GetGame());
    EXPECT_EQ(UserIdOnHome(monkey.GetGame()), userId);
}

TEST_F(Mishap, AKilledFirstRunCanBeFinished) {
    for (int round = TrialSize("FIRST_RUN_KILLS", 1); round > 0; --round) {
        const Path profile = folder / std::to_string(round);
        Monkey monkey(profile, round);
        monkey.taboos = {"login/facebook"};
        PlayUntilKilled(monkey, profile);
        monkey.Relaunch();
        monkey.FindTheWayHome();
    }
}

/// What a newcomer's first run leaves in an account's save.
struct FirstRunRecord {
    size_t cards = 0;
    int64_t matches = 0;
    int64_t wins = 0;
    int64_t coins = 0;

    bool operator==(const FirstRunRecord&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FirstRunRecord& record) {
    return out << fmt::format("{{cards {}, matches {}, wins {}, coins {}}}", record.cards, record.matches,
                              record.wins, record.coins);
}

/// The accounts that the server holds, and what each one's save holds.
std::map<std::string, FirstRunRecord> FirstRunRecords(const Server& server) {
    std::map<std::string, FirstRunRecord> accounts;
    for (const std::string& line : Split(server.Admin({"users"}), "\n")) {
        if (line.empty()) continue;
        const std::string userId = Split(line, " ").front();
        const Json user = ParseJson(server.Admin({"get", "users3/" + userId})).value();
        FirstRunRecord& record = accounts[userId];
        if (!user.is_object()) continue;
        const Json& data = user.value("privateData", Json::object());
        const Json& cards = data.value("allCardData", Json::array());
        record.cards = cards.is_array() ? cards.size() : 0;
        record.coins = data.value("coins", 0);
        record.matches = user.value("publicData", Json::object()).value("totalMatches", 0);
        record.wins = user.value("publicData", Json::object()).value("totalWins", 0);
    }
    return accounts;
}

/// From wherever a start leaves a newcomer, on the quickest way: past his first squad, skipping the lesson,
/// to the bag that the menu then hands him.
void ReachTheTutorialBag(Game& game) {
    constexpr std::array WAY = {"login/guest", "firstSquad/continue", "lesson/skip",
                                "lesson/ok",   "buttons/firstHome",   "message/close"};
    game.RunUntil(
        [&] {
            if (game.IsIn(MENU) && (game.CanTap("kitBagTutorial/bag") || game.CanTap("home/play")))
                return true;
            const auto next =
                std::ranges::find_if(WAY, [&](const char* button) { return game.CanTap(button); });
            if (next != WAY.end()) {
                game.Tap(*next);
            } else if (game.IsIn(MENU)) {
                game.Do("tap 640 200");
            }
            game.Run(0.5f);
            return false;
        },
        "the tutorial's bag", 300);
}

TEST_F(Mishap, AFirstRunKilledAtAnyChangeEndsWithOneAccountThatHoldsItOnce) {
    // Each round is a newcomer's start on a profile of its own, killed at that many changes of its files, or
    // at the tutorial's bag. Tells how many changes it saw.
    const auto start = [&](const Path& profile, std::optional<int> killAt) {
        Game game(profile);
        const Assassin assassin(game.ProcessId(), profile, killAt);
        try {
            ReachTheTutorialBag(game);
            game.Run(2);
            const int changes = assassin.Seen();
            game.Kill();
            return changes;
        } catch (const GameEnded& end) {
            EXPECT_EQ(end.status, -SIGKILL);
        }
        return assassin.Seen();
    };
    const Path whole = folder / "whole";
    const int changes = start(whole, std::nullopt);
    const std::map<std::string, FirstRunRecord> reference = FirstRunRecords(Server::Inside(whole));
    ASSERT_EQ(reference.size(), 1u);
    const FirstRunRecord done = reference.begin()->second;
    fmt::print("a first run makes {} changes to the tutorial's bag, and leaves {}\n", changes,
               (std::ostringstream() << done).str());
    ASSERT_EQ(done.cards, 18u) << "15 players, a bat, a helmet and a jersey";
    ASSERT_EQ(done.matches, 1);

    const int kills = std::min(TrialSize("FIRST_RUN_CHANGE_KILLS", 4), changes);
    for (int round = 1; round <= kills; ++round) {
        const int killAt = changes * round / kills;
        const Path profile = folder / std::to_string(killAt);
        start(profile, killAt);
        {
            Game again(profile);
            ReachTheTutorialBag(again);
            again.Run(2);
        }
        // An account that the server made for a start cut short may stay behind, unused and empty.
        const std::map<std::string, FirstRunRecord> accounts = FirstRunRecords(Server::Inside(profile));
        const std::string where = fmt::format("killed at change {} of {}", killAt, changes);
        fmt::print("{}: {} account(s)\n", where, accounts.size());
        int used = 0;
        for (const auto& [userId, record] : accounts) {
            if (record == FirstRunRecord{}) continue;
            ++used;
            EXPECT_EQ(record, done) << where << ", in " << userId;
        }
        EXPECT_EQ(used, 1) << where;
    }
}

/// A bag is ready to open in the first slot.
constexpr std::string_view READY_BAG = R"([
    {"kitId": "P02", "slotStatus": 3}, {"kitId": "", "slotStatus": 0},
    {"kitId": "", "slotStatus": 0}, {"kitId": "", "slotStatus": 0}])";

/// What opening a bag changes in the save: the first slot, the coins, and the copies held of all cards.
struct Holdings {
    std::string firstBag;
    int64_t coins = 0;
    int64_t copies = 0;
};

Holdings HoldingsOf(const Server& server, const std::string& userId) {
    const Json data = ParseJson(server.Admin({"get", "users3/" + userId + "/privateData"})).value();
    Holdings holdings{TextMember(data.at("kitBagData").at("kitBagSlotData").at(0), "kitId"),
                      data.at("coins").get<int64_t>()};
    for (const Json& card : data.at("allCardData"))
        holdings.copies += card.at("cardProperties").at("currentCardsForNextLevel").get<int64_t>();
    return holdings;
}

TEST_F(Mishap, AKitBagKilledWhileItOpensGivesItsDropsExactlyOnce) {
    const Path profile = folder.GetPath();
    const Server server = Server::Inside(profile);
    const std::string userId = MakeGuestWithOnlineSave(profile, server, {.matches = 5});
    int opened = 0;
    std::pair<int64_t, int64_t> firstGain;
    // The kill comes at each write of the opening in turn: the save's draft, its contents, its renaming, the
    // server's log, and whatever comes between them.
    for (int changes = 1; changes <= TrialSize("KIT_BAG_KILLS", 8); ++changes) {
        server.Admin(
            {"set", "users3/" + userId + "/privateData/kitBagData/kitBagSlotData", READY_BAG.data()});
        RemoveFile(profile / "user_save.kvr");
        Holdings before;
        {
            Game game(profile, server.GameOptions());
            game.Tap("body/online", 30);
            ReachHomePage(game);
            game.Quit();
            before = HoldingsOf(server, userId);
        }
        ASSERT_EQ(before.firstBag, "P02");

        Game game(profile, server.GameOptions());
        ReachHomePage(game);
        {
            const Assassin assassin(game.ProcessId(), profile, changes);
            try {
                game.Tap("slot0/ready");
                for (int step = 0; step < 100; ++step) game.Run(0.1f);
                game.Kill();
            } catch (const GameEnded& end) {
                EXPECT_EQ(end.status, -SIGKILL);
            }
        }
        {
            Game again(profile, server.GameOptions());
            ReachHomePage(again);
            again.Quit();
        }
        const Holdings after = HoldingsOf(server, userId);
        if (after.firstBag.empty()) {
            // The same game on the same seed draws the same bag: once granted, always the same gain.
            const std::pair gain(after.coins - before.coins, after.copies - before.copies);
            if (opened++ == 0) firstGain = gain;
            EXPECT_GT(gain.first, 0) << "killed at change " << changes;
            EXPECT_GT(gain.second, 0) << "killed at change " << changes;
            EXPECT_EQ(gain, firstGain) << "killed at change " << changes;
        } else {
            EXPECT_EQ(std::pair(after.coins, after.copies), std::pair(before.coins, before.copies))
                << "killed at change " << changes;
        }
    }
    EXPECT_GT(opened, 0) << "no kill came after the opening was saved";
}

TEST_F(Mishap, AnExchangeOfCashForCoinsKilledAtAnyChangeKeepsBothOrNeither) {
    const Path profile = folder.GetPath();
    const Server server = Server::Inside(profile);
    const std::string userId = MakeGuestWithOnlineSave(profile, server, {.matches = 5, .cash = 500});
    const std::string start = server.Admin({"get", "users3/" + userId + "/privateData"});
    const auto wallet = [&] {
        const Json data = ParseJson(server.Admin({"get", "users3/" + userId + "/privateData"})).value();
        return std::pair(data.at("gems").get<int64_t>(), data.at("coins").get<int64_t>());
    };
    // The kill comes at each change of the files in turn from the tap on: the save's draft, its contents, its
    // renaming, the server's log, and whatever comes between them; the last round is not killed.
    int kept = 0, undone = 0;
    const int rounds = TrialSize("EXCHANGE_KILLS", 8);
    for (int changes = 1; changes <= rounds + 1; ++changes) {
        server.Admin({"set", "users3/" + userId + "/privateData", start});
        RemoveFile(profile / "user_save.kvr");
        std::pair<int64_t, int64_t> before;
        {
            Game game(profile, server.GameOptions());
            game.Tap("body/online", 30);
            ReachHomePage(game);
            game.Quit();
            before = wallet();
        }
        Game game(profile, server.GameOptions());
        ReachHomePage(game);
        game.Tap("topPanel/coins");
        game.Run(1);
        game.Tap("tabs/coinsTab");
        game.Run(1);
        const int64_t price = ParseInt(ReplaceAll(game.TextOf("coinPack/buy"), ",", "")).value();
        const int64_t coins = ParseInt(ReplaceAll(game.TextOf("coinPack/amount"), ",", "").substr(1)).value();
        ASSERT_LE(price, before.first);
        {
            const Assassin assassin(game.ProcessId(), profile,
                                    changes <= rounds ? std::optional(changes) : std::nullopt);
            try {
                game.Tap("coinPack/buy");
                for (int step = 0; step < 50; ++step) game.Run(0.1f);
                game.Kill();
            } catch (const GameEnded& end) {
                EXPECT_EQ(end.status, -SIGKILL);
            }
        }
        {
            Game again(profile, server.GameOptions());
            ReachHomePage(again);
            again.Run(2);
            again.Quit();
        }
        const auto after = wallet();
        const std::string where = fmt::format("killed at change {}", changes);
        if (after == before) {
            ++undone;
        } else {
            ++kept;
            EXPECT_EQ(after, std::pair(before.first - price, before.second + coins)) << where;
        }
    }
    fmt::print("of {} exchanges, {} were kept whole and {} undone whole\n", rounds + 1, kept, undone);
    EXPECT_GT(kept, 0) << "no exchange reached the save";
}

/// What a match's result changes in the save, and in the league.
struct MatchRecord {
    int64_t matches = 0;
    int64_t wins = 0;
    int64_t coins = 0;
    int64_t trophies = 0;
    int league = 0;

    bool operator==(const MatchRecord&) const = default;
};

std::ostream& operator<<(std::ostream& out, const MatchRecord& record) {
    return out << fmt::format("{{matches {}, wins {}, coins {}, trophies {}, league {}}}", record.matches,
                              record.wins, record.coins, record.trophies, record.league);
}

/// Read from the server's copy, and from the league page of a game at its home page.
MatchRecord MatchRecordOf(const Server& server, const std::string& userId, Game& game) {
    game.Tap("home/league");
    game.Run(2);
    // A player with no gain yet is not on the board.
    const std::optional<SeenWidget> row = game.Find("table/row/score");
    const int league = row ? ParseInt(row->text).value() : 0;
    ReachHomePage(game);
    const int coins = CoinsOf(game);
    game.Quit();
    const Json user = ParseJson(server.Admin({"get", "users3/" + userId})).value();
    MatchRecord record{user.at("publicData").value("totalMatches", 0),
                       user.at("publicData").value("totalWins", 0), user.at("privateData").value("coins", 0),
                       user.at("onlineData").value("trophies", 0), league};
    EXPECT_EQ(coins, record.coins) << "the game shows what its server holds";
    return record;
}

/// How far a match got, in changes of the files, before the kill.
struct Round {
    int changesToResult = 0;
    int changesToHome = 0;
    int changes = 0;
    /// Of the game's time, since the stadium opened.
    double seconds = 0;
};

TEST_F(Mishap, AMatchKilledAsItEndsCountsItsResultExactlyOnce) {
    const Path profile = folder.GetPath();
    const Server server = Server::Inside(profile);
    const std::string userId = MakeGuestWithOnlineSave(profile, server, {.matches = 5, .coins = 20'000});
    const std::string start = server.Admin({"get", "users3/" + userId});

    // Each round plays the same match from the same save, to its result and home, and is killed: at that many
    // changes of the files after the stadium opens, or else at the end. Tells how far it got.
    const auto play = [&](std::optional<int> killAt) {
        server.Admin({"set", "users3/" + userId, start});
        RemoveFile(profile / "user_save.kvr");
        RemoveFile(profile / "preferences.json");
        Game game(profile, server.GameOptions({"--seed", "1"}));
        game.Tap("body/online", 30);
        ReachHomePage(game);
        OpenRooms(game, "public");
        game.Tap("room/play");
        game.WaitForScene(MATCH);
        const Assassin assassin(game.ProcessId(), profile, killAt);
        Round round;
        const double opened = game.Time();
        try {
            Batter batter(game);
            PlayToResult({&batter});
            round.changesToResult = assassin.Seen();
            game.Run(5);
            game.Tap("buttons/home");
            ReachHomePage(game);
            round.changesToHome = assassin.Seen();
            game.Run(15);
            round.changes = assassin.Seen();
            game.Kill();
        } catch (const GameEnded& end) {
            EXPECT_EQ(end.status, -SIGKILL);
        }
        round.seconds = game.Time() - opened;
        return round;
    };
    const auto recordNow = [&] {
        Game again(profile, server.GameOptions({"--seed", "1"}));
        ReachHomePage(again);
        // Owed gains go out again every 10 s.
        again.Run(15);
        return MatchRecordOf(server, userId, again);
    };

    const MatchRecord before = [&] {
        Game game(profile, server.GameOptions());
        game.Tap("body/online", 30);
        ReachHomePage(game);
        return MatchRecordOf(server, userId, game);
    }();
    const Round whole = play(std::nullopt);
    const int changes = whole.changes;
    const MatchRecord won = recordNow();
    fmt::print("a match makes {} changes to its result, {} to the home page and {} in all\n",
               whole.changesToResult, whole.changesToHome, changes);
    ASSERT_EQ(won.matches, before.matches + 1);
    ASSERT_EQ(won.wins, before.wins + 1) << "the match is won";
    ASSERT_GT(won.coins, before.coins);
    ASSERT_GT(won.league, before.league);

    // Killed before its result is kept, the match is the loss that entering the room booked, and earns
    // nothing in the league; after, it is the win; never both, nor a part of either. The kills are spread
    // over every change from the stadium's opening on, and fall on each one when the trial is that large.
    int league = won.league;
    std::optional<MatchRecord> lost;
    const int kills = std::min(TrialSize("MATCH_END_KILLS", 6), changes);
    for (int round = 1; round <= kills; ++round) {
        const Round killed = play(changes * round / kills);
        const MatchRecord after = recordNow();
        const std::string where = fmt::format("killed at change {} of {}, {:.1f} s after the stadium opened",
                                              changes * round / kills, changes, killed.seconds);
        const bool isWon = after.wins == won.wins;
        fmt::print("{}{}: {}\n", where, killed.changesToResult ? ", with the result shown" : "",
                   isWon ? "won" : "lost");
        EXPECT_EQ(after.matches, won.matches) << where;
        if (isWon) {
            EXPECT_EQ(after, (MatchRecord{won.matches, won.wins, won.coins, won.trophies,
                                          league + won.league - before.league}))
                << where;
        } else {
            EXPECT_EQ(killed.changesToResult, 0) << where << ": a result shown is lost";
            EXPECT_EQ(after.league, league) << where;
            if (!lost) lost = after;
            EXPECT_EQ(after, (MatchRecord{lost->matches, lost->wins, lost->coins, lost->trophies, league}))
                << where;
        }
        league = after.league;
    }
    EXPECT_TRUE(lost) << "no kill came before the result";
}

TEST_F(Mishap, AKilledServerLosesNoWriteThatItAcknowledged) {
    constexpr int WRITES_UNDER_WAY = 100;
    int64_t written = 0;
    int64_t acknowledged = 0;
    for (int kills = TrialSize("SERVER_KILLS", 5); kills >= 0; --kills) {
        Server server(folder.GetPath());
        BareClient client(server.Address(), "writer");
        const std::string path = "users3/" + client.uid;
        const Json save = client.Call(wire::op::READ, {{"path", path}});
        const int64_t kept = IntMember(Member(save, "privateData"), "coins");
        EXPECT_GE(kept, acknowledged);
        EXPECT_EQ(kept, IntMember(Member(save, "onlineData"), "trophies")) << "half a save";

        std::map<int64_t, int64_t> coinsByRequest;
        for (int write = 0; write < WRITES_UNDER_WAY; ++write) {
            ++written;
            const Json value = {{"onlineData", {{"trophies", written}}},
                                {"privateData", {{"coins", written}, {"filler", std::string(20'000, 'x')}}}};
            coinsByRequest[client.Send(wire::op::WRITE, {{"path", path}, {"value", value}})] = written;
        }
        const int64_t lastStraw = written - random.Int(0, WRITES_UNDER_WAY);
        while (!client.IsClosed()) {
            for (const wire::Frame& answer : client.Receive()) {
                ASSERT_EQ(answer.error, "");
                if (coinsByRequest.contains(answer.id)) acknowledged = coinsByRequest[answer.id];
            }
            if (acknowledged >= lastStraw) server.Kill();
        }
    }
}

TEST_F(Mishap, AGamePlaysOnWhileItsServerDiesAndReturns) {
    std::optional<Server> server(folder / "server");
    const int port = server->Port();
    MakeGuestWithOnlineSave(folder / "game", *server, RICH);
    Monkey monkey(folder / "game", 2, server->GameOptions());
    monkey.skipsTime = false;
    monkey.GetGame().Tap("body/online", 30);
    for (int outages = TrialSize("SERVER_OUTAGES", 2); outages > 0; --outages) {
        monkey.PlayFor(random.Float(5, 40));
        server->Kill();
        monkey.PlayFor(random.Float(0, 30));
        server.emplace(folder / "server", port);
    }
    monkey.FindTheWayHome();
}

TEST_F(Mishap, AServerThatHangsTimesTheStartOutAndIsFoundAgainWhenItWakes) {
    Server server(folder / "server");
    MakeGuestWithOnlineSave(folder / "game", server, RICH);
    // It takes connections in, and answers none of them.
    kill(server.ProcessId(), SIGSTOP);
    Game game(folder / "game", server.GameOptions());
    game.WaitForText("Server timeout error, Try logging in again.", 45);

    kill(server.ProcessId(), SIGCONT);
    game.Tap("timeOut/panel/body/ok");
    game.Tap("login/guest");
    // The choice grows into place; a tap on its way there misses.
    game.WaitForText("WELCOME BACK!");
    game.Run(1);
    game.Tap("body/online");
    ReachHomePage(game);
    EXPECT_GE(CoinsOf(game), RICH.coins);
}

TEST_F(Mishap, AFullDiskLosesNoSaveAndPlayGoesOn) {
    MakeGuestWithOnlineSave(folder.GetPath(), Server::Inside(folder.GetPath()), RICH);
    Monkey monkey(folder.GetPath(), 3);
    monkey.taboos = OTHER_ACCOUNTS;
    monkey.skipsTime = false;
    monkey.GetGame().Tap("body/online", 30);
    ReachHomePage(monkey.GetGame());
    const int coins = CoinsOf(monkey.GetGame());

    LimitFiles(monkey.GetGame().ProcessId(), 100);
    monkey.taboos.push_back("quit/");
    monkey.PlayFor(TrialSize("FULL_DISK_MINUTES", 1) * 60);
    monkey.GetGame().Quit();

    // Nor does a start on a disk that is still full.
    monkey.Relaunch();
    monkey.GetGame().Run(0);
    LimitFiles(monkey.GetGame().ProcessId(), 100);
    monkey.GetGame().Run(60);
    monkey.GetGame().Quit();

    monkey.Relaunch();
    ReachHomePage(monkey.GetGame());
    EXPECT_EQ(CoinsOf(monkey.GetGame()), coins);
}

TEST_F(Mishap, ADiskThatFillsOnTheHomePageIsToldAndSoIsTheRoomThatReturns) {
    Veteran game(folder.GetPath(), Server::Inside(folder.GetPath()), RICH);
    const int coins = CoinsOf(game);
    LimitFiles(game.ProcessId(), 100);
    // The player turns the sound off and comes back: a setting to save, on a disk that takes nothing.
    game.Tap("topPanel/settings");
    game.Tap("settingsPanel/sound");
    const double changed = game.Time();
    game.RunUntil([&] { return game.Find("savingNotice/title").has_value(); }, "word of the full disk", 5);
    EXPECT_LE(game.Time() - changed, 1);
    EXPECT_EQ(game.TextOf("savingNotice/title"), "PROGRESS NOT SAVED");
    EXPECT_TRUE(Contains(game.TextOf("savingNotice/text"), "This device is full"));
    game.PressBack();
    game.Run(1);
    EXPECT_TRUE(game.CanTap("home/play")) << "nothing stands in the way of play";

    LimitFiles(game.ProcessId(), RLIM_INFINITY);
    // Before the next frame, which may catch the save up already.
    game.Screenshot("saving_stopped");
    game.WaitForText("PROGRESS SAVED", 10);
    game.Screenshot("saving_again");
    game.Quit();
    Game again(folder.GetPath(), Server::Inside(folder.GetPath()).GameOptions());
    ReachHomePage(again);
    EXPECT_EQ(CoinsOf(again), coins);
    again.Tap("topPanel/settings");
    EXPECT_EQ(again.Find("settingsPanel/sound")->text, "OFF");
}

TEST_F(Mishap, AServerOnAFullDiskRefusesWritesAndRecovers) {
    const Server server(folder.GetPath());
    BareClient client(server.Address(), "writer");
    const std::string path = "users3/" + client.uid;
    const auto save = [&](int coins) {
        client.Call(wire::op::WRITE, {{"path", path}, {"value", {{"privateData", {{"coins", coins}}}}}});
    };
    const auto savedCoins = [&] {
        return client.Call(wire::op::READ, {{"path", path}})["privateData"]["coins"];
    };
    save(1);
    std::optional<BareClient> leaver(std::in_place, server.Address(), "leaver");

    LimitFiles(server.ProcessId(), 100);
    leaver.reset();
    EXPECT_THROW(save(2), std::runtime_error);
    EXPECT_EQ(savedCoins(), 1);

    LimitFiles(server.ProcessId(), RLIM_INFINITY);
    save(3);
    EXPECT_EQ(savedCoins(), 3);
}

TEST_F(Mishap, MemoryStaysLevelMatchAfterMatch) {
    constexpr int MATCHES_TO_SETTLE = 5;
    const int matches = TrialSize("MATCHES_IN_A_ROW", 2);

    MakeGuestWithOnlineSave(folder.GetPath(), Server::Inside(folder.GetPath()), RICH);
    Monkey guide(folder.GetPath(), 1);
    Game& game = guide.GetGame();
    game.Tap("body/online", 30);
    ReachHomePage(game);
    // Resident memory after a match sits at one of two levels some 7 % apart, by whether the allocator
    // happened to give its free pages back, so one reading against another fails at random. The highest of
    // five readings is the level; a leak raises it.
    constexpr int READINGS = 5;
    std::deque<int> readings;
    int settled = 0;
    for (int match = 1; match <= matches; ++match) {
        // Full slots put the kit bags in the way.
        PressOnTo(MATCHMAKING, game,
                  {"decline", "kitBagOpening/screen", "kitBagPopUp/startTimer", "kitBagPopUp/skip",
                   "startingEleven/done", "noKitBagSlots/play", "room/play", "choice/public", "modes/online",
                   "message/close", "message/ok", "home/play"});
        game.WaitForScene(MATCH);
        // Drawing takes memory too.
        game.Run(10);
        game.Screenshot("match_in_a_row");
        Batter batter(game, match % 2 == 0 ? Batter::Style::Perfect : Batter::Style::Leave);
        PlayToResult({&batter});
        PressOnTo(MENU, game, {"buttons/home"});
        ReachHomePage(game);
        game.Screenshot("home_in_a_row");

        readings.push_back(ResidentKilobytes(game));
        if (readings.size() > READINGS) readings.pop_front();
        if (match == MATCHES_TO_SETTLE) settled = std::ranges::max(readings);
        fmt::print(stderr, "after match {}: {} KB\n", match, readings.back());
    }
    // The short form only keeps the road open: memory has not settled by its end.
    if (matches >= MATCHES_TO_SETTLE + READINGS) {
        const int latest = std::ranges::max(readings);
        fmt::print(stderr, "level after match {}: {} KB, after match {}: {} KB\n", MATCHES_TO_SETTLE, settled,
                   matches, latest);
        EXPECT_LT(latest, settled * 1.05);
    }
}

}  // namespace
}  // namespace journeys
