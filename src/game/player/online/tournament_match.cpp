/*
 * Tells a tournament match's stage from its room's name and posts results to the backend. The room
 * and round come from UserDeckManager, so EnteringTournamentGame has to run before a result is
 * built.
 */
#include "game/player/online/tournament_match.h"

#include "base/strings.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"
#include "services/backend.h"
#include "wire/tournament.h"

namespace game {

// The first letter after the first dash decides: "T1-S2" is a semi-final, "T1-F" the final.
// "T1-3", or a name without a dash, is a plain round.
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

TournamentStage CurrentStage() {
    return StageOfRoom(UserDeckManager::Instance->TourneyRoomId);
}

const char* NameOf(TournamentStage stage) {
    // Indexed by the stage's number, so the names must keep the enumeration's order.
    return std::array{"ROUND ONE", "SEMI FINAL", "FINAL"}[static_cast<size_t>(stage)];
}

FixtureResult CurrentFixtureResult(const std::string& winnerId, const std::string& winnerScore,
                                   const std::string& loserScore) {
    const UserDeckManager& deck = *UserDeckManager::Instance;
    return {deck.TourneyRoomId, winnerId, winnerScore, loserScore, deck.CurrentRound};
}

Task<std::string> PostResult(const FixtureResult& result) {
    wire::Form form = ToJson(result);
    form["envType"] = "public";
    const Task<std::string> post = services::TheBackend().PostForm(wire::tournament::MATCH_OVER, form);
    // A failure is only logged and not tried again here; callers can follow the returned task.
    post.Then([](const Task<std::string>& answer) {
        if (answer.Succeeded()) return LogInfo("Form upload complete!");
        LogWarning("the tournament result was not recorded: {}", answer.Error());
    });
    return post;
}

void PostWalkOver(const std::string& winnerId) {
    using wire::tournament::WALK_OVER;
    // The marker takes the place of both scores.
    PostResult(CurrentFixtureResult(winnerId, WALK_OVER, WALK_OVER));
}

}  // namespace game
