/*
 * Fills a career's card and dresses the figure that stands for its slot. The card keeps the id
 * given to SetProfileData and raises it through played when its button is clicked. The handler
 * reaches its figures through Slot, which answers null for a number outside the list, so SetFaceID
 * and SetStageFace then change nothing.
 */
#include "game/screens/offline/select_career.h"

#include "engine/ui/layout.h"
#include "game/match/play/figures/figure.h"
#include "game/records/data/offline_setup_rules.h"

namespace game {

REGISTER_CONTROLLER(SelectCareerUI);
REGISTER_CONTROLLER(SelectCareerUIHandler);

void SelectCareerUI::OnBind() {
    OnClick("play", &SelectCareerUI::OnPlayClick);
}

void SelectCareerUI::SetProfileData(const std::string& name, const std::string& ageText,
                                    const std::string& rankText, const std::string& roleText,
                                    const std::string& positionText, const std::string& flag, int id,
                                    bool isRetired) {
    nameOfplayer->SetLiteral(name);
    age->Set(ageText);
    rank->Set(rankText);
    role->Set(roleText);
    position->Set(positionText);
    conutryFlag->SetPicture("UI/Flags/New/" + flag);
    // Kept for OnPlayClick, which reports this id.
    careerID = id;
    careerid->Set(id);
    obj_Retired->SetActive(isRetired);
}

void SelectCareerUI::OnPlayClick() {
    played(careerID);
}

// Valid numbers run from 0 to one less than the list's size; others are logged and give null,
// which callers must test.
Ref<Figure> SelectCareerUIHandler::Slot(int careerVal) const {
    if (careerVal < 0 || careerVal >= std::ssize(myCareerFaceID)) {
        LogError("There is no career slot {}", careerVal);
        return nullptr;
    }
    return myCareerFaceID[size_t(careerVal)];
}

// A missing costume leaves the figure in what it wore.
void SelectCareerUIHandler::SetFaceID(int careerVal, const std::string& miscData) {
    const Ref<Figure> figure = Slot(careerVal);
    if (!figure) return;
    // The figure is shown before its costume is looked up, so it appears even when none is found.
    figure->node->SetActive(true);
    const std::optional<std::string> costume = offline::CareerCostumePath(miscData);
    LogError("career {}: '{}' wears '{}'", careerVal, miscData, costume.value_or(""));
    if (costume) figure->WearCostume(*costume);
}

// The stage's face is a face of its own, the same one every time.
void SelectCareerUIHandler::SetStageFace(int careerVal, int MyCurStage, const std::string& faceVersion) {
    if (const Ref<Figure> figure = Slot(careerVal))
        figure->WearLooks({.face = offline::CareerStageFace(faceVersion, MyCurStage)});
}

}  // namespace game
