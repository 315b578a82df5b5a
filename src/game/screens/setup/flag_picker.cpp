/*
 * Maps flag ids to pictures in one folder, and fills the picker with a button for each picture
 * found there. A tap hides the picker and passes on the name of the tapped flag.
 */
#include "game/screens/setup/flag_picker.h"

#include "base/strings.h"
#include "engine/host/resources.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

namespace game {
namespace {

const std::string FLAGS = "UI/Flags/New/";

}  // namespace

REGISTER_CONTROLLER(FlagPicker);

bool IsFlag(const std::string& flagId) {
    // The key test comes first, so an id that fails it is never joined into a path.
    return IsPlainKey(flagId) && Resources::Locate(FLAGS + flagId, {".png"});
}

std::string FlagPicture(const std::string& flagId) {
    return FLAGS + (IsFlag(flagId) ? flagId : GLOBE_FLAG);
}

void FlagPicker::OnCreate() {
    OnClick("close", [this] { SetActive(false); });
    for (const std::string& picture : Resources::List(FLAGS)) {
        const Ref<Node> flag = Clone(flagImagePrefab);
        flag->name = Path(picture).filename();
        flag->Find<Image>("picture")->SetPicture(picture);
        flag->Find<Text>("code")->Set(flag->name);
        flag->Require<Button>()->clicked.Add(this, [this, flag] {
            // Hiding comes before the event, so a listener may open the picker again without it
            // being shut afterwards.
            SetActive(false);
            picked(flag->name);
        });
    }
}

}  // namespace game
