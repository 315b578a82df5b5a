// What the other player's game sends. An input is a relay notice: his properties, an event, a remote call.
// How a running duel takes such things is the business of the rogue in journeys/monkey_test.cpp.
#include "fuzz/fuzzer.h"
#include "game/match/play/duel/duel_protocol.h"
#include "game/match/play/duel/opponent_profile.h"
#include "game/player/data/card_squads.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/records/online/player_properties.h"
#include "support/menu_test.h"

namespace fuzz {
namespace {

using namespace game;

// Try keeps one rig for the whole run, so preferences stored for one input are still there for the
// next.
struct Rig : support::MenuTest {
    Rig() { ReachHome(); }
    void TestBody() override {}
};

// The loaders are not given the peer, so his squad and the mode must be stored before the team is
// read.
void Field(const services::RelayPlayer& peer, bool isLeague) {
    Preferences::SetInt(GameData::PREFS_KVR_NEW_MODE_IPL, isLeague);
    Preferences::SetString(GameData::MP_OPPO_SQUAD, peer.Text(KVRLIVE_SQUAD_DATA));
    OpponentProfile::OfPeer(peer).Store();

    // A set drops repeats: eleven players of whom two share an id would count as ten.
    std::set<int> ids;
    for (const Player& player : LoadOppoTeamData(LoadRealOppoTeam())) ids.insert(player.id);
    Expect(ids.size() == ELEVEN, "eleven different players");
}

void ReadBalls(const std::string& text) {
    const std::optional<BallRecord> record = BallRecord::Parse(text);
    if (!record) return;
    Expect(record->striker >= 1 && record->striker <= ELEVEN, "a striker from the eleven");
    // Distances may be left out altogether, but not in part: with three balls, none or three pass
    // and two fail.
    Expect(record->sixDistances.empty() || record->sixDistances.size() >= record->balls.size(),
           "a distance for each ball");
    Expect(BallRecord::Parse(record->ToText()).value().ToText() == record->ToText(), "the same record again");
}

}  // namespace

void Try(std::string_view input) {
    static Rig rig;
    // The input is also tried as a bare record, which reaches the parser without a well-formed
    // notice around it.
    ReadBalls(std::string(input));
    // Input that is no notice becomes an empty one.
    const auto notice = FromJsonText<wire::relay::Notice>(input).value_or(wire::relay::Notice{});
    for (const services::RelayPlayer& peer : notice.players) {
        for (bool isLeague : {false, true}) Field(peer, isLeague);
    }
    if (notice.event) ReadBalls(notice.event->content.text.value_or(""));
    if (const auto& call = notice.call) {
        // An argument lacking the expected text or number counts as empty or zero.
        MatchConditions{call->Argument(0).text.value_or(""), call->Argument(1).number.value_or(0),
                        call->Argument(2).number.value_or(0)}
            .Checked()
            .Store();
    }
}

}  // namespace fuzz
