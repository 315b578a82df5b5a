/*
 * Keeps the innings totals in `now` and a book for each side in `teams`, and moves both together
 * as balls, runs and wickets come in. `SetBattingTeam` and `SetBowlingTeam` must come first, since
 * the batsman and bowler look-ups go through the two side ids they set. The bowler has to be set
 * before runs, balls or wickets are added, because each of these also reaches his line.
 * `OverComplete` follows the `AddBalls` that brings the ball count back to 0. The rankings are
 * sorted copies, so reordering them leaves the books alone.
 */
#include "game/match/play/scoring/score.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// Runs an over, to two decimals.
float RunRate(int runs, int balls) {
    // Scaling by 100 before rounding keeps two decimals: 100 runs off 70 balls is 8.5714, then
    // 857, then 8.57. The division is in floats, so zero balls gives a value that is not finite
    // instead of a crash.
    return std::nearbyint(static_cast<float>(runs * BALLS_PER_OVER) / static_cast<float>(balls) * 100) / 100;
}

// Both runs and balls feed this figure, so `AddRuns` and `AddBalls` each call it after their
// change. 30 runs off 20 balls give 150.
void UpdateStrikeRate(Score::BatsmanScore& line) {
    line.strikeRate = static_cast<float>(line.runs) / static_cast<float>(line.balls) * 100;
}

// The result refers into the squad itself, so it lasts no longer than the team. An empty squad
// throws even here.
const Player& PlayerOrFirst(const Team& team, int id) {
    const auto found = std::ranges::find(team.players, id, &Player::id);
    return found != team.players.end() ? *found : team.players.at(0);
}

// `figure` is the member to rank by. The sort is not stable, so lines with equal figures may come
// out in any order.
template <class Line, class Figure>
std::vector<Line> HighestFirst(const base::OrderedMap<int, Line>& lines, Figure Line::* figure) {
    std::vector<Line> ranked;
    for (const auto& [id, line] : lines) ranked.push_back(line);
    std::ranges::sort(ranked, std::greater{}, figure);
    return ranked;
}

// Returns a reference so that the caller can change the counter in place. Every kind without a
// case of its own lands in byes, so `AddRuns` must sort out `Secured` runs before calling.
int& ExtrasOfKind(Score::Extras& extras, RunType runType) {
    switch (runType) {
        case RunType::LegByes: return extras.legByes;
        case RunType::Wide: return extras.wide;
        case RunType::NoBall: return extras.noBall;
        default: return extras.byes;
    }
}

}  // namespace

void Score::SetValues(const Values& values, Teams sides) {
    now = values;
    teams = std::move(sides);
    const auto first = teams.begin();
    battingTeamId = first[0].first;
    bowlingTeamId = first[1].first;
    // Only the first side's flag is read; if it is not batting, the second side is taken to be.
    if (!first->second.isBattingTeam) std::swap(battingTeamId, bowlingTeamId);
}

float Score::CurrentRunRate() const {
    // Before the first ball there is nothing to divide by, so the rate is 0.
    return BallsComplete() < 1 ? 0 : RunRate(now.runsTaken, BallsComplete());
}

float Score::TargetRunRate() const {
    // With 60 runs needed from 30 balls this is 12.
    return RunRate(RunsNeeded(), BallsRemaining());
}

const Team& Score::GetOpponentTeamOf(const std::string& teamId) const {
    return teamId == battingTeamId ? GetBowlingTeam() : GetBattingTeam();
}

const Player& Score::GetBattingTeamPlayer(int id) const {
    return PlayerOrFirst(GetBattingTeam(), id);
}

const Player& Score::GetBowlingTeamPlayer(int id) const {
    return PlayerOrFirst(GetBowlingTeam(), id);
}

bool Score::IsBatsmanOut(int id) const {
    // An id without a batting line counts as not out instead of throwing.
    const BatsmanScore* line = GetBatsmenScore().Find(id);
    return line && line->isOut;
}

std::vector<Score::BatsmanScore> Score::GetTopScorers(const std::string& teamId) const {
    return HighestFirst(GetTeam(teamId).batsmenScore, &BatsmanScore::runs);
}

std::vector<Score::BowlersInfo> Score::GetTopWicketTakers(const std::string& teamId) const {
    return HighestFirst(GetTeam(teamId).bowlersInfo, &BowlersInfo::wickets);
}

std::vector<Score::BowlersInfo> Score::GetTopEconomicalBowlers(const std::string& teamId) const {
    std::vector<BowlersInfo> ranked;
    for (const auto& [id, line] : GetTeam(teamId).bowlersInfo) ranked.push_back(line);
    // Among equal figures, those who have bowled come before those who have not.
    std::ranges::stable_sort(ranked, std::greater{}, [](const BowlersInfo& line) {
        return std::pair(line.economy, line.overs * BALLS_PER_OVER + line.balls);
    });
    return ranked;
}

void Score::InningsReset(int totalOvers, int totalWickets, int targetRuns, float potentialRunRate,
                         MatchInnings innings) {
    // Any innings other than the first is recorded as 2.
    now.innings = innings == MatchInnings::First ? 1 : 2;
    now.totalOvers = totalOvers;
    now.totalWickets = totalWickets;
    now.targetRuns = targetRuns;
    now.potentialRunRate = potentialRunRate;
    now.wickets = now.runsTaken = now.balls = now.overs = 0;
}

void Score::InningsComplete() {
    // With the bowler's id at 0, `SetBowler` finds no line for a previous bowler, unless a player
    // has that id, and so links none across the innings.
    now.strikerId = now.nonStrikerId = now.bowlerId = 0;
}

Score::Team& Score::Open(const game::Team& team) {
    // A book that already exists is returned untouched, which is how a side's first innings
    // figures survive its second call here. The squad passed in is then ignored.
    if (Team* book = teams.Find(team.id)) return *book;
    Team& book = teams[team.id];
    book.team = team;
    for (const Player& player : team.players) {
        book.batsmenScore[player.id] = {
            .id = player.id, .name = player.name, .country = player.country, .isCaptain = player.isCaptain};
        book.bowlersInfo[player.id] = {.id = player.id, .name = player.name, .country = player.country};
    }
    return book;
}

// Sets this side's flag and id alone. When the sides change over, both ids name the same team
// until `SetBowlingTeam` has run too, so call the two as a pair.
void Score::SetBattingTeam(const game::Team& team) {
    Open(team).isBattingTeam = true;
    battingTeamId = team.id;
}

void Score::SetBowlingTeam(const game::Team& team) {
    Open(team).isBattingTeam = false;
    bowlingTeamId = team.id;
}

void Score::SetBatsmen(const Player& first, const Player& second) {
    Batsman(first.id).isPlaying = true;
    Batsman(second.id).isPlaying = true;
}

// The id is kept even if the book has no such line. The partner's flag is cleared by
// `SetNonStriker`, so a change of strike needs both calls.
void Score::SetStriker(int id) {
    now.strikerId = id;
    if (BatsmanScore* line = Batting().batsmenScore.Find(id)) line->isStriker = true;
}

void Score::SetNonStriker(int id) {
    now.nonStrikerId = id;
    if (BatsmanScore* line = Batting().batsmenScore.Find(id)) line->isStriker = false;
}

void Score::SetBowler(int id) {
    // An unknown id throws here, before anything has changed.
    BowlersInfo& line = Bowling().bowlersInfo.at(id);
    // Must run before `now.bowlerId` is overwritten, as it still needs the previous bowler.
    // Setting the same bowler again does not make him his own predecessor.
    if (id != now.bowlerId && GetBowlerInfo().contains(now.bowlerId)) line.precedingBowlerId = now.bowlerId;
    line.isBowling = true;
    now.bowlerId = id;
}

// Swaps the profile in the squad only; the names and countries in the score lines were copied by
// `Open` and stay as they were. An id not in the squad changes nothing.
void Score::UpdateProfile(const std::string& teamId, const Player& player) {
    std::ranges::replace_if(
        teams.at(teamId).team.players, [&](const Player& old) { return old.id == player.id; }, player);
}

void Score::AddRuns(int batsmanId, int runs, RunType runType) {
    Batting().totalRunsSecured += runs;
    now.runsPerOver += runs;
    now.runsPerBall += runs;
    now.runsTaken += runs;
    if (runType == RunType::Secured) {
        Batsman(batsmanId).runs += runs;
        UpdateStrikeRate(Batsman(batsmanId));
    } else {
        int& extras = ExtrasOfKind(Batting().extras, runType);
        // A penalty can't push a kind of extra below zero: with 2 wides booked, -5 leaves 0, while
        // the side's total still drops by the full 5.
        extras = std::max(0, extras + runs);
    }
    CurrentBowler().runs += runs;
}

void Score::AddBalls(int batsmanId, int balls) {
    // Working on one flat count lets a ball carry or borrow across overs: 23 balls plus 1 gives 4
    // overs and 0 balls, and 24 less 1 gives 3 overs and 5 balls. The count stops at 0.
    const int bowled = std::max(0, BallsComplete() + balls);
    now.balls = bowled % BALLS_PER_OVER;
    now.overs = bowled / BALLS_PER_OVER;
    Batting().totalBallsFaced = Bowling().totalBallsBowled = bowled;

    BatsmanScore& batsman = Batsman(batsmanId);
    batsman.balls = std::max(0, batsman.balls + balls);
    UpdateStrikeRate(batsman);

    BowlersInfo& bowler = CurrentBowler();
    bowler.balls = now.balls;
    // Divides by completed overs only, so 16 runs with two overs done give 8 even partway through
    // the third.
    if (bowler.overs > 0) bowler.economy = static_cast<float>(bowler.runs) / static_cast<float>(bowler.overs);
}

void Score::SetBatsmanHundred(int id) {
    // Relies on an earlier `SetBatsmanFifty` for this batsman; without it the count would go below
    // zero.
    --Batsman(id).fifties;
    ++Batsman(id).hundreds;
}

std::string Score::DismissalText(std::span<const int> fielders, WicketType wicketType) const {
    const std::string bowledBy = "[B] " + Bowler().name;
    // With no fielder named, the bowler stands in, which also turns a catch into caught and
    // bowled.
    const int lastId = fielders.empty() ? now.bowlerId : fielders.back();
    const std::string& last = GetBowlingTeamPlayer(lastId).name;
    switch (wicketType) {
        case WicketType::Bowled: return bowledBy;
        case WicketType::LBW: return "LBW " + bowledBy;
        case WicketType::Caught:
            return lastId == now.bowlerId ? "[C]&" + bowledBy : "[C] " + last + " " + bowledBy;
        case WicketType::RunOut:
            if (fielders.size() < 2) return "RUNOUT " + last;
            // The last two fielders are named in order, so ids {4, 9} give the name of 4, a slash,
            // then the name of 9.
            return "RUNOUT " + GetBowlingTeamPlayer(fielders[fielders.size() - 2]).name + "/" + last;
    }
    // Other kinds of dismissal leave the text empty.
    return {};
}

const Score::BatsmanScore& Score::BatsmanOut(int batsmanId, std::span<const int> fieldersInvolved,
                                             WicketType wicketType) {
    BatsmanScore& line = Batsman(batsmanId);
    line.isOut = true;
    line.isPlaying = false;
    line.wicketBy = DismissalText(fieldersInvolved, wicketType);
    // One increment feeds the innings and both books, so the three counts agree. `UndoDismissal`
    // reverses it the same way.
    Batting().totalWicketsLost = Bowling().totalWicketsTaken = ++now.wickets;
    // A run out is not credited to the bowler; whoever undoes the dismissal must pass the matching
    // `bowlerCredited`.
    if (wicketType != WicketType::RunOut) ++CurrentBowler().wickets;
    return line;
}

void Score::OverComplete() {
    // Has to come before the reset, since the maiden check reads the runs of this over; after it,
    // every over would look like a maiden.
    UpdateBowlerInfo();
    now.runsPerOver = 0;
}

void Score::UpdateBowlerInfo() {
    BowlersInfo& bowler = CurrentBowler();
    // `AddBalls` wraps the count to 0 on the sixth ball, so 0 here means the over is full.
    // Counting it first also keeps the economy's divisor at 1 or more.
    if (now.balls == 0) {
        ++bowler.overs;
        bowler.isBowling = false;
        // Runs per completed over take in the over just bowled, not only from his next ball on.
        bowler.economy = static_cast<float>(bowler.runs) / static_cast<float>(bowler.overs);
    }
    if (now.runsPerOver <= 0) ++bowler.maidens;
}

}  // namespace game
