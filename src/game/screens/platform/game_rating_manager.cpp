/*
 * Lights the tapped number of stars and, depending on it, offers either the rate button or the
 * feedback button. A tap leaves its count in starCountInGame, and both buttons send that count as
 * an event before they turn to the plugin manager and hide the pop-up. Closing sends nothing.
 */
#include "game/screens/platform/game_rating_manager.h"

#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/player/platform/my_plugin_manager.h"
#include "services/device.h"

namespace game {
namespace {

constexpr int BEST_RATING = 5;
const TweenOptions CLOSE_BUTTON_ENTRY{.time = 0.25f, .delay = 3, .ease = Ease::OutBack};

}  // namespace

REGISTER_CONTROLLER(GameRatingManager);

void GameRatingManager::OnBind() {
    for (int stars = 1; stars <= BEST_RATING; ++stars) {
        // The count is captured by value, so each button keeps its own; list index 0 is star 1.
        obj_StarButton[stars - 1]->Require<Button>()->clicked.Add(this,
                                                                  [this, stars] { OnStarClick(stars); });
    }
    OnClick("rate", &GameRatingManager::OnRateClick);
    OnClick("feedback", &GameRatingManager::OnFeedbackClick);
    OnClick("close", &GameRatingManager::onCloseClick);
}

void GameRatingManager::OnEnable() {
    obj_closeButton->SetLocalScale(Vec3(0));
    TweenScale(obj_closeButton, Vec3(1), CLOSE_BUTTON_ENTRY);
    // Zero unlights the stars of an earlier opening and hides both buttons until a star is tapped.
    OnStarClick(0);
}

void GameRatingManager::OnStarClick(int stars) {
    starCountInGame = stars;
    for (int i = 0; i < BEST_RATING; ++i) {
        obj_StarButton[i]->Find("lit")->SetActive(i < stars);
        // With three stars, indexes 0 to 2 are lit and only index 2 sparkles.
        obj_StarButton[i]->Find("sparkle")->SetActive(i + 1 == stars);
    }
    obj_Rate->SetActive(stars == BEST_RATING);
    obj_feedback->SetActive(stars > 0 && stars < BEST_RATING);
}

void GameRatingManager::OnRateClick() {
    SendRating();
    MyPluginManager::instance->RatingResult(services::RATE_NOW);
    SetActive(false);
}

void GameRatingManager::OnFeedbackClick() {
    SendRating();
    MyPluginManager::instance->SendEmail("DXN FEEDBACK FROM RATING ");
    SetActive(false);
}

void GameRatingManager::SendRating() const {
    if (const auto event = RatingEventOf(starCountInGame)) MyPluginManager::instance->SendEventData(*event);
}

std::optional<E_EVENT_NAME> RatingEventOf(int stars) {
    if (stars < 1 || stars > BEST_RATING) return std::nullopt;
    // Three stars ask for offset 2 from the first event; the check above keeps the offset within 0
    // to 4.
    return NthEvent(E_EVENT_NAME::RatingStars_1, stars - 1);
}

}  // namespace game
