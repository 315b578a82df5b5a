// The tip box of the loading screens: a title, a text and a picture.
// It shows a tip of its own as soon as it is created.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class TipsManager final : public Component {
public:
    void ShowRandomTip();
    void Show(const std::string& title, std::string_view picture, const std::string& message);

private:
    void OnCreate() override { ShowRandomTip(); }

    Bound<Text> txtTitle{"title"}, txtInfo{"info"};
    Bound<Image> imgPhoto{"photo"};
};

}  // namespace game
