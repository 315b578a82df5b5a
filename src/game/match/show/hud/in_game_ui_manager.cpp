/*
 * Rates the two chosen bowlers against the batsmen they will face and shows both figures on an
 * overlay before the over. ShowSelectedData works out the figures and fills the overlay, then
 * HoldOverlay times the display, the spoken remark and the closing. The callback runs only once
 * the overlay is hidden, and the duel manager receives its values after that.
 */
#include "game/match/show/hud/in_game_ui_manager.h"

#include "engine/scene/tween.h"
#include "engine/ui/widgets.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/hud/match_up.h"
#include "game/player/data/xml_game_players.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

constexpr float POP_TIME = 0.5f;
constexpr float REMARK_DELAY = 1;
constexpr float SHOW_TIME = 6;

/// Up to this many matches, the user's bowler always looks the stronger, by a margin in this range.
constexpr int FLATTERED_MATCHES = 2;
constexpr float LEAST_FLATTERY = 0.05f;
constexpr float MOST_FLATTERY = 0.1f;

}  // namespace

/// The number comes from the other device.
const Player& InGameUIManager::OpponentBatsman(int battingOrder) const {
    const std::vector<Player>& side = scene.matchManager->GetGamePlayer().GetMyOpponentTeamPlayers();
    // Batting order counts from 1 and is clamped to the side: with eleven players, 0 gives the
    // first and 14 the last. The side must not be empty, since the clamp needs an upper bound of
    // at least 1.
    return side.at(std::clamp(battingOrder, 1, static_cast<int>(side.size())) - 1);
}

void InGameUIManager::ShowSelectedData(PLAYER_STAT_SHOWN callback, const Player& selectedBowler,
                                       const Player& oppoBowler) {
    MultiplayerGameManager& duel = *scene.mpGameManager;
    const ScoreController& book = *scene.scoreController;
    const float player =
        ShowMatchUp(*overlay->Find("player"), selectedBowler, OpponentBatsman(duel.iOppoStrikerID),
                    OpponentBatsman(duel.iOppoNonStrikerID));

    // After an over, the book has yet to learn that the ends have changed.
    const bool changedEnds = book.TotalOversComplete() > 0;
    float opponent =
        ShowMatchUp(*overlay->Find("opponent"), oppoBowler, changedEnds ? book.NonStriker() : book.Striker(),
                    changedEnds ? book.Striker() : book.NonStriker());
    // A tie counts as looking weaker too. With 0.60 against 0.70, the opponent drops to between
    // 0.50 and 0.55. This comes before the percentages are written, so text and remark agree.
    if (opponent >= player && UserDeckManager::Instance->TotalMatches <= FLATTERED_MATCHES) {
        opponent = player - Utility::Random(LEAST_FLATTERY, MOST_FLATTERY);
    }
    overlay->Find<Text>("player/strength")->Set(EffectivePercent(player));
    overlay->Find<Text>("opponent/strength")->Set(EffectivePercent(opponent));
    duel.SetOppoBowlerData(oppoBowler);
    StartRoutine(HoldOverlay(std::move(callback), player, opponent));
}

Routine InGameUIManager::HoldOverlay(PLAYER_STAT_SHOWN callback, float skillValuePlayer,
                                     float skillValueOppo) {
    const Ref<Node> cards = overlay->Find("cards");
    overlay->SetActive(true);
    // A pop still running from an earlier showing would fight the reset to zero scale.
    StopTweens(cards);
    cards->SetLocalScale(Vec3(0));
    TweenScale(cards, Vec3(1), {.time = POP_TIME, .ease = Ease::OutBack});

    co_await Seconds(REMARK_DELAY);
    skillValuePlayer >= skillValueOppo ? scene.commentryManager->OnPlayerBowlingScoreHigh()
                                       : scene.commentryManager->OnOppoBowlingScoreHigh();

    // The remark delay is part of the showing time: one second before the remark and five after it
    // make six.
    co_await Seconds(SHOW_TIME - REMARK_DELAY);
    overlay->SetActive(false);
    callback();
    // Whole numbers, and so nearly always 0: both devices must agree on them, and only one may have been
    // flattered.
    scene.mpGameManager->SetBowlerStrategicValues(static_cast<int>(skillValuePlayer),
                                                  static_cast<int>(skillValueOppo));
    scene.mpGameManager->ShowScoreBoard(true);
}

}  // namespace game
