/*
 * Slides a sheet of pages up from below the screen and turns them sideways, one at a time.
 * OnEnable resets the page, the buttons and the sheet; TurnPage moves two pages at once and
 * AnimComplete lets the next turn begin. isFirstTime must be set before the sheet is activated,
 * because OnEnable picks the buttons by it.
 */
#include "game/screens/social/tournaments/tournament_info_manager.h"

#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

namespace game {
namespace {

constexpr Vec3 BELOW_SCREEN{0, -1000, 0};
constexpr Vec3 NEXT_PAGE{3000, 0, 0};
constexpr float SLIDE_TIME = 1, CLOSE_TIME = 0.5f;

void Slide(Ref<Node> node, Vec3 to, float time, std::function<void()> onComplete = {}) {
    // A node may still be moving from an earlier slide, and two tweens would pull it to different
    // places.
    StopTweens(node);
    TweenMove(node, to, {.time = time, .ease = Ease::OutCubic, .onComplete = std::move(onComplete)});
}

}  // namespace

REGISTER_CONTROLLER(TournamentInfoManager);

TournamentInfoManager::TournamentInfoManager() = default;

void TournamentInfoManager::OnBind() {
    OnClick("next", &TournamentInfoManager::NextPressed);
    OnClick("previous", &TournamentInfoManager::PrevPressed);
    for (const char* button : {"close", "play"}) OnClick(button, &TournamentInfoManager::ClosePressed);
}

void TournamentInfoManager::OnEnable() {
    // The sheet can be hidden in the middle of a turn; a flag left true would make TurnPage ignore
    // each press.
    isAnimating = false;
    currentInfoIndex = 0;
    ShowOnly(infoPanels, 0);
    StopTweens(infoPanels[0]);
    // Turning on from the first page leaves it at x = -3000, so it has to be brought back.
    infoPanels[0]->SetLocalPosition(Vec3(0));
    ShowButtons();

    mainPanel->SetLocalPosition(BELOW_SCREEN);
    Slide(mainPanel, Vec3(0), SLIDE_TIME);
}

void TournamentInfoManager::NextPressed() {
    TurnPage(1);
}

void TournamentInfoManager::PrevPressed() {
    TurnPage(-1);
}

void TournamentInfoManager::TurnPage(int direction) {
    if (std::exchange(isAnimating, true)) return;
    // Onwards (1) the new page enters from x = 3000 and the old one leaves to -3000; back (-1)
    // swaps the sides.
    const Vec3 comesFrom = NEXT_PAGE * static_cast<float>(direction);
    const Ref<Node> leaving = infoPanels[currentInfoIndex];
    Slide(leaving, -comesFrom, SLIDE_TIME, [leaving] { leaving->SetActive(false); });

    // The index is not checked here: ShowButtons makes "next" unusable on the last page and
    // "previous" on the first.
    currentInfoIndex += direction;
    const Ref<Node> coming = infoPanels[currentInfoIndex];
    coming->SetActive(true);
    coming->SetLocalPosition(comesFrom);
    Slide(coming, Vec3(0), SLIDE_TIME, [this] { AnimComplete(); });
    ShowButtons();
}

void TournamentInfoManager::AnimComplete() {
    isAnimating = false;
}

void TournamentInfoManager::ShowButtons() {
    const bool isLastPage = currentInfoIndex + 1 == std::ssize(infoPanels);
    nextBtn->interactable = !isLastPage;
    prevBtn->interactable = currentInfoIndex > 0;
    nextBtn->SetActive(!(isFirstTime && isLastPage));
    playBtn->SetActive(isFirstTime && isLastPage);
    prevBtn->SetActive(!isFirstTime);
    closeBtn->SetActive(!isFirstTime);
}

void TournamentInfoManager::ClosePressed() {
    Slide(mainPanel, BELOW_SCREEN, CLOSE_TIME, [this] { OnCloseEnd(); });
}

void TournamentInfoManager::OnCloseEnd() {
    SetActive(false);
}

}  // namespace game
