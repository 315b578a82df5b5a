/*
 * Reads and writes the keeper's catch animations as XML, with saves going to the profile folder.
 */
#include "game/match/fielding/keeper_catch_animations_xml.h"

#include "base/log.h"
#include "engine/host/application.h"

namespace game::KeeperCatchAnimationsXML {

std::optional<AnimationDetails> AnimationDetails::Load(const base::Path& file) {
    const auto text = base::ReadFile(file);
    auto details = text ? base::FromXmlText<AnimationDetails>(*text) : std::nullopt;
    // A file that cannot be read and one that does not parse both give an empty result; only the
    // logged word tells them apart.
    if (!details)
        base::LogError("File Load Exception:{} is {}", file.string(), text ? "malformed" : "missing");
    return details;
}

bool AnimationDetails::Save(const base::Path& file) const {
    return base::WriteFile(file, base::ToXmlText(*this));
}

base::Path GetFilePath() {
    return engine::Application::profileFolder / XML_FILE;
}

bool SaveAnimationDetails(const AnimationDetails& details) {
    return details.Save(GetFilePath());
}

}  // namespace game::KeeperCatchAnimationsXML
