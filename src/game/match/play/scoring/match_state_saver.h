// Unfinished offline matches, in "match_state.xml": at most one for each match format, or for each career.
// Load the state, change it in memory, and write it back with SaveMatchState.
#pragma once

#include <vector>

#include "game/match/play/scoring/score.h"
#include "game/records/data/state_file.h"

namespace game {

class XMLGamePlayers;

struct MatchState {
    struct Format {
        /// One side's score book.
        struct Team {
            std::string id;
            bool declared = false;
            int total_runs_secured = 0, total_balls_faced = 0, total_wickets_lost = 0;
            int total_balls_bowled = 0, total_wickets_taken = 0;
            std::vector<Score::BatsmanScore> batsman_scores;
            std::vector<Score::BowlersInfo> bowler_infos;
            Score::Extras extras;
            RECORD(Team, id, declared, total_runs_secured, total_balls_faced, total_wickets_lost,
                   total_balls_bowled, total_wickets_taken, batsman_scores, bowler_infos, extras)
        };

        int id = 0;  ///< The match format, plus a thousand times the career id in a career match.
        std::string player_team_id, player_team_type, opponent_team_id, opponent_team_type;
        std::string player_team_captain_id, player_team_keeper_id, opponent_team_captain_id,
            opponent_team_keeper_id;
        std::string player_team_playerids, opponent_team_playerids;
        std::string batting_team_id;
        int innings = 0, difficulty_level = 0, total_overs = 0;
        std::string stadium;
        int pitch_type = 0, weather = 0;
        int target_runs = 0, runs_taken = 0, balls = 0, overs = 0, wickets = 0, total_wickets = 0;
        int runsPerOver = 0, runsPerBall = 0, bowlerId = 0, strikerId = 0, nonStrikerId = 0,
            maxBowlerOvers = 0;
        float potentialRunRate = 0;
        int reviveCount = 0;
        bool isFaceOffDone = false, isFaceOffAccepted = false;
        int faceOffDisplayedOver = 0;
        float rainProbability = 0, rainOver = 0;
        int rainToleranceOverCnt = 0, rainDLSNewTarget = 0;
        float rainDLSNewTotOvers = 0;
        std::string rainWaitTime;
        Team battingTeam, bowlingTeam;
        RECORD(format, id, player_team_id, player_team_type, opponent_team_id, opponent_team_type,
               player_team_captain_id, player_team_keeper_id, opponent_team_captain_id,
               opponent_team_keeper_id, player_team_playerids, opponent_team_playerids, batting_team_id,
               innings, difficulty_level, total_overs, stadium, pitch_type, weather, target_runs, runs_taken,
               balls, overs, wickets, total_wickets, runsPerOver, runsPerBall, bowlerId, strikerId,
               nonStrikerId, maxBowlerOvers, potentialRunRate, reviveCount, isFaceOffDone, isFaceOffAccepted,
               faceOffDisplayedOver, rainProbability, rainOver, rainToleranceOverCnt, rainDLSNewTarget,
               rainDLSNewTotOvers, rainWaitTime, battingTeam, bowlingTeam)
    };

    std::string version;
    std::vector<Format> match;
    RECORD(MatchState, version, match)
};

class MatchStateSaver : public StateFileBase {
public:
    using MatchState = game::MatchState;
    using Format = MatchState::Format;

    MatchStateSaver() : StateFileBase("match_state.xml", "match_state", "LOAD_MATCH_STATE") {}

    std::optional<MatchState> LoadMatchState() const;
    /// No state leaves the file as it is.
    bool SaveMatchState(const std::optional<MatchState>& state) const;
    std::string GetXML(const MatchState& state) const;

    /// The entry of the stored match format and career; null when there is none.
    static const Format* GetFormat(const std::optional<MatchState>& state);
    static void RemoveCurrentMatchData(std::optional<MatchState>& state);
    static void RemoveCareerMatchData(std::optional<MatchState>& state);
    /// What a continued match would take over from its entry. Nothing takes anything yet.
    static void WriteGameSceneData(const Format& /*format*/) {}

    /// Makes the match the current entry, and writes the file.
    bool SaveScore(std::optional<MatchState> state, const Score& score,
                   const TeamPlayersInfo& teamPlayersInfo, const MatchExtraInfo& matchExtraInfo) const;
    static Score GetScore(const Format& format, XMLGamePlayers& xmlGamePlayers);
};

}  // namespace game
