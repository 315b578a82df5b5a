/*
 * Dresses one figure in the chosen skin, hair and face, and turns it while the pointer is held. A
 * change in a toggle group calls its setter, and all three setters go through `Apply`, which
 * settles the index, the look and the caption and then dresses the figure again. They need the
 * figure, which `OnStart` creates before it runs each of them once to bring the screen in step.
 */
#include "game/match/show/stages/check.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

// A full turn takes 4.8 seconds.
constexpr float DEGREES_A_SECOND = 75;
constexpr Vec3 CAMERA_PLACE{-2.5f, 16.3f, 16};
constexpr float FIELD_OF_VIEW = 24;

}  // namespace

REGISTER_CONTROLLER(Check);

void BuildStylePreviewScene() {
    const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    camera->node->SetPose(CAMERA_PLACE, {0, 180, 0});
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->clear = Camera::Clear::DepthOnly;
    camera->depth = 1;
    LoadLayout("data/style_preview");
}

void Check::OnBind() {
    // The index that comes with the signal is ignored, because `Apply` reads the group itself;
    // that lets `OnStart` call the same setters.
    node->Find<ToggleGroup>("skin")->selected.Add(this, [this](int) { SetSkinTone(); });
    node->Find<ToggleGroup>("hair")->selected.Add(this, [this](int) { SetHair(); });
    node->Find<ToggleGroup>("face")->selected.Add(this, [this](int) { Setface(); });
}

void Check::OnStart() {
    figure = Figure::Create(nullptr, Figure::Outfit::Fielder);
    // Set before the first setter runs, since each one dresses the figure with the whole of
    // `looks`.
    looks.hairColour = GameData::HAIR_COLORS.front();
    SetSkinTone();
    SetHair();
    Setface();
}

void Check::OnUpdate() {
    if (!Input::IsPointerHeld()) return;
    // Scaled by the frame time, so the pace does not depend on the frame rate: at 60 frames a
    // second each step is 1.25 degrees.
    figure->node->SetLocalRotation(figure->node->LocalRotation() *
                                   Euler(0, DEGREES_A_SECOND * Time::Delta(), 0));
}

void Check::SetSkinTone() {
    Apply("skin", "SKIN : ", GameData::SKIN_TONES, SkinId, looks.skinTone);
}
void Check::SetHair() {
    Apply("hair", "HAIR : ", GameData::HAIR_STYLES, HairId, looks.hairStyle);
}
void Check::Setface() {
    Apply("face", "FACE : ", GameData::FACE_STYLES, faceId, looks.faceHair);
}

void Check::Apply(std::string_view group, const char* caption, std::span<const char* const> names, int& id,
                  std::string& look) {
    const Ref<ToggleGroup> toggles = node->Find<ToggleGroup>(group);
    // A negative index means that no toggle is on; the style shown last is then kept.
    if (toggles->SelectedIndex() >= 0) id = toggles->SelectedIndex();
    const auto chosen = static_cast<size_t>(id);
    if (chosen < toggles->Toggles().size()) toggles->Toggles()[chosen]->ShowOn(true);
    // A group may have more toggles than there are names: with four names, index 4 gives "none".
    look = chosen < names.size() ? names[chosen] : "none";
    toggles->node->Find<Text>("caption")->Set(caption + look);
    figure->Dress({}, looks);
}

}  // namespace game
