/*
 * Moves a choice one place along its list and sets both arrows from that same step; the value's
 * text is left to the owning screen.
 */
#include "game/screens/offline/arrow_picker.h"

#include "game/records/data/offline_setup_rules.h"

namespace game::offline {

ArrowPicker::ArrowPicker(const std::string& path, int index)
    : index(index), lower(path + "/lower"), higher(path + "/higher"), value(path + "/value") {}

int ArrowPicker::Step(bool next, int count) {
    const ArrowStep step = next ? StepNext(index, count) : StepPrevious(index);
    index = step.index;
    lower->interactable = step.previousEnabled;
    higher->interactable = step.nextEnabled;
    return index;
}

}  // namespace game::offline
