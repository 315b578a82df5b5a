/*
 * Runs one knockout tournament as a state machine that both the clock and the players move on.
 * CatchUp takes the steps that have fallen due: registration closes, bots fill the empty seats,
 * and each stage then opens for entry and is played. In between, Enter and Report carry single
 * matches from READY through PLAYING to COMPLETED, and Settle seats the winner in the next stage.
 * The stage and phase together decide what is due next, while the listing and the fixtures hold
 * what players see and claim from. Matches still undecided at a deadline are awarded, so absent
 * players do not hold up the bracket.
 */
#include "server/tournaments/knockout.h"

#include <fmt/format.h>

#include "base/strings.h"
#include "server/session.h"

namespace server {
namespace {

using namespace wire::tournament;

constexpr int LEAST_WINNING_RATE = 12, MOST_WINNING_RATE = 25;
// Must stay below the least winning rate: at 8 against 12 an over, a losing bot still has at least
// 4 runs an over, and never a score below nothing.
constexpr int WIDEST_MARGIN_AN_OVER = 8;

bool IsCount(std::string_view digits) {
    constexpr size_t MOST_DIGITS = 3;
    return !digits.empty() && digits.size() <= MOST_DIGITS &&
           digits.find_first_not_of("0123456789") == std::string::npos;
}

/// Runs and wickets. A wicket costs runs, so the runs of a poor innings are below nothing.
bool IsScore(const std::string& text) {
    // For example "-12/4" passes, while "120" has no wickets, "--5/2" keeps a minus after one is
    // stripped, and "5/-1" has a sign where none is allowed.
    const std::vector<std::string> parts = base::Split(text, "/");
    if (text == DISCONNECTED) return true;
    if (parts.size() != 2) return false;
    const std::string_view runs = parts[0];
    return IsCount(runs.starts_with('-') ? runs.substr(1) : runs) && IsCount(parts[1]);
}

}  // namespace

Knockout::Knockout(const std::string& id, const TournamentTemplate& terms, const Schedule& schedule,
                   int startTime, std::array<int, STAGES> overs)
    : listing(terms),
      schedule(schedule),
      minHumans(terms.minHumans),
      isShuffled(terms.isShuffled),
      overs(overs) {
    listing.tournamentId = id;
    listing.status = status::OPEN;
    listing.startTime = startTime;
    listing.registrationEndTime = startTime - schedule.registrationLead;
    LayOutStages(0, startTime);
    for (int match = 0; match < MATCHES; ++match)
        fixtures.Match(match).roomId = fmt::format("{}-{}", id, MATCH_KEYS[match]);
}

// Worked out afresh from the phase and the stage's window, so a stage that is brought forward
// changes the due time at once.
int Knockout::DueAt() const {
    const Window window = listing.WindowOf(stage);
    switch (phase) {
        case Phase::Registering: return listing.registrationEndTime;
        case Phase::Preparing: return listing.registrationEndTime + schedule.preparation;
        case Phase::Waiting: return window.start;
        case Phase::Entering: return window.end;
        // An entry held open for those who come at a time once shown still leaves the stage its time to play.
        case Phase::PlayingOn:
            // With a stage length of 30 and an entry window of 5, a stage shown as 100 to 105 ends
            // at 130. Brought forward to 80 with its entry still open until 105, it gives max(110,
            // 130), again 130.
            return std::max(window.start + schedule.stageLength,
                            window.end + schedule.stageLength - schedule.entryWindow);
        case Phase::Over:
        case Phase::Forgotten: return endedAt + schedule.keptFor;
    }
}

// A loop, because several steps may be overdue after a pause; each sees the same now.
void Knockout::CatchUp(int now, base::RandomSource& random) {
    while (!IsForgotten() && DueAt() <= now) TakeStep(now, random);
}

void Knockout::TakeStep(int now, base::RandomSource& random) {
    switch (phase) {
        case Phase::Registering: return CloseRegistration(now, random);
        case Phase::Preparing:
            listing.status = status::RUNNING;
            phase = Phase::Waiting;
            return;
        case Phase::Waiting: OpenStage(random); break;
        case Phase::Entering:
            phase = Phase::PlayingOn;
            // A match still READY here lacks at least one player. MatchesIn returns a list of its
            // own, so settling matches does not disturb the loop.
            for (const int match : MatchesIn(READY)) AwardUnentered(match);
            break;
        case Phase::PlayingOn:
            for (const int match : MatchesIn(PLAYING)) AwardUnfinished(match);
            break;
        case Phase::Over:
        case Phase::Forgotten: phase = Phase::Forgotten; return;
    }
    // Only the phases of a stage in play get here. If bots alone fill the stage, OpenStage has
    // settled it already and it moves on without waiting for entry or play.
    MoveOnIfDecided(now);
}

void Knockout::CloseRegistration(int now, base::RandomSource& random) {
    // A copy, so that the bots and the shuffle leave the list of registered users as it was.
    std::vector<std::string> players = fixtures.usersRegistered;
    if (std::ssize(players) < minHumans) {
        End(status::CANCELLED, now);
        // Nobody has a ticket to come back for.
        if (players.empty()) phase = Phase::Forgotten;
        return;
    }
    while (players.size() < PLAYERS) {
        // The number is the count of players before this one, so it differs for each bot: after
        // three humans, the first bot's id ends in x3.
        players.push_back(fmt::format("{}{}x{}", BOT_PREFIX, listing.tournamentId, players.size()));
        fixtures.aiRegistered.push_back(players.back());
    }
    if (isShuffled) random.Shuffle(players);
    for (int seat = 0; seat < PLAYERS; ++seat) Seat(seat, players[seat]);
    listing.status = status::CLOSED;
    phase = Phase::Preparing;
}

// Bots enter the moment a match is ready. A human drawn against one therefore needs only to enter
// for play to begin, and a match of two bots is settled on the spot.
void Knockout::OpenStage(base::RandomSource& random) {
    phase = Phase::Entering;
    fixtures.CurrentRound = ROUND_NAMES[stage];
    for (const int match : MatchesIn(ANNOUNCED)) {
        MatchData& fixture = fixtures.Match(match);
        fixture.status = READY;
        for (const Side side : SIDES) {
            if (IsBot(fixture.Player(side))) MarkEntered(match, side);
        }
        if (fixture.status == PLAYING) PlayBetweenBots(match, random);
    }
}

// For two overs the winner gets 24 to 50 runs, and the loser 1 to 16 fewer.
void Knockout::PlayBetweenBots(int match, base::RandomSource& random) {
    const int length = overs[stage];
    const auto score = [&](int runs) { return fmt::format("{}/{}", runs, random.Int(0, length + 1)); };
    const int winning = random.Int(LEAST_WINNING_RATE * length, MOST_WINNING_RATE * length);
    const int losing = winning - random.Int(1, WIDEST_MARGIN_AN_OVER * length);
    Settle(match, random.Pick(SIDES), score(winning), score(losing));
}

// Side B wins only if it entered; otherwise A does, even when neither came, because the next stage
// needs somebody in the seat. In that case both sides get an absent mark as their score.
void Knockout::AwardUnentered(int match) {
    const MatchData& fixture = fixtures.Match(match);
    const Side winner = fixture.HasEntered(Side::B) ? Side::B : Side::A;
    Settle(match, winner, fixture.HasEntered(winner) ? NO_SCORE : AbsentMark(winner),
           AbsentMark(Other(winner)));
}

// A bot is always the first to enter.
void Knockout::AwardUnfinished(int match) {
    // Set by MarkEntered before a match can be PLAYING. A human who enters against a bot and never
    // reports therefore loses.
    Settle(match, firstToEnter[match], NO_SCORE, DISCONNECTED);
}

// Lists both humans of an undecided match, including one who has entered already, but only while
// entry is open.
std::vector<std::string> Knockout::HumansCalledToPlay() const {
    std::vector<std::string> humans;
    if (phase != Phase::Entering) return humans;
    for (const char* undecided : {READY, PLAYING}) {
        for (const int match : MatchesIn(undecided)) {
            for (const Side side : SIDES) humans.push_back(fixtures.Match(match).Player(side));
        }
    }
    std::erase_if(humans, IsBot);
    return humans;
}

// The order decides which reason a player hears: one who is registered already is told so even
// when the tournament is full.
void Knockout::RequireRoomFor(const std::string& uid) const {
    Require(!listing.Lists(uid), "already registered");
    Require(listing.status != status::FULL, "full");
    Require(listing.status == status::OPEN, "closed");
}

void Knockout::Register(const std::string& uid) {
    RequireRoomFor(uid);
    listing.registeredPlayerIds.push_back(uid);
    fixtures.usersRegistered.push_back(uid);
    // A full tournament still waits for its registration end; only the status changes here.
    if (++listing.currentPlayers == PLAYERS) listing.status = status::FULL;
}

void Knockout::Cancel(int now) {
    // Waiting comes round again before each later stage, so the phase alone would not show that
    // play has begun. The comparison relies on the order in which the phases are declared.
    Require(phase <= Phase::Waiting && stage == 0, "it has started or is over");
    End(status::CANCELLED, now);
}

void Knockout::Enter(int match, Side side, const std::string& uid) {
    const MatchData& fixture = fixtures.Match(match);
    Require(fixture.Player(side) == uid, "that is not your side");
    Require(fixture.status == READY && !fixture.HasEntered(side), "the match cannot be entered now");
    MarkEntered(match, side);
}

void Knockout::Report(int match, const MatchReport& report, int now) {
    const MatchData& fixture = fixtures.Match(match);
    Require(fixture.SideOf(report.reporter).has_value(), "that is not your match");
    Require(fixture.status == PLAYING, "the match is not being played");
    const std::optional<Side> winner = fixture.SideOf(report.winner);
    // A bot has no client to report for it, so its human opponent may report the bot's win.
    // Between two humans the loser's word is not taken.
    Require(winner && (report.winner == report.reporter || IsBot(report.winner)),
            "only the winner may report");
    Require(IsScore(report.winnerScore) && IsScore(report.loserScore), "malformed score");

    // Two equal marks of this kind are no played result, so the loser is recorded as disconnected
    // and the winner without a score.
    if (report.winnerScore == report.loserScore &&
        (report.loserScore == WALK_OVER || report.loserScore == DISCONNECTED)) {
        Settle(match, *winner, NO_SCORE, DISCONNECTED);
    } else {
        Settle(match, *winner, report.winnerScore, report.loserScore);
    }
    MoveOnIfDecided(now);
}

// Each place has one player, so a prize that is claimed already was claimed by the caller: the game asks
// again when the answer was lost, and the game, not the server, makes sure it pays once.
void Knockout::ClaimPrize(const Placing& placing, const std::string& uid) {
    Require(EarnedPrize(listing, fixtures, placing, uid), "no such prize is owed");
    fixtures.*placing.claimed = true;
}

void Knockout::ClaimTicket(const std::string& uid) {
    Require(EarnedTicket(listing, uid), "no ticket is owed");
    // A repeated claim that passes the check above succeeds too, but the uid is not added a second
    // time.
    if (IsOwedTicket(listing, fixtures, uid)) fixtures.ticketCancelClaimed.push_back(uid);
}

// Looks at the current stage only; later matches that are already seated are left out.
std::vector<int> Knockout::MatchesIn(std::string_view status) const {
    std::vector<int> found;
    for (int match = 0; match < MATCHES; ++match) {
        if (StageOf(match) == stage && fixtures.Match(match).status == status) found.push_back(match);
    }
    return found;
}

void Knockout::LayOutStages(int firstStage, int start) {
    // A stage brought forward opens sooner, but a player who comes at the time first shown can still enter.
    for (int each = firstStage; each < STAGES; ++each, start += schedule.stageLength)
        listing.SetWindow(each, {start, std::max(start + schedule.entryWindow, listing.WindowOf(each).end)});
}

// Seats run through the bracket, two to a match: the draw fills the first eight, and each winner the next.
void Knockout::Seat(int seat, const std::string& playerId) {
    // Seat 5, for example, is side B of match 2.
    MatchData& fixture = fixtures.Match(seat / 2);
    (seat % 2 == 0 ? fixture.playerA : fixture.playerB) = playerId;
    // Until both players are known the match is not announced, and OpenStage would pass it over.
    if (!fixture.SideOf(TBD)) fixture.status = ANNOUNCED;
}

void Knockout::MarkEntered(int match, Side side) {
    MatchData& fixture = fixtures.Match(match);
    (side == Side::A ? fixture.playerAstatus : fixture.playerBstatus) = ENTERED;
    if (fixture.HasEntered(Other(side))) {
        fixture.status = PLAYING;
    } else {
        firstToEnter[match] = side;
    }
}

void Knockout::Settle(int match, Side winner, const std::string& winnerScore, const std::string& loserScore) {
    MatchData& fixture = fixtures.Match(match);
    fixture.status = COMPLETED;
    fixture.winner = NameOf(winner);
    fixture.playerAscore = winner == Side::A ? winnerScore : loserScore;
    fixture.playerBscore = winner == Side::A ? loserScore : winnerScore;
    // The winner of match 3 takes seat 11, which is side B of match 5. The final has no next seat.
    if (match != FINAL) Seat(PLAYERS + match, fixture.Player(winner));
}

void Knockout::MoveOnIfDecided(int now) {
    // Called after each report as well as at deadlines, so the last result of a stage moves the
    // tournament on early.
    if (!MatchesIn(READY).empty() || !MatchesIn(PLAYING).empty()) return;
    if (stage == STAGES - 1) return End(status::COMPLETED, now);
    ++stage;
    phase = Phase::Waiting;
    // The minimum only ever brings the next stage forward: with a start at 200, a break of 20 and
    // now at 150, it opens at 170, and the stages after it shift along.
    if (schedule.longestBreak)
        LayOutStages(stage, std::min(listing.WindowOf(stage).start, now + *schedule.longestBreak));
}

// It is kept from the time the server got this far, so one that ended while it was down can still be claimed.
void Knockout::End(const char* status, int now) {
    listing.status = status;
    phase = Phase::Over;
    endedAt = now;
}

}  // namespace server
