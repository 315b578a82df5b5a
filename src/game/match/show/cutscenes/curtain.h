// The cover over the match: shut while the scene sets itself up, and drawn to hide a jump in the play.
// It shows one picture, and will not open before the two devices of a duel have begun to talk.
#pragma once

#include "engine/scene/component.h"
#include "game/match/show/core/match_show.h"

namespace game {

class Curtain final : public Component {
public:
    enum class EventType { None, Sixer, Four, Wicket, Review };

    Curtain();

    bool IsCurtainDontOverrideEnabled = false;

    /// At once.
    void Shut(EventType eventType);
    void Close(EventType eventType);
    void Open(EventType eventType);
    void ApplySprite(EventType eventType);
    void StopAnimation();

    bool IsClosed() const { return isClosed; }
    bool IsCurtainEventLive() const;

private:
    void MoveTo(float target);
    void SetOpening(float share);

    const MatchShow& scene = CurrentShow();
    Bound<Widget> left{"left"};
    Bound<Widget> right{"right"};
    Bound<Widget> eventSpriteHolder{"event"};
    /// By `EventType`.
    BoundList<Node> pictures{"pictures"};
    bool isClosed = true;
    float opening = 0;
};

}  // namespace game
