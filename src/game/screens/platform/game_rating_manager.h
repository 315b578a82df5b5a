// The star-rating pop-up: five stars lead to the store's page, fewer to a feedback mail.
// A screen includes "platform/rating.xml", whose root "rating" starts inactive, and activates it.
#pragma once

#include "engine/scene/component.h"
#include "game/player/platform/platform_keys.h"
#include "game/records/data/analytics_events.h"
#include "game/records/fwd.h"

namespace game {

class GameRatingManager final : public Component {
public:
    /// The preference that is 1 once the player has rated, or has refused to.
    static constexpr const char* PREFS_RATED = ::game::PREFS_RATED;

    void onCloseClick() { SetActive(false); }

private:
    void OnBind() override;
    void OnEnable() override;
    void OnStarClick(int stars);
    void OnRateClick();
    void OnFeedbackClick();
    void SendRating() const;

    BoundList<Node> obj_StarButton{"stars"};
    Bound<Node> obj_Rate{"rate"};
    Bound<Node> obj_feedback{"feedback"};
    Bound<Node> obj_closeButton{"close"};
    int starCountInGame = 0;
};

/// The event of a rating of so many stars; none for a count outside one to five, which is no rating.
std::optional<E_EVENT_NAME> RatingEventOf(int stars);

}  // namespace game
