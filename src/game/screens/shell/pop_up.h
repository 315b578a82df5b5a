// A line of news that shows for a moment and goes by itself.
// It goes on the kit's Toast: `<Toast controller="PopUp" active="false"/>`.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class PopUp final : public Component {
public:
    /// A second message takes the place of the first, and gets its full time.
    void Show(const std::string& text);

    float showTime = 2;

private:
    void Hide() { SetActive(false); }

    Bound<Text> msg{"label"};
};

}  // namespace game
