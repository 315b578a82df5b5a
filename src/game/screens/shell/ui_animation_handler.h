// The home page's carousel of offers. It turns its pages by itself, and snaps to one when the player lets go.
// It keeps its page while the pointer is on it or a press that began on it is down, so that a click lands on
// the offer it was aimed at. Its first page is the subscription pass.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

/// From 0. The limits lie early, so that a short swipe is enough to turn a page.
int CarouselPageAt(float position);

class UIAnimationHandler final : public Component {
private:
    void OnBind() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPointerDown();
    void OnPointerUp();
    Routine Turn(std::optional<float> snapTo);
    /// Until the page has been shown so long, not counting while it is held: a hold starts the count again.
    Wait Rest(float seconds);
    bool IsHeld();
    bool IsUnderPointer() const;
    void Glide(float position, float seconds);
    void MoveTo(float position);

    Bound<ScrollView> scrollbar{"pages"};
    BoundList<Node> pageIndicator{"dots"};
    Bound<Button> vipSubscription{"vipPass"}, vipBuyButton{"vipPass/buy"};
    Bound<Text> cashCount{"vipPass/cashCount"}, silverTicketCount{"silverCount"},
        goldTicketCount{"goldCount"};
    bool isPressedOnIt = false;
};

}  // namespace game
