// One tournament, from the opening of its registration until it is forgotten: a value that is told the time.
// It knows no storage and no connection. What it will not do, it turns down with a Refusal.
#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "wire/tournament.h"

namespace server {

/// In seconds.
struct Schedule {
    /// Between one start time and the next, and how many of those are open at once.
    int interval = 0;
    int upcoming = 0;
    /// Registration ends this long before the start. The draw shows `preparation` after that.
    int registrationLead = 0;
    int preparation = 0;
    int entryWindow = 0;
    /// From the opening of a stage until its unfinished matches are awarded.
    int stageLength = 0;
    /// If set, a stage that is decided early brings the next one forward to this long afterwards.
    std::optional<int> longestBreak;
    /// Prizes and tickets can be claimed only while a finished tournament is still listed.
    int keptFor = 0;
    RECORD(Schedule, interval, upcoming, registrationLead, preparation, entryWindow, stageLength,
           longestBreak, keptFor)
};

/// The terms that all the tournaments of one kind share.
struct TournamentTemplate : wire::tournament::Tournament {
    /// With fewer, it is cancelled.
    int minHumans = 1;
    /// Otherwise the players are paired in the order they registered.
    bool isShuffled = true;
    DERIVED_RECORD(TournamentTemplate, Tournament, minHumans, isShuffled)
};

struct MatchReport {
    std::string reporter;
    std::string winner;
    std::string winnerScore;
    std::string loserScore;
};

class Knockout {
public:
    using Side = wire::tournament::Side;

    Knockout() = default;
    /// `overs` is the length of each stage's matches, for the scores of those between bots.
    Knockout(const std::string& id, const TournamentTemplate& terms, const Schedule& schedule, int startTime,
             std::array<int, wire::tournament::STAGES> overs);

    const wire::tournament::Tournament& Listing() const { return listing; }
    const wire::tournament::Fixtures& Fixtures() const { return fixtures; }

    /// When the clock next changes anything.
    int DueAt() const;
    /// Takes every step that is due, in order, however long ago.
    void CatchUp(int now, base::RandomSource& random);
    bool IsForgotten() const { return phase == Phase::Forgotten; }
    /// The humans whose match is open and undecided, while its entry window lasts.
    std::vector<std::string> HumansCalledToPlay() const;

    void RequireRoomFor(const std::string& uid) const;
    void Register(const std::string& uid);
    void Cancel(int now);
    void Enter(int match, Side side, const std::string& uid);
    /// The first report of a match stands.
    void Report(int match, const MatchReport& report, int now);
    void ClaimPrize(const wire::tournament::Placing& placing, const std::string& uid);
    void ClaimTicket(const std::string& uid);

    RECORD(Knockout, listing, fixtures, schedule, minHumans, isShuffled, overs, phase, stage, firstToEnter,
           endedAt)

private:
    /// Stored as numbers. The three in the middle repeat for each stage.
    enum class Phase { Registering, Preparing, Waiting, Entering, PlayingOn, Over, Forgotten };

    void TakeStep(int now, base::RandomSource& random);
    void CloseRegistration(int now, base::RandomSource& random);
    void OpenStage(base::RandomSource& random);
    void PlayBetweenBots(int match, base::RandomSource& random);
    void AwardUnentered(int match);
    void AwardUnfinished(int match);

    std::vector<int> MatchesIn(std::string_view status) const;
    void LayOutStages(int firstStage, int start);
    void Seat(int seat, const std::string& playerId);
    void MarkEntered(int match, Side side);
    void Settle(int match, Side winner, const std::string& winnerScore, const std::string& loserScore);
    void MoveOnIfDecided(int now);
    void End(const char* status, int now);

    wire::tournament::Tournament listing;
    wire::tournament::Fixtures fixtures;
    Schedule schedule;
    int minHumans = 1;
    bool isShuffled = true;
    std::array<int, wire::tournament::STAGES> overs{};
    Phase phase = Phase::Registering;
    int stage = 0;
    std::array<Side, wire::tournament::MATCHES> firstToEnter{};
    int endedAt = 0;
};

}  // namespace server
