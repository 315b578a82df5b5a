// The score book of one match: the running totals of the innings and, for each side, its batsmen, bowlers and
// extras. Penalties are booked as runs, so every total can fall as well as rise. Changes go through
// `ScoreController`.
#pragma once

#include "base/ordered_map.h"
#include "base/record.h"
#include "game/match/play/core/match_types.h"
#include "game/records/data/team.h"

#include <span>
#include <string>
#include <vector>

namespace game {

namespace AutoScore {
struct FillMatch;
}

inline constexpr int BALLS_PER_OVER = 6;
inline constexpr int MAX_WICKETS = 10;

class Score {
public:
    struct Extras {
        int byes = 0;
        int legByes = 0;
        int wide = 0;
        int noBall = 0;
        RECORD(extras, byes, legByes, wide, noBall)

        int Total() const { return byes + legByes + wide + noBall; }
    };

    struct BatsmanScore {
        int id = 0;
        std::string name;
        std::string country;
        int runs = 0;
        int balls = 0;
        int sixes = 0;
        int fours = 0;
        int fifties = 0;
        int hundreds = 0;
        /// Not finite for a batsman who has faced no ball.
        float strikeRate = 0;
        bool isOut = false;
        bool isPlaying = false;
        bool isStriker = false;
        bool isCaptain = false;
        std::string wicketBy;
        RECORD(batsman, id, name, country, runs, balls, sixes, fours, fifties, hundreds, strikeRate, isOut,
               isPlaying, isStriker, isCaptain, wicketBy)
    };

    struct BowlersInfo {
        int id = 0;
        std::string name;
        std::string country;
        /// Of the over in progress.
        int balls = 0;
        int overs = 0;
        int runs = 0;
        int wickets = 0;
        int maidens = 0;
        float economy = 0;
        bool isBowling = false;
        int precedingBowlerId = 0;
        RECORD(bowler, id, name, country, balls, overs, runs, wickets, maidens, economy, isBowling,
               precedingBowlerId)
    };

    /// By player id, in squad order.
    using BatsmenScores = base::OrderedMap<int, BatsmanScore>;
    using BowlersInfos = base::OrderedMap<int, BowlersInfo>;

    /// One side's book. Every player of the side has a batting line and a bowling line.
    struct Team {
        bool isBattingTeam = false;
        bool declared = false;
        int totalRunsSecured = 0;
        int totalBallsFaced = 0;
        int totalWicketsLost = 0;
        int totalBallsBowled = 0;
        int totalWicketsTaken = 0;
        game::Team team;
        BatsmenScores batsmenScore;
        BowlersInfos bowlersInfo;
        Extras extras;
    };

    using Teams = base::OrderedMap<std::string, Team>;

    /// The running totals, as a saved match keeps them.
    struct Values {
        int runsTaken = 0;
        int targetRuns = 0;
        int wickets = 0;
        int totalWickets = 0;
        int balls = 0;
        int overs = 0;
        int totalOvers = 0;
        float potentialRunRate = 0;
        int runsPerOver = 0;
        int runsPerBall = 0;
        int innings = 0;
        int bowlerId = 0;
        int strikerId = 0;
        int nonStrikerId = 0;
        int maxBowlerOvers = 0;
    };

    const Values& GetValues() const { return now; }
    /// Restores a saved book of two sides.
    void SetValues(const Values& values, Teams sides);

    /// 1 or 2.
    int Innings() const { return now.innings; }
    int RunsTaken() const { return now.runsTaken; }
    int TargetRuns() const { return now.targetRuns; }
    int Wickets() const { return now.wickets; }
    int TotalWickets() const { return now.totalWickets; }
    int TotalOvers() const { return now.totalOvers; }
    int Overs() const { return now.overs; }
    /// Of this over, the ball in play included: 0 again on the sixth.
    int Balls() const { return now.balls; }
    int RunsPerOver() const { return now.runsPerOver; }
    int RunsPerBall() const { return now.runsPerBall; }
    float PotentialRunRate() const { return now.potentialRunRate; }
    int BowlerId() const { return now.bowlerId; }
    int StrikerId() const { return now.strikerId; }
    int NonStrikerId() const { return now.nonStrikerId; }
    int MaxBowlerOvers() const { return now.maxBowlerOvers; }

    int BallsComplete() const { return now.overs * BALLS_PER_OVER + now.balls; }
    int BallsRemaining() const { return now.totalOvers * BALLS_PER_OVER - BallsComplete(); }
    /// The innings' length only at the end of an over: the balls of the current one are added to it.
    int TotalBalls() const { return now.totalOvers * BALLS_PER_OVER + now.balls; }
    int RunsNeeded() const { return now.targetRuns - now.runsTaken; }
    bool IsOversComplete() const { return now.overs >= now.totalOvers; }
    float CurrentRunRate() const;
    /// Not finite once no balls remain.
    float TargetRunRate() const;

    // A look-up by an id that the book does not hold throws, except where a player is asked for:
    // that gives the first of the side.
    const Teams& GetTeams() const { return teams; }
    const Team& GetTeam(const std::string& teamId) const { return teams.at(teamId); }
    const Team& BattingBook() const { return teams.at(battingTeamId); }
    const Team& BowlingBook() const { return teams.at(bowlingTeamId); }
    const game::Team& GetBattingTeam() const { return BattingBook().team; }
    const game::Team& GetBowlingTeam() const { return BowlingBook().team; }
    const game::Team& GetOpponentTeamOf(const std::string& teamId) const;
    const Player& GetBattingTeamPlayer(int id) const;
    const Player& GetBowlingTeamPlayer(int id) const;
    const Player& Striker() const { return GetBattingTeamPlayer(now.strikerId); }
    const Player& NonStriker() const { return GetBattingTeamPlayer(now.nonStrikerId); }
    const Player& Bowler() const { return GetBowlingTeamPlayer(now.bowlerId); }
    const BatsmenScores& GetBatsmenScore() const { return BattingBook().batsmenScore; }
    const BowlersInfos& GetBowlerInfo() const { return BowlingBook().bowlersInfo; }
    const BatsmanScore& GetBatsmanScore(int id) const { return GetBatsmenScore().at(id); }
    const BowlersInfo& GetBowlerInfo(int id) const { return GetBowlerInfo().at(id); }
    const Extras& GetExtras() const { return BattingBook().extras; }
    int TotalExtras() const { return GetExtras().Total(); }
    bool IsBatsmanOut(int id) const;
    bool IsBowlerBowling() const { return GetBowlerInfo(now.bowlerId).isBowling; }

    // The running totals of one side's book, batting and bowling.
    int GetTeamScore(const std::string& teamId) const { return GetTeam(teamId).totalRunsSecured; }
    int GetTeamBallsFaced(const std::string& teamId) const { return GetTeam(teamId).totalBallsFaced; }
    int GetTeamWicketsLost(const std::string& teamId) const { return GetTeam(teamId).totalWicketsLost; }
    int GetTeamBallsBowled(const std::string& teamId) const { return GetTeam(teamId).totalBallsBowled; }
    int GetTeamWicketsTaken(const std::string& teamId) const { return GetTeam(teamId).totalWicketsTaken; }

    std::vector<BatsmanScore> GetTopScorers(const std::string& teamId) const;
    std::vector<BowlersInfo> GetTopWicketTakers(const std::string& teamId) const;
    /// Highest first: lowest first would name the men who have not bowled.
    std::vector<BowlersInfo> GetTopEconomicalBowlers(const std::string& teamId) const;

    void InningsReset(int totalOvers, int totalWickets, int targetRuns, float potentialRunRate,
                      MatchInnings innings);
    void InningsComplete();
    /// A side keeps its book from one innings to the next.
    void SetBattingTeam(const game::Team& team);
    void SetBowlingTeam(const game::Team& team);
    void SetMaxBowlerOvers(int overs) { now.maxBowlerOvers = overs; }
    void SetTotalOvers(int overs) { now.totalOvers = overs; }
    void SetTargetRuns(int runs) { now.targetRuns = runs; }
    void SetBatsmen(const Player& first, const Player& second);
    void SetStriker(int id);
    void SetNonStriker(int id);
    void SetBowler(int id);
    void UpdateProfile(const std::string& teamId, const Player& player);
    void Declare() { Batting().declared = true; }

    /// Starts a new ball.
    void Reset() { now.runsPerBall = 0; }
    void AddRuns(int batsmanId, int runs, RunType runType);
    /// A negative count takes balls back.
    void AddBalls(int batsmanId, int balls);
    void AddFours(int batsmanId) { ++Batsman(batsmanId).fours; }
    void AddSixers(int batsmanId) { ++Batsman(batsmanId).sixes; }
    void SetBatsmanFifty(int id) { ++Batsman(id).fifties; }
    /// A hundred replaces the fifty already counted.
    void SetBatsmanHundred(int id);
    /// The last of `fieldersInvolved` completed the dismissal.
    const BatsmanScore& BatsmanOut(int batsmanId, std::span<const int> fieldersInvolved,
                                   WicketType wicketType);
    void OverComplete();
    /// A completed over, and a maiden for an over that gave away nothing, penalties included.
    void UpdateBowlerInfo();

    /// Takes back the dismissal of the ball just played, for a revive: score_revive.cpp.
    void UndoDismissal(int batsmanId, bool bowlerCredited);

    /// Plays the next thirty balls (mode 2) or the rest of the innings (mode 1) on paper: score_auto.cpp.
    void GenerateAutoScoreForWickets(int mode, const AutoScore::FillMatch& match);
    /// The same, stopping when the batsman `playerId` is due in.
    void GenerateAutoScoreForWickets(int mode, int playerId);

    // A match joined part-way: score_challenge.cpp. Both sides' books must be open.

    /// The card of `teamId`, still batting, against the other side's bowlers.
    void GeneratePlayerTeamScoreForChallenge(const std::string& teamId, int strikerId, int nonStrikerId,
                                             int bowlerId, int scoreTaken, int strikerRuns,
                                             int nonStrikerRuns, int ballsComplete, int wicketsGone,
                                             int maxOversPerBowler);
    /// The card of an innings of `teamId` that is over.
    void GenerateOpponentTeamScoreForChallenge(const std::string& teamId, int scoreTaken, int ballsComplete,
                                               int wicketsGone, int maxOversPerBowler);
    /// The innings in play goes on from a challenge's score: its runs, balls and wickets.
    void TakeUpInningsAt(int runs, int balls, int wickets);

private:
    Team& Batting() { return teams.at(battingTeamId); }
    Team& Bowling() { return teams.at(bowlingTeamId); }
    BatsmanScore& Batsman(int id) { return Batting().batsmenScore.at(id); }
    BowlersInfo& CurrentBowler() { return Bowling().bowlersInfo.at(now.bowlerId); }
    Team& Open(const game::Team& team);
    std::string DismissalText(std::span<const int> fieldersInvolved, WicketType wicketType) const;
    /// Either form of the simulator over this book, and the side totals brought into line after it.
    template <typename... Form>
    void FillOnPaper(int mode, const Form&... form);

    Values now;
    Teams teams;
    std::string battingTeamId;
    std::string bowlingTeamId;
};

}  // namespace game
