/*
 * Runs the older toss as a chain of timed steps on the shared set. ShowToss opens the call panel
 * after a delay, Call flips the coin, and TossCoin draws the result; then either the user decides
 * or the opponent's choice is drawn, and a last delay leads to HandOver.
 */
#include "game/match/show/cutscenes/toss_scene.h"

#include "base/random.h"
#include "engine/ui/layout.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/cutscenes/new_toss_scene.h"
#include "game/match/show/cutscenes/toss_set.h"

namespace game {

REGISTER_CONTROLLER(TossScene);

void TossScene::ShowToss() {
    Begin();
    TossSet& set = Set();
    set.ShowCoinInHand();
    set.Dress(true);
    set.WearAccessories({});
    scene.commentryManager->Queue(Comment::BeginToss);
    set.PlayCamera(TossSet::CameraPart::One, true);
    Invoke(&TossScene::ShowChoosePlayUI, choosePlayUITime);
}

void TossScene::ShowChoosePlayUI() {
    choosePlayUI->SetActive(true);
}

void TossScene::Call(bool heads) {
    isHeads = heads;
    choosePlayUI->SetActive(false);
    Set().FlipCoin();
    Set().PlayCamera(TossSet::CameraPart::Two, true);
    Invoke(&TossScene::TossCoin, showCoinUITime);
}

void TossScene::TossCoin() {
    // One fair draw; the face that shows is the one the user did not call when he loses.
    const int draw = RandomInt(0, 2);
    tossWon = FairTossCall(isHeads, draw);
    // The coin shows heads when the user called heads and won or called tails and lost. A lost
    // call of tails gives false == false, so heads lands.
    Set().LandCoin(tossWon == isHeads);
    if (tossWon) return tossWonUI->SetActive(true);
    const bool oppoBats = RandomInt(0, 2) == 1;
    ShowOppoDecision(oppoBats, opponentTeam + (oppoBats ? " WILL BAT FIRST" : " WILL BOWL FIRST"));
    Invoke(oppoBats ? &TossScene::PlayerIsBowling : &TossScene::PlayerIsBatting, HAND_OVER_DELAY);
    Set().HandShake();
    Set().PlayCamera(TossSet::CameraPart::Three, true);
}

void TossScene::Decide(bool bat) {
    // The decision panel opens only after a won toss, and the comment is queued under the same
    // condition.
    if (tossWon) scene.commentryManager->Queue(bat ? Comment::TossWonBatFirst : Comment::TossWonBowlFirst);
    tossWonUI->SetActive(false);
    Invoke(bat ? &TossScene::PlayerIsBatting : &TossScene::PlayerIsBowling, HAND_OVER_DELAY);
    Set().HandShake();
    Set().PlayCamera(TossSet::CameraPart::Three, true);
}

void TossScene::PlayerIsBatting() {
    HandOver(true, true);
}

void TossScene::PlayerIsBowling() {
    HandOver(false, true);
}

}  // namespace game
