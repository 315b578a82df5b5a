/*
 * Loads the style preview scene and, for skin, hair and face in turn, taps one style, switches its
 * toggle off and calls the group's setter directly. The caption must not change, so a setter that
 * finds no selection has to leave the shown style alone.
 */
#include "engine/scene/scenes.h"
#include "game/match/show/stages/check.h"
#include "game/records/data/game_data.h"
#include "support/ui_test.h"

namespace game {
namespace {

using StylePreview = support::UiTest;

TEST_F(StylePreview, AGroupWithNoToggleOnKeepsTheStyleItShows) {
    Scenes::Register("StylePreview", BuildStylePreviewScene);
    Scenes::Load("StylePreview");
    RunFor(SETTLING_TIME);
    Check& check = *FindOfType<Check>();
    const struct {
        std::string group, caption;
        std::span<const char* const> names;
        void (Check::*apply)();
    } GROUPS[] = {{"skin", "SKIN : ", GameData::SKIN_TONES, &Check::SetSkinTone},
                  {"hair", "HAIR : ", GameData::HAIR_STYLES, &Check::SetHair},
                  {"face", "FACE : ", GameData::FACE_STYLES, &Check::Setface}};
    for (const auto& each : GROUPS) {
        const std::string caption = each.group + "/caption";
        // Before any tap the caption shows entry 0, so the later match on entry 2 can only come
        // from the tap.
        EXPECT_EQ(TextOf(caption), each.caption + each.names[0]);
        Tap(each.group + "/style2");
        EXPECT_EQ(TextOf(caption), each.caption + each.names[2]);
        const Ref<ToggleGroup> toggles = FindNamed(each.group)->Require<ToggleGroup>();
        toggles->Toggles()[2]->ShowOn(false);
        // Stops here if a toggle is still on, since the setter would then have a selection and the
        // last check would prove nothing.
        ASSERT_EQ(toggles->SelectedIndex(), -1);
        (check.*each.apply)();
        EXPECT_EQ(TextOf(caption), each.caption + each.names[2]);
    }
}

}  // namespace
}  // namespace game
