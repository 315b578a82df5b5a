/*
 * Gives the match one object to call for all the duel's screens. The constructor loads five
 * layouts, Attach ties them to the score and to each other, and later calls are passed on to the
 * screen concerned. Attach has to come before the chat can consult the score. ShowResult does more
 * than pass on: it also rearranges the chat over the result page.
 */
#include "game/match/show/duel/duel_screens_hand.h"

#include "engine/ui/layout.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/cutscenes/winning_celebration.h"
#include "game/match/show/duel/double_runs_button.h"
#include "game/match/show/duel/duel_chat.h"
#include "game/match/show/duel/duel_hud.h"
#include "game/match/show/duel/duel_intro.h"
#include "game/match/show/duel/duel_lesson.h"
#include "game/match/show/duel/result_page.h"

namespace game {

// The doubling button sits on the node of hud, so hud must be declared before doubleRuns: members
// are initialised in their order of declaration.
DuelScreensHand::DuelScreensHand()
    : hud(LoadLayout("online/duel_hud")->Require<DuelHud>()),
      doubleRuns(hud->node->Require<DoubleRunsButton>()),
      intro(LoadLayout("online/duel_intro")->Require<DuelIntro>()),
      lesson(LoadLayout("online/duel_lesson")->Require<DuelLesson>()),
      chat(LoadLayout("online/duel_chat")->Require<DuelChat>()),
      resultPage(LoadLayout("online/result")->Require<ResultPage>()) {}

void DuelScreensHand::Attach(const DuelScore& score, std::function<void()> lessonSkipped) {
    const MatchShow& show = CurrentShow();
    show.winningCelebration->obj_MPUI = hud->node;
    show.winningCelebration->obj_GamePlayEmoji = chat->node;

    chat->Follow(score);
    resultPage->computerLeft.Add(chat.Get(), &DuelChat::SilenceComputer);
    // By the time this runs, the lesson has cleared its flag and put the time scale back.
    lesson->skipped.Add(this, std::move(lessonSkipped));
}

// The doubling button shares the node of hud and goes with it.
void DuelScreensHand::HideForSinglePlayer() {
    hud->SetActive(false);
    chat->SetActive(false);
}

void DuelScreensHand::ShowTournament(const std::string& roomCode, const std::string& round) {
    hud->node->Find<Text>("tournament/id")->SetLiteral(roomCode);
    hud->node->Find<Text>("tournament/round")->Set(round);
    hud->node->Find("tournament")->SetActive(true);
}

bool DuelScreensHand::ClosePopUpsOnBackKey() {
    return resultPage->ClosePopUps();
}

void DuelScreensHand::OnBackKey() {
    resultPage->OnBackKey();
}

void DuelScreensHand::SetPlayerTeam(const std::string& label) {
    hud->player->team->SetLiteral(label);
}

void DuelScreensHand::SetOpponentTeam(const std::string& label) {
    hud->opponent->team->SetLiteral(label);
}

void DuelScreensHand::ShowIntro(const Team& userTeam, const Team& opponentTeam) {
    intro->Show(userTeam, opponentTeam);
}

void DuelScreensHand::HideIntro() {
    intro->Hide();
}

void DuelScreensHand::ShowGameUI() {
    hud->SetActive(true);
    chat->SetActive(true);
}

// Leaves the chat as it is, unlike HideForSinglePlayer.
void DuelScreensHand::HideHud() {
    hud->SetActive(false);
}

void DuelScreensHand::ShowScoreBoard(bool show) {
    hud->ShowScoreBoard(show);
}

void DuelScreensHand::ShowOppoAndPlayerCards(bool show) {
    hud->ShowOppoAndPlayerCards(show);
}

bool DuelScreensHand::IsOnFire() const {
    return hud->IsOnFire();
}

void DuelScreensHand::SetPlayersData(const Player& striker, const Player& nonStriker) {
    hud->SetPlayersData(striker, nonStriker);
}

void DuelScreensHand::ShowBatsmenData(const Player& batsman) {
    hud->ShowBatsmenData(batsman);
}

void DuelScreensHand::ShowOverLabel(const std::string& label) {
    hud->ShowOverLabel(label);
}

// Belongs at the start of an over: UpdateOvers clears both sides' ball markers and the run of
// sixes, so a call in mid-over would wipe them.
void DuelScreensHand::SetOppoBowlerData(const Player& bowler, const DuelScore& score) {
    hud->SetOppoBowlerData(bowler);
    hud->UpdateOvers(score);
}

void DuelScreensHand::SetScoreForPlayer(const DuelScore& score, int sixDistance) {
    hud->SetScoreForPlayer(score, sixDistance);
}

void DuelScreensHand::UpdateLead(int lead) {
    hud->UpdateLead(lead);
}

// Goes straight to the opponent's card, so his sixes do not count towards IsOnFire.
void DuelScreensHand::ShowOpponentBall(const DuelInnings& innings, int sixDistance) {
    hud->opponent->ShowBall(innings, sixDistance);
}

void DuelScreensHand::ShowOpponentTotals(int runs, int wickets, int balls) {
    hud->opponent->ShowTotals(runs, wickets, balls);
}

void DuelScreensHand::ShowPowerUp() {
    doubleRuns->ShowPowerUp();
}

void DuelScreensHand::HidePowerUp() {
    doubleRuns->HidePowerUp();
}

void DuelScreensHand::PowerUpUsedSucessFul() {
    doubleRuns->PowerUpUsedSucessFul();
}

// This is a request, not a query: once the first match is behind the user, each call adds to the
// computer's count. The first two are granted, and later ones get false.
bool DuelScreensHand::AiUsedPowerup() {
    return doubleRuns->AiUsedPowerup();
}

// Takes the running total, not an increase; a total lower than before changes nothing.
void DuelScreensHand::SetOpponentUsedCount(int count) {
    doubleRuns->SetOpponentUsedCount(count);
}

void DuelScreensHand::ShowBasicInstruction() {
    lesson->ShowBasicInstruction();
}

// Each call moves on to the next of three hands; a fourth does nothing.
void DuelScreensHand::SetHandInstruction() {
    lesson->SetHandInstruction();
}

// Hides both hands but does not go back to the first step.
void DuelScreensHand::ResetInGameIns() {
    lesson->ResetInGameIns();
}

// The ball is clamped to the range 1 to 3, so a fifth would show the third ball's panel.
void DuelScreensHand::ShowTimingIns(int ballOfOver) {
    lesson->ShowTimingIns(ballOfOver);
}

bool DuelScreensHand::IsHandShowing() const {
    return lesson->IsHandShowing();
}

bool DuelScreensHand::AreHandsUsedUp() const {
    return lesson->AreHandsUsedUp();
}

void DuelScreensHand::HideLesson() {
    lesson->SetActive(false);
}

void DuelScreensHand::OnComputerBall() {
    chat->OnComputerBall();
}

void DuelScreensHand::ShowResult(const DuelResult& result) {
    resultPage->Show(result);
    chat->CloseEmojiPanel();
    // One above the page, or the page could cover the chat, which stays in use there.
    chat->node->Require<Canvas>()->order = resultPage->node->Require<Canvas>()->order + 1;
    chat->SetActive(true);
}

bool DuelScreensHand::IsResultShown() const {
    return resultPage->IsActive();
}

}  // namespace game
