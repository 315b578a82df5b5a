// A challenge, in "challenge.xml": a match joined part-way, with a target to reach.
#pragma once

#include "game/records/data/state_file.h"

namespace game {

// Each field is declared and then named again in RECORD, so a new one has to be added in both
// places.
struct Challenge {
    std::string player_team_id, player_team_type, opponent_team_id, opponent_team_type, batting_team_id;
    int innings = 0, difficulty_level = 0, total_overs = 0;
    std::string stadium;
    int pitch_type = 0, weather = 0;
    // Progress is counted in balls while `total_overs` is in overs, so convert before comparing
    // the two.
    int opponent_team_runs_taken = 0, opponent_team_balls_faced = 0, opponent_team_wickets_lost = 0;
    int player_team_runs_taken = 0, player_team_balls_faced = 0, player_team_wickets_lost = 0;
    int opponent_team_bowler_id = 0, player_team_striker_id = 0, player_team_non_striker_id = 0;
    int player_team_striker_runs = 0, player_team_non_striker_runs = 0;
    int max_bowler_overs = 0;
    float potential_run_rate = 0;
    std::string challenge_msg, challenge_desc, challenge_mode;
    // Stored beside the scores and not worked out from them here, so code that changes a score
    // must keep these in step itself.
    int challenge_remaining_runs = 0, challenge_remaining_balls = 0;
    RECORD(Challenge, player_team_id, player_team_type, opponent_team_id, opponent_team_type, batting_team_id,
           innings, difficulty_level, total_overs, stadium, pitch_type, weather, opponent_team_runs_taken,
           opponent_team_balls_faced, opponent_team_wickets_lost, player_team_runs_taken,
           player_team_balls_faced, player_team_wickets_lost, opponent_team_bowler_id, player_team_striker_id,
           player_team_non_striker_id, player_team_striker_runs, player_team_non_striker_runs,
           max_bowler_overs, potential_run_rate, challenge_msg, challenge_desc, challenge_mode,
           challenge_remaining_runs, challenge_remaining_balls)
};

// Private inheritance keeps the general load and save calls of StateFile out of reach; callers get
// only the path and the two typed methods below.
class ChallengeParcer : private StateFile<Challenge> {
public:
    using Challenge = game::Challenge;

    // The texts meant for `challenge_mode`. Changing one would stop it matching files already
    // written with the old text.
    static constexpr const char* MODE_STRIKER_ONLY = "striker_only";
    static constexpr const char* MODE_PARTNERSHIP = "partnership";
    static constexpr const char* MODE_TEAM = "team";

    ChallengeParcer() : StateFile("challenge.xml", "challenge", nullptr) {}

    using StateFile::GetFilePath;
    std::optional<Challenge> LoadChallenge() const { return LoadMatchState(); }
    bool Save(const Challenge& challenge) const { return SaveMatchState(challenge); }
};

}  // namespace game
