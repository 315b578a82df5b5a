#include "game/match/show/scene/development_stages.h"

#include "engine/host/preferences.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/show/scene/presentation_scenes.h"
#include "game/match/show/stages/stage_director.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"

namespace game {
namespace {

struct StageSetUp {
    Stage stage;
    int format = GameData::ASIA_CUP;
    int overs = 2;
};

constexpr const char* STAGE_COUNTRY = "IND";
constexpr const char* STAGE_OPPONENT = "AUS";
/// The first ground's own stadium of the list.
constexpr const char* STAGE_STADIUM = "6";

/// A profile that has not been through the first run yet gets the squad that it would have brought, for this
/// run only: nothing is saved.
void LendFirstSquad(UserDeckManager& deck, CardBankManager& bank) {
    if (deck.HasSquad()) return;
    deck.GrantFirstSquad(bank, STAGE_COUNTRY);
    deck.StartingElevenEditingStart();
    deck.StartingElevenEditingComplete();
}

/// What the match's set-up screens would have handed over, then the ground, the match and the director.
void BuildStage(const StageSetUp& setUp) {
    GameData::isGamePlay_FTUE = false;
    Preferences::SetInt(GameData::PREFS_MATCH_FORMAT, setUp.format);
    Preferences::SetInt(GameData::PREFS_MATCH_OVERS, setUp.overs);
    Preferences::SetInt(MatchManager::PP_TOTAL_WICKETS, MAX_WICKETS);
    Preferences::SetInt(GameData::PREFS_MATCH_DIFFICULTY, GameData::DIFF_MEDIUM);
    if (const Ref<CardBankManager> bank = CardBankManager::Instance) {
        if (UserDeckManager::Instance) LendFirstSquad(*UserDeckManager::Instance, *bank);
        if (!bank->myPlayerCardPack.playerCards.empty())
            Preferences::SetString(GameData::MP_OPPO_CAPTAINID,
                                   bank->myPlayerCardPack.playerCards.front().id);
    }
    // The sides the match falls back on, by name, for the toss and the cards that speak of them.
    for (const auto& [key, side] : {std::pair{GameData::PREFS_LAST_SEL_PLAYER_TEAM, STAGE_COUNTRY},
                                    std::pair{GameData::PREFS_LAST_SEL_OPPONENT_TEAM, STAGE_OPPONENT}}) {
        if (Preferences::GetString(key).empty()) Preferences::SetString(key, side);
    }
    // The bare ground's own stadium, whose name the grass shows.
    Preferences::SetString(GameData::PREFS_SELECTED_STADIUM, STAGE_STADIUM);
    BuildStadiumScene(0, setUp.stage);
}

}  // namespace

void BuildReplayStage() {
    BuildStage({.stage = Stage::Replay, .overs = 2});
}

void BuildCutSceneStage() {
    BuildStage({.stage = Stage::CutScene, .overs = 5});
}

void BuildLessonStage() {
    BuildStage({.stage = Stage::Lesson});
}

void BuildChallengeStage() {
    // The challenge's twenty overs, of which the chase plays the last six.
    BuildStage({.stage = Stage::Challenge, .format = GameData::CHALLENGES, .overs = 20});
}

}  // namespace game
