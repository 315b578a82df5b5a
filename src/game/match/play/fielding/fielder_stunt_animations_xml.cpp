#include "game/match/play/fielding/fielder_stunt_animations_xml.h"

#include "engine/host/application.h"

namespace game::FielderStuntAnimationsXML {

std::optional<AnimationDetails> AnimationDetails::Load(const base::Path& file) {
    return CatchTable::Load<AnimationDetails>(file);
}

bool AnimationDetails::Save(const base::Path& file) const {
    return CatchTable::Save(*this, file);
}

std::optional<AnimationDetails> LoadnimationDetails() {
    return AnimationDetails::Load();
}

base::Path GetFilePath() {
    return engine::Application::profileFolder / XML_FILE;
}

bool SaveAnimationDetails(const AnimationDetails& details) {
    return details.Save(GetFilePath());
}

}  // namespace game::FielderStuntAnimationsXML
