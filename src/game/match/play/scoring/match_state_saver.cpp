/*
 * Converts a running match into a saved entry and back again. The state holds a list of entries
 * found by a key from the preferences, so different formats and careers can be kept side by side.
 * Saving copies the set-up from the preferences and the play from the score, turns the state into
 * XML, moves the ids and encrypts the text; loading runs those last steps in reverse. The key is
 * read afresh at each lookup, so the preferences must already describe the match in question.
 */
#include "game/match/play/scoring/match_state_saver.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/host/preferences.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

using namespace GameData;
using Format = MatchState::Format;

constexpr int CAREER_SLOTS = 5;

int CareerKey(int careerId) {
    // Career 3 gets 3000 + MY_CAREER_MATCH, and career 0 the plain format number, so each career
    // slot has an entry of its own.
    return careerId * 1000 + MY_CAREER_MATCH;
}

int CurrentKey() {
    const int format = Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH);
    return format == MY_CAREER_MATCH ? CareerKey(Preferences::GetInt(S_CUR_USER_CAREERID)) : format;
}

bool Remove(MatchState& state, int key) {
    const auto entry = std::ranges::find(state.match, key, &Format::id);
    // Without a stored match format nothing is erased, even if an entry with this key exists.
    if (entry == state.match.end() || !Preferences::HasKey(PREFS_MATCH_FORMAT)) return false;
    state.match.erase(entry);
    return true;
}

void LogNothingToRemove() {
    LogError("Unable to remove current match format! format not found!");
}

/// In the file, a match and its two sides carry `id` as an attribute; a record's fields are all elements.
std::string WithIdsMoved(std::string_view xml, void (*move)(pugi::xml_node)) {
    // Text that cannot be parsed leaves no match nodes to visit, and pugixml ignores edits to an
    // absent node, so an entry without one of its sides passes through.
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    for (pugi::xml_node format : document.document_element().child("match").children()) {
        for (pugi::xml_node holder : {format, format.child("battingTeam"), format.child("bowlingTeam")})
            move(holder);
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

void IdToAttribute(pugi::xml_node holder) {
    // The value has to be copied before the element that holds it is removed.
    holder.append_attribute("id") = holder.child_value("id");
    holder.remove_child("id");
}

void IdToElement(pugi::xml_node holder) {
    // A node without the attribute is left alone, so that no empty id is added to it. The
    // attribute itself stays in place beside the new element.
    if (holder.attribute("id")) holder.append_child("id").text() = holder.attribute("id").value();
}

Format::Team SavedSide(const Score::Team& book) {
    // The values are matched to the fields by position, and several neighbours are plain counts,
    // so a swapped pair could compile and still save wrong figures. RestoredBook relies on the
    // same care.
    Format::Team side{book.team.id,          book.declared,         book.totalRunsSecured,
                      book.totalBallsFaced,  book.totalWicketsLost, book.totalBallsBowled,
                      book.totalWicketsTaken};
    // A rate over no balls is not a number, and a file holding one would not read back.
    const auto finite = [](float rate) { return std::isfinite(rate) ? rate : 0; };
    // The line is copied first and the rate replaced in the copy, so the live book keeps its own
    // value.
    for (const auto& [id, line] : book.batsmenScore)
        side.batsman_scores.emplace_back(line).strikeRate = finite(line.strikeRate);
    for (const auto& [id, line] : book.bowlersInfo)
        side.bowler_infos.emplace_back(line).economy = finite(line.economy);
    side.extras = book.extras;
    return side;
}

// The totals and lines come from the entry, the side itself from `team`. Lines are keyed by their
// own id, so if two share one, the later replaces the earlier.
Score::Team RestoredBook(const Format::Team& side, const Team& team, bool isBatting) {
    Score::Team book{isBatting,
                     side.declared,
                     side.total_runs_secured,
                     side.total_balls_faced,
                     side.total_wickets_lost,
                     side.total_balls_bowled,
                     side.total_wickets_taken,
                     team};
    for (const auto& line : side.batsman_scores) book.batsmenScore[line.id] = line;
    for (const auto& line : side.bowler_infos) book.bowlersInfo[line.id] = line;
    book.extras = side.extras;
    return book;
}

// Apart from the captains, keepers and line-ups, these values come from the preferences as they
// stand at the time of saving, with a default for most that are not set.
void RecordSetUp(Format& entry, const TeamPlayersInfo& players) {
    entry.player_team_id = Preferences::GetString(PREFS_LAST_SEL_PLAYER_TEAM);
    entry.opponent_team_id = Preferences::GetString(PREFS_LAST_SEL_OPPONENT_TEAM);
    entry.player_team_type = Preferences::GetString(PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
    entry.opponent_team_type = Preferences::GetString(PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI");
    entry.difficulty_level = Preferences::GetInt(PREFS_MATCH_DIFFICULTY, DIFF_EASY);
    entry.total_overs = Preferences::GetInt(PREFS_MATCH_OVERS, 2);
    entry.stadium = Preferences::GetString(PREFS_SELECTED_STADIUM, "1");
    entry.pitch_type = Preferences::GetInt(PREFS_PITCH_TYPE, PITCH_GREEN);
    entry.weather = Preferences::GetInt(PREFS_MATCH_TIME, TIME_DAY);
    entry.player_team_captain_id = std::to_string(players.playerCaptainId);
    entry.player_team_keeper_id = std::to_string(players.playerWicketKeeperId);
    entry.opponent_team_captain_id = std::to_string(players.opponentCaptainId);
    entry.opponent_team_keeper_id = std::to_string(players.opponentWicketKeeperId);
    entry.player_team_playerids = players.playerTeamPlayerIds;
    entry.opponent_team_playerids = players.opponentTeamPlayerIds;
}

/// The counters that the entry and the score book share, to be copied either way.
auto Counters(auto& entry, auto& values) {
    // Returns two tuples of references, so assigning one to the other writes straight into the
    // entry or the values. The lists are matched by position: a new counter has to be added at the
    // same place in both. Either argument may be const, provided it is the side read from.
    return std::pair(
        std::tie(entry.innings, entry.target_runs, entry.runs_taken, entry.wickets, entry.total_wickets,
                 entry.balls, entry.overs, entry.runsPerOver, entry.runsPerBall, entry.bowlerId,
                 entry.strikerId, entry.nonStrikerId, entry.maxBowlerOvers, entry.potentialRunRate),
        std::tie(values.innings, values.targetRuns, values.runsTaken, values.wickets, values.totalWickets,
                 values.balls, values.overs, values.runsPerOver, values.runsPerBall, values.bowlerId,
                 values.strikerId, values.nonStrikerId, values.maxBowlerOvers, values.potentialRunRate));
}

void RecordPlay(Format& entry, const Score& score, const MatchExtraInfo& extra) {
    auto [saved, live] = Counters(entry, score.GetValues());
    saved = live;
    // GetScore compares this id to tell which of the two sides was batting.
    entry.batting_team_id = score.GetBattingTeam().id;
    entry.battingTeam = SavedSide(score.BattingBook());
    entry.bowlingTeam = SavedSide(score.BowlingBook());
    entry.rainProbability = extra.rainProbability;
    entry.rainOver = extra.rainOver;
    entry.rainToleranceOverCnt = extra.rainToleranceOverCnt;
    entry.rainDLSNewTarget = extra.rainDLSNewTarget;
    entry.rainDLSNewTotOvers = extra.rainDLSNewTotOvers;
    entry.rainWaitTime = extra.rainWaitTime;
}

}  // namespace

std::optional<MatchState> MatchStateSaver::LoadMatchState() const {
    const auto xml = DecryptAndDeserialize(GetFilePath(), root);
    return xml ? FromXmlText<MatchState>(WithIdsMoved(*xml, IdToElement)) : std::nullopt;
}

// With no state there is nothing to write: the file stays as it is and the call reports success.
bool MatchStateSaver::SaveMatchState(const std::optional<MatchState>& state) const {
    return !state || EncryptAndSerialize(GetFilePath(), GetXML(*state));
}

std::string MatchStateSaver::GetXML(const MatchState& state) const {
    return WithIdsMoved(ToXmlText(state, root), IdToAttribute);
}

const Format* MatchStateSaver::GetFormat(const std::optional<MatchState>& state) {
    if (!state) return nullptr;
    const auto entry = std::ranges::find(state->match, CurrentKey(), &Format::id);
    // The pointer leads into the state's own list, so adding or removing an entry can invalidate
    // it.
    return entry == state->match.end() ? nullptr : &*entry;
}

void MatchStateSaver::RemoveCurrentMatchData(std::optional<MatchState>& state) {
    // Changes the state in memory alone; the caller has to save it for the file to follow. An
    // absent state is passed over without a log line.
    if (state && !Remove(*state, CurrentKey())) LogNothingToRemove();
}

void MatchStateSaver::RemoveCareerMatchData(std::optional<MatchState>& state) {
    if (!state) return;
    int removed = 0;
    for (int careerId = 0; careerId < CAREER_SLOTS; ++careerId)
        removed += Remove(*state, CareerKey(careerId));
    // One career found is enough; the log line appears when all five slots came up empty.
    if (removed == 0) LogNothingToRemove();
}

// `state` is a copy, so the caller's own state does not receive the new entry. A score without
// teams is refused before anything is written.
bool MatchStateSaver::SaveScore(std::optional<MatchState> state, const Score& score,
                                const TeamPlayersInfo& teamPlayersInfo,
                                const MatchExtraInfo& matchExtraInfo) const {
    if (score.GetTeams().empty()) return false;
    if (!state) state.emplace();
    if (!GetFormat(state)) state->match.push_back({.id = CurrentKey()});

    // The line above has made sure that an entry with this key exists, so the result can be
    // dereferenced. No entry may be added while the reference is in use.
    Format& entry = *std::ranges::find(state->match, CurrentKey(), &Format::id);
    state->version = SAVED_XML_TAG;
    RecordSetUp(entry, teamPlayersInfo);
    RecordPlay(entry, score, matchExtraInfo);
    return SaveMatchState(state);
}

Score MatchStateSaver::GetScore(const Format& format, XMLGamePlayers& xmlGamePlayers) {
    // The sides are the two that `xmlGamePlayers` currently holds, not looked up by the entry's
    // ids, so it must be set to the teams of the saved match beforehand.
    const Team* batting = &xmlGamePlayers.GetMyCurrentTeam();
    const Team* bowling = &xmlGamePlayers.GetMyOpponentTeam();
    // The user's team is assumed to be batting until the saved id says otherwise.
    if (batting->id != format.batting_team_id) std::swap(batting, bowling);

    // The total overs are not among the shared counters, so they are set here from the set-up part
    // of the entry.
    Score::Values values{.totalOvers = format.total_overs};
    auto [saved, live] = Counters(format, values);
    live = saved;

    Score score;
    // Counters and books are handed over together, with each book stored under the id of its team.
    // The rain fields of the entry are not passed on here.
    score.SetValues(values, {{batting->id, RestoredBook(format.battingTeam, *batting, true)},
                             {bowling->id, RestoredBook(format.bowlingTeam, *bowling, false)}});
    return score;
}

}  // namespace game
