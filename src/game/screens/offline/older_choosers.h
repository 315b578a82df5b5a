// Two older choosers of the offline road that no screen of this game shows: the overs and the difficulty as
// rows of buttons, and a stadium flipped through one picture at a time with the pitch and the weather.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

/// The place of `overs` in the table: the last that holds it, or the first when none does.
int SelectedOversPosition(std::span<const int> table, int overs);
/// The place of the picture of that name, from 1, ignoring case; 0 for none.
int StadiumPosition(std::span<const std::string> names, const std::string& name);

class OversAndDifficultyManager final : public Component {
public:
    void SetMatchDifficulty(int difficulty);
    void SetMatchOvers(int overs);

    std::vector<int> Overs;
    int MATCH_DIFFICULTY = 1;
    int MATCH_OVERS = 2;

private:
    void OnBind() override;
    void OnEnable() override;

    BoundList<Node> buttonDifficulties{"difficulties"};
    BoundList<Node> buttonOvers{"overs"};
};

class StadiumSelectionManager final : public Component {
public:
    void SetStadiumImg(const std::string& name);
    void SetPitchType(int pitch);
    void SetPitchWeather(int weather);
    void LoadNextStadiumImg();
    void LoadPrevStadiumImg();

    /// The pictures' names, in the order they are flipped through.
    std::vector<std::string> spriteStadiums;
    int curStadiumId = 1;

private:
    void OnBind() override;
    void OnStart() override;

    BoundList<Node> buttonPitchType{"pitches"};
    BoundList<Node> buttonWeather{"weathers"};
    Bound<Image> imgStadium{"stadium/picture"};
    Bound<Text> textStadiumName{"stadium/name"};
};

}  // namespace game
