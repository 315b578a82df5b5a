/*
 * Converts the shot-timing table to and from XML; saving goes to the profile folder while Load
 * defaults to the assets folder, so reading a saved table back means passing GetFilePath to Load.
 */
#include "game/match/play/batting/batsman_shot_animations_xml.h"

#include "engine/host/application.h"

namespace game::BatsmanShotAnimationsXML {

std::optional<ShotDetails> ShotDetails::Load(const base::Path& file) {
    const auto text = base::ReadFile(file);
    return text ? base::FromXmlText<ShotDetails>(*text) : std::nullopt;
}

bool ShotDetails::Save(const base::Path& file) const {
    return base::WriteFile(file, base::ToXmlText(*this));
}

base::Path GetFilePath() {
    return engine::Application::profileFolder / XML_FILE;
}

bool SaveShotDetails(const ShotDetails& table) {
    return table.Save(GetFilePath());
}

}  // namespace game::BatsmanShotAnimationsXML
