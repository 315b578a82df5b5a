/*
 * Fills the page head: the match terms in capitals, and one side's name and flag per ShowSide
 * call.
 */
#include "game/match/show/hud/match_sheet.h"

#include "base/strings.h"

namespace game {

void MatchHeading::ShowTerms(int totalOvers, const std::string& formatName,
                             const std::string& difficultyName) const {
    overs->Set(fmt::format("{} OVERS", totalOvers));
    format->Set(ToUpper(formatName));
    difficulty->Set(ToUpper(difficultyName));
}

void ShowSide(Node& side, const std::string& name, const std::string& flag) {
    side.Find<Text>("name")->SetLiteral(name);
    const Ref<Image> picture = side.Find<Image>("flag");
    picture->SetPicture(flag);
    // Set both ways, so a node whose picture was hidden shows it again when given a flag.
    picture->SetActive(!flag.empty());
}

}  // namespace game
