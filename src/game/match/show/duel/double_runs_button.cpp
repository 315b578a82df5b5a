/*
 * Runs the button that arms a doubled ball, and the rows of charges for both sides. A tap arms or
 * disarms through MyPluginManager, and Refresh redraws the user's side from powerUpsUsed and the
 * flag kept there. Played charges are counted apart from armed ones, since an armed charge can
 * still be withdrawn. The opponent's row is fed by AiUsedPowerup or SetOpponentUsedCount.
 */
#include "game/match/show/duel/double_runs_button.h"

#include "engine/ui/layout.h"
#include "game/match/show/audio/menu_audio_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"

namespace game {
namespace {

constexpr float FLASH_TIME = 0.9f;
constexpr int COMPUTER_CHARGES = 2;

/// The first match is a lesson, and has enough to teach.
bool IsUnlocked() {
    return UserDeckManager::Instance->TotalMatches > 0;
}

void ShowSpent(const Node& row, int spent) {
    for (int i = 0; i < row.ChildCount(); ++i) row.Child(i)->Find("spent")->SetActive(i < spent);
}

}  // namespace

REGISTER_CONTROLLER(DoubleRunsButton);

void DoubleRunsButton::OnBind() {
    OnClick("doubleRuns",
            [this] { MyPluginManager::instance->DoubleRunsEnabled ? DisablePowerUp() : EnableDoubleRuns(); });
    // The armed flag lives outside this component, so it is reset here rather than carried over
    // into a new button.
    MyPluginManager::instance->ResetPowerUp();
}

void DoubleRunsButton::OnCreate() {
    playerPowerUpCount->SetActive(IsUnlocked());
    opponentPowerUpCount->SetActive(IsUnlocked());
}

void DoubleRunsButton::ShowPowerUp() {
    // Played charges decide, not armed ones: with the third charge armed powerUpsUsed is already
    // 3, and the button must stay so that it can be withdrawn.
    button->SetActive(IsUnlocked() && userSucessfullyUsedPowerUp < CHARGES);
    Refresh();
}

void DoubleRunsButton::EnableDoubleRuns() {
    if (powerUpsUsed >= CHARGES) return;
    MyPluginManager::instance->Enable2XRuns();
    ++powerUpsUsed;
    Refresh();
    MenuAudioManager::Instance->PlayPowerUpEnableClickSound();
    flash->SetActive(true);
    Invoke("DisableEnabledAnim", FLASH_TIME, [this] { flash->SetActive(false); });
}

// The count that a human opponent sees keeps the withdrawn activation.
void DoubleRunsButton::DisablePowerUp() {
    MyPluginManager::instance->Disable2XRuns();
    powerUpsUsed = std::max(0, powerUpsUsed - 1);
    Refresh();
}

void DoubleRunsButton::PowerUpUsedSucessFul() {
    if (++userSucessfullyUsedPowerUp >= CHARGES) HidePowerUp();
    Refresh();
}

void DoubleRunsButton::Refresh() {
    armedLook->SetActive(MyPluginManager::instance->DoubleRunsEnabled);
    powerUpUsedCount->Set(CHARGES - powerUpsUsed);
    ShowSpent(*playerPowerUpCount, powerUpsUsed);
}

bool DoubleRunsButton::AiUsedPowerup() {
    if (!IsUnlocked()) return false;
    SetOpponentUsedCount(++AiPowerUpUsed);
    return AiPowerUpUsed <= COMPUTER_CHARGES;
}

void DoubleRunsButton::SetOpponentUsedCount(int count) {
    // The shown count only rises: a report of 1 after 2 leaves two icons marked.
    opponentShownUsed = std::max(opponentShownUsed, count);
    ShowSpent(*opponentPowerUpCount, opponentShownUsed);
}

}  // namespace game
