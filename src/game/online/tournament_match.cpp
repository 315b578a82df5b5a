/*
 * Reads a tournament's stage from its room id and reports match results to the backend. Room and
 * round come from UserDeckManager::Instance, which must exist before a stage is asked for or a
 * result is posted.
 */
#include "game/online/tournament_match.h"

#include "base/strings.h"
#include "game/data/game_data.h"
#include "game/economy/user_deck_manager.h"
#include "services/backend.h"

namespace game {

// The first letter of the second dash-separated part decides: "7-S1" is a semi-final, "7-F" the
// final, and an id without a dash a plain round.
TournamentStage StageOfRoom(const std::string& roomId) {
    const std::vector<std::string> parts = Split(roomId, "-");
    if (parts.size() > 1 && parts[1].starts_with('S')) return TournamentStage::SemiFinal;
    if (parts.size() > 1 && parts[1].starts_with('F')) return TournamentStage::Final;
    return TournamentStage::Round;
}

bool IsTournamentMatch() {
    using enum GameData::KVRLive_MatchMode;
    return GameData::matchMode == TournamentPlayer || GameData::matchMode == TournamentLocal;
}

TournamentStage CurrentStage() { return StageOfRoom(UserDeckManager::Instance->TourneyRoomId); }

const char* NameOf(TournamentStage stage) {
    // Names are picked by the stage's numeric value, so their order must match the enum's.
    return std::array{"ROUND ONE", "SEMI FINAL", "FINAL"}[static_cast<size_t>(stage)];
}

void PostTournamentResult(const std::string& winnerId, const std::string& winnerScore,
                          const std::string& loserScore) {
    const UserDeckManager& deck = *UserDeckManager::Instance;
    const wire::Form form{{"roomId", deck.TourneyRoomId},      {"userId", winnerId},
                          {"userScore", winnerScore},          {"opponentScore", loserScore},
                          {"currentRound", deck.CurrentRound}, {"envType", "public"}};
    // The answer arrives later and is only logged; a failed post is not repeated, and the caller
    // is not told.
    services::TheBackend().PostForm("tournaments-tournamentMatchOver", form).Then([](const Task<std::string>& post) {
        if (post.Succeeded()) return LogInfo("Form upload complete!");
        LogWarning("the tournament result was not recorded: {}", post.Error());
    });
}

void PostWalkOver(const std::string& winnerId) {
    constexpr const char* WALK_OVER_SCORE = "99/9";
    // Both sides get the same score, so only the winner's id tells them apart.
    PostTournamentResult(winnerId, WALK_OVER_SCORE, WALK_OVER_SCORE);
}

}  // namespace game
