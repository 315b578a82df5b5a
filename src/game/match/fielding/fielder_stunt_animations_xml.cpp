/*
 * Reads and writes the fielders' stunt animations as XML. Loading yields nothing, and logs an
 * error, when the file is missing, has another root element or does not parse. Saving goes to the
 * user's profile folder.
 */
#include "game/match/fielding/fielder_stunt_animations_xml.h"

#include "base/log.h"
#include "engine/host/application.h"

namespace game::FielderStuntAnimationsXML {
namespace {

constexpr std::string_view ROOT = "fielder_animations";

/// The name of the document's first element, past its declaration and comments.
std::string_view RootName(std::string_view text) {
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        // Declarations and comments open with "<?" or "<!", so the search moves on to the next
        // bracket.
        if (text.substr(at + 1, 1) == "?" || text.substr(at + 1, 1) == "!") continue;
        // The name ends at a space, a slash or the closing bracket, so attributes are left out. An
        // unended name runs to the end of the text.
        const std::size_t end = text.find_first_of(" \t\r\n/>", at + 1);
        return text.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
    }
    return {};
}

}  // namespace

std::optional<AnimationDetails> AnimationDetails::Load(const base::Path& file) {
    const auto text = base::ReadFile(file);
    auto details =
        text && RootName(*text) == ROOT ? base::FromXmlText<AnimationDetails>(*text) : std::nullopt;
    if (!details)
        base::LogError("File Load Exception:{} is {}", file.string(), text ? "malformed" : "missing");
    return details;
}

bool AnimationDetails::Save(const base::Path& file) const {
    return base::WriteFile(file, base::ToXmlText(*this));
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
