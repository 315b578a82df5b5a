// The career's slot screen: a card for each career slot, and the figure of each slot in its team's costume
// and its stage's face. The career mode that would show it is not part of this game.
#pragma once

#include <vector>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class Figure;

class SelectCareerUI final : public Component {
public:
    void SetProfileData(const std::string& name, const std::string& age, const std::string& rank,
                        const std::string& role, const std::string& position, const std::string& flag, int id,
                        bool isRetired);
    /// Playing a career is the career mode's; the card only says which one.
    void OnPlayClick();

    int careerID = 0;
    Event<int> played;

private:
    void OnBind() override;

    Bound<Text> nameOfplayer{"name"}, age{"age"}, rank{"rank"}, role{"role"}, position{"position"};
    Bound<Text> careerid{"id"};
    Bound<Image> conutryFlag{"flag"};
    Bound<Node> obj_Retired{"retired"};
};

class SelectCareerUIHandler final : public Component {
public:
    void SetFaceID(int careerVal, const std::string& miscData);
    void SetStageFace(int careerVal, int MyCurStage, const std::string& faceVersion);

    /// The figure of each slot, in slot order.
    std::vector<Ref<Figure>> myCareerFaceID;

private:
    Ref<Figure> Slot(int careerVal) const;
};

}  // namespace game
