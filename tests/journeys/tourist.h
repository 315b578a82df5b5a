// A player with a camera. Each stop of a tour is a numbered picture in <build>/screenshots/<size>/tour, and
// is checked for what an eye would miss: dead buttons, targets too small for a thumb, a corner button flush
// on the edge or over something else, a close button over a pop-up's text, and no way back.
#pragma once

#include "journeys/roads.h"

namespace journeys {

class Tourist {
public:
    /// The pictures' names begin with the tour's.
    Tourist(Game& game, std::string tour) : game(game), tour(std::move(tour)) {}

    /// Lets the screen settle, checks it and takes its picture.
    void Look(std::string_view name, float settlingSeconds = 1);
    /// Waits for whatever is sliding or growing into place first.
    void Tap(std::string_view widget);
    void TapAndLook(std::string_view widget, std::string_view name);

    /// Opens a screen by that widget, looks at it and does what there is to do `inside`.
    /// One press of the back key must then lead back to the widget.
    void Visit(std::string_view widget, std::string_view name, const std::function<void()>& inside = {});

    /// Looks at the screen in windows of other shapes, as a player resizes his, down to one narrower than
    /// the layouts serve and up to a full screen, and back. Every label must then read as it did.
    void LookAtEverySize(std::string_view name);

    /// Fails where a widget whose path holds `over` and one whose path holds `under` cover each other, unless
    /// one lies inside the other.
    void ExpectApart(std::string_view over, std::string_view under);

    /// Lets him bat, at two pictures a second.
    void FilmUntil(Batter& batter, const std::function<bool()>& isOver);

    /// Fails where the figures standing over the cards whose paths end so wear shirts of one colour: two
    /// sides never take the field in one kit.
    void ExpectSidesInTheirOwnKits(std::string_view playerCard, std::string_view opponentCard);

private:
    Game& game;
    std::string tour;
    /// As the player has dragged it.
    std::string window = WindowSize();
    int stops = 0;
    int frames = 0;
};

}  // namespace journeys
