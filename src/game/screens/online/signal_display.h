// Five bars and a figure for the quality of the connection, refreshed every few seconds.
// Against the computer there is no connection, and it shows a healthy one.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

struct Signal {
    int bars = 0;
    Color color;
};

Signal SignalOf(int milliseconds);

/// The match's has the tag "duel".
class SignalDisplay final : public Component {
public:
    void DisplayInternetSpeed();

private:
    void OnStart() override;

    Bound<Text> txt_InternetSpeed{"speed"};
    BoundList<Image> _signalStrength{"bars"};
};

}  // namespace game
