// docs/robustness.md says how to run these for longer.
#include <gtest/gtest.h>

#include "journeys/monkey.h"
#include "journeys/roads.h"
#include "support/bare_client.h"
#include "support/scramble.h"
#include "wire/relay_messages.h"

namespace journeys {
namespace {

using namespace base;
using support::BareClient;

/// Seconds between two homecomings. The longest sees a tournament start.
constexpr std::array OUTINGS{30, 60, 60, 120, 300};
constexpr Career RICH{.matches = 12, .coins = 400'000, .trophies = 2500, .cash = 5000};

class Monkeys : public testing::TestWithParam<int> {
protected:
    const int seed = GetParam();
    const double seconds = 60 * TrialSize("MONKEY_MINUTES", 5);
    const TempFolder folder;
    RandomSource random{static_cast<uint64_t>(seed)};
};

/// Odd seeds start from nothing; even ones can afford everything.
TEST_P(Monkeys, OneBreaksNothingAndAlwaysFindsTheWayHome) {
    if (seed % 2 == 0) MakeGuestWithOnlineSave(folder.GetPath(), Server::Inside(folder.GetPath()), RICH);
    Monkey monkey(folder.GetPath(), seed);
    if (seed % 2 == 0) monkey.GetGame().Tap("body/online", 30);
    while (monkey.Played() < seconds) {
        monkey.PlayFor(random.Pick(OUTINGS));
        monkey.FindTheWayHome();
        monkey.TakeNextErrand();
    }
    monkey.GetGame().Quit();
}

/// They are friends, so they can also challenge each other; they begin in a duel.
TEST_P(Monkeys, TwoBreakNothingTogether) {
    const Server server(folder / "server");
    std::deque<Monkey> monkeys;
    for (const std::string name : {"Asha", "Ben"}) {
        MakeGuestWithOnlineSave(folder / name, server, {.matches = 12, .coins = 400'000, .cash = 5000});
        Monkey& monkey =
            monkeys.emplace_back(folder / name, seed + 600 * monkeys.size(), server.GameOptions());
        monkey.skipsTime = false;
        monkey.GetGame().Tap("body/online", 30);
        ReachHomePage(monkey.GetGame());
        MoveToNewSocialAccount(monkey.GetGame(), name);
    }

    Game& host = monkeys[0].GetGame();
    const std::string roomId = HostPrivateRoom(host);
    OpenRooms(monkeys[1].GetGame(), roomId);
    for (double played = 0; played < seconds / 2;) {
        const double outing = random.Pick(OUTINGS) / 2;
        const double start[] = {monkeys[0].Played(), monkeys[1].Played()};
        const auto elapsed = [&](int which) { return monkeys[which].Played() - start[which]; };
        while (elapsed(0) < outing) monkeys[elapsed(1) < elapsed(0)].Step();
        for (Monkey& monkey : monkeys) {
            monkey.FindTheWayHome();
            monkey.TakeNextErrand();
        }
        played += elapsed(0);
    }
}

/// A mirror with cracks in it: it sends back what its opponent sent, and now and then something like it.
class Rogue {
public:
    Rogue(const Server& server, int seed) : client(server.Address(), "rogue"), random(seed) {}

    void Join(const std::string& room, const std::string& publicData, bool isHonestSquad) {
        using namespace wire::relay;
        const Properties looks{{"KVRLIVE_USERNAME", "Rogue"}, {"KVRLIVE_FLAG", "IN"},
                               {"KVRLIVE_TROPHY", 10},        {"KVRLIVE_PROFILEPIC_ID", 1},
                               {"KVRLIVE_JERSEY", "MS"},      {"KVRLIVE_CAPTAIN", "1"}};
        Json squad = {{"publicData", ParseJson(publicData).value()}};
        if (!isHonestSquad) support::Scrambler(random).Scramble(squad["publicData"]["startingXiData"]);

        client.Call(Connect::OP,
                    ToJson(Connect{1, "1.3.8", "rogue", {{"KVRLIVE_SQUAD_DATA", JsonText(squad)}}}));
        Garble(SetProperties::OP, ToJson(SetProperties{looks}));
        // A shirt that the game does not list is worn by a computer team, whose bowlers the mirror cannot
        // name.
        if (isHonestSquad) client.Send(SetProperties::OP, ToJson(SetProperties{looks}));
        client.Call(JoinOrCreate::OP, ToJson(JoinOrCreate{room}));
    }

    void Answer() {
        client.Call(wire::op::SYNC);
        for (const wire::Frame& frame : client.Receive()) {
            for (const auto& [member, op] :
                 {std::pair{"event", wire::relay::Event::OP}, {"call", wire::relay::RemoteCall::OP}}) {
                const Json& message = Member(frame.body, member);
                if (!message.is_object()) continue;
                heard.emplace_back(op, message);
                Garble(op, message);
                client.Send(op, message);
            }
        }
        // Out of turn.
        if (!heard.empty() && random.Int(0, 10) == 0)
            std::apply(std::bind_front(&Rogue::Garble, this), random.Pick(heard));
    }

private:
    void Garble(std::string_view op, Json message) {
        support::Scrambler(random).Scramble(message);
        client.Send(op, message);
    }

    BareClient client;
    RandomSource random;
    std::vector<std::pair<std::string_view, Json>> heard;
};

TEST_P(Monkeys, ARoguePeerBreaksNothing) {
    const Server server(folder / "server");
    Veteran host(folder / "host", server, {.matches = 12, .coins = 400'000}, seed);
    Rogue rogue(server, seed);
    // With any other squad than the host's own, the bowler that he sends back is none of his, and play never
    // starts.
    const bool isHonestSquad = seed % 4 != 0;
    rogue.Join(HostPrivateRoom(host), server.Admin({"get", fmt::format("users3/{}/publicData", host.userId)}),
               isHonestSquad);

    Batter batter(host);
    std::set<std::string> scoresSeen;
    for (const double end = host.Time() + seconds / 2; host.Time() < end && !host.IsIn(MENU);) {
        for (int turn = 0; turn < 3; ++turn) {
            for (int step = 0; step < 3; ++step) batter.Step();
            rogue.Answer();
        }
        for (const char* button : {"connectionLost/ok", "buttons/rematch", "chat/open", "Good Luck!",
                                   "legend/buy", "purchase/buy"}) {
            // Whatever the rogue does may take the button away again before it comes to rest.
            if (host.CanTap(button)) host.Try("tap " + host.Find(button)->path);
        }
        if (const auto score = host.Find("duel/opponent/score")) scoresSeen.insert(score->text);
    }
    if (isHonestSquad) EXPECT_GT(scoresSeen.size(), 1) << "the duel never got going";
}

const int FIRST_SEED = TrialSize("MONKEY_FIRST_SEED", 1);
const int LAST_SEED = FIRST_SEED + TrialSize("MONKEY_SEEDS", 2) - 1;
INSTANTIATE_TEST_SUITE_P(Seed, Monkeys, testing::Range(FIRST_SEED, LAST_SEED + 1),
                         testing::PrintToStringParamName());

/// Seeds that once found a fault are played in every build too, unless the seeds above hold them already.
std::vector<int> SeedsThatFoundSomething() {
    std::vector<int> seeds{11};
    std::erase_if(seeds, [](int seed) { return seed >= FIRST_SEED && seed <= LAST_SEED; });
    return seeds;
}
INSTANTIATE_TEST_SUITE_P(Found, Monkeys, testing::ValuesIn(SeedsThatFoundSomething()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace journeys
