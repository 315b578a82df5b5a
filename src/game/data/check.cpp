/*
 * Passes skin, hair and face through one routine that reads the toggles, dresses the model and
 * writes the caption.
 */
#include "game/data/check.h"

#include "engine/input/input.h"
#include "engine/ui/widgets.h"

namespace game {

void Check::OnStart() {
    SetSkinTone();
    SetHair();
    Setface();
}

void Check::OnUpdate() {
    constexpr float DEGREES_A_SECOND = 75;
    if (!Input::IsPointerHeld()) return;
    transToRotate->SetLocalRotation(transToRotate->LocalRotation() *
                                    Euler(0, DEGREES_A_SECOND * Time::Delta(), 0));
}

void Check::Apply(Choice& choice, const char* caption) {
    // With several toggles on, the last one wins; with none on, the earlier id stands.
    for (int i = 0; i < std::ssize(choice.toggles); ++i) {
        if (choice.toggles[i]->IsOn()) choice.id = i;
    }
    choice.apply(choice.id);
    choice.label->Set(caption + choice.names.at(choice.id));
}

}  // namespace game
