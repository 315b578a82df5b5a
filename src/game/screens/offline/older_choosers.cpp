/*
 * Runs two choosers, one for overs and difficulty, one for stadium, pitch and weather. Button
 * handlers pass a choice to a setter, which moves the mark or picture and, except for overs,
 * stores it in preferences. Opening a chooser sends the stored values through the same setters, so
 * display and storage agree. Buttons and stadiums are counted from 1, while the lists behind them
 * start at 0.
 */
#include "game/screens/offline/older_choosers.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"

namespace game {

REGISTER_CONTROLLER(OversAndDifficultyManager);
REGISTER_CONTROLLER(StadiumSelectionManager);

namespace {

using namespace GameData;

constexpr const char* SELECTED_MARK = "Image_Sel";
constexpr const char* STADIUM_PICTURES = "UI/Stadiums/";

/// Button i, counted from 1, wears its mark exactly when it is the chosen one.
void MarkChosen(const std::vector<Ref<Node>>& buttons, int chosen) {
    // A chosen value outside the row, such as 0, matches no button and clears every mark.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->Find(SELECTED_MARK)->SetActive(int(i) + 1 == chosen);
}

}  // namespace

// Searches from the end, so the last of two equal entries wins. A value not in the table gives 0,
// the first place, and so cannot be told from a match there. In {2, 5, 10}, 5 gives 1, and
// SetMatchOvers adds 1 to mark the second button.
int SelectedOversPosition(std::span<const int> table, int overs) {
    for (size_t i = table.size(); i-- > 0;) {
        if (table[i] == overs) return static_cast<int>(i);
    }
    return 0;
}

// Counts from 1, so that 0 can mean not found. Upper and lower case are treated alike, and the
// first match wins.
int StadiumPosition(std::span<const std::string> names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (ToLower(names[i]) == ToLower(name)) return static_cast<int>(i) + 1;
    }
    return 0;
}

// Overs and difficulty

void OversAndDifficultyManager::OnBind() {
    Overs.assign(QUICKMATCH_OVERS.begin(), QUICKMATCH_OVERS.end());
    for (size_t i = 0; i < buttonDifficulties.size(); ++i) {
        buttonDifficulties[i]->Require<Button>()->clicked.Add(this,
                                                              [this, i] { SetMatchDifficulty(int(i) + 1); });
    }
    for (size_t i = 0; i < buttonOvers.size(); ++i) {
        buttonOvers[i]->Require<Button>()->clicked.Add(this, [this, i] {
            // A button beyond the end of the table does nothing.
            if (i < Overs.size()) SetMatchOvers(Overs[i]);
        });
    }
}

void OversAndDifficultyManager::OnEnable() {
    MATCH_DIFFICULTY = Preferences::GetInt(PREFS_MATCH_DIFFICULTY, DIFF_EASY);
    // Marks the button and writes the value back, so the default is stored when nothing was saved
    // before.
    SetMatchDifficulty(MATCH_DIFFICULTY);
    SetMatchOvers(MATCH_OVERS);
}

void OversAndDifficultyManager::SetMatchDifficulty(int difficulty) {
    MarkChosen(buttonDifficulties, difficulty);
    Preferences::SetInt(PREFS_MATCH_DIFFICULTY, difficulty);
}

// Only shows the choice: the overs are stored by whoever hosts the rows.
void OversAndDifficultyManager::SetMatchOvers(int overs) {
    MarkChosen(buttonOvers, SelectedOversPosition(Overs, overs) + 1);
}

// The older stadium chooser

void StadiumSelectionManager::OnBind() {
    // The order of this list is the order in which the arrows step.
    for (const auto& [id, name] : intl_stadiumsdata) spriteStadiums.push_back(name);
    OnClick("stadium/next", &StadiumSelectionManager::LoadNextStadiumImg);
    OnClick("stadium/previous", &StadiumSelectionManager::LoadPrevStadiumImg);
    for (size_t i = 0; i < buttonPitchType.size(); ++i)
        buttonPitchType[i]->Require<Button>()->clicked.Add(this, [this, i] { SetPitchType(int(i) + 1); });
    for (size_t i = 0; i < buttonWeather.size(); ++i)
        buttonWeather[i]->Require<Button>()->clicked.Add(this, [this, i] { SetPitchWeather(int(i) + 1); });
}

void StadiumSelectionManager::OnStart() {
    SetStadiumImg(Preferences::GetString(PREFS_SELECTED_STADIUM, "1"));
    SetPitchType(Preferences::GetInt(PREFS_PITCH_TYPE, PITCH_GREEN));
    SetPitchWeather(Preferences::GetInt(PREFS_PITCH_WEATHER, 1));
}

// Stores the name even when no picture has it, as the chooser always did.
void StadiumSelectionManager::SetStadiumImg(const std::string& name) {
    // With no match, the picture, title and curStadiumId stay as they were.
    if (const int position = StadiumPosition(spriteStadiums, name)) {
        const std::string& shown = spriteStadiums[size_t(position) - 1];
        imgStadium->SetPicture(STADIUM_PICTURES + shown);
        textStadiumName->Set(ToUpper(shown));
        curStadiumId = position;
    }
    Preferences::SetString(PREFS_SELECTED_STADIUM, name);
}

void StadiumSelectionManager::SetPitchType(int pitch) {
    MarkChosen(buttonPitchType, pitch);
    Preferences::SetInt(PREFS_PITCH_TYPE, pitch);
}

void StadiumSelectionManager::SetPitchWeather(int weather) {
    MarkChosen(buttonWeather, weather);
    Preferences::SetInt(PREFS_PITCH_WEATHER, weather);
}

void StadiumSelectionManager::LoadNextStadiumImg() {
    const int count = static_cast<int>(spriteStadiums.size());
    if (count == 0) return;
    // The position counts from 1, so used as an index it already points at the next entry: at 2 of
    // 4 it picks index 2, the third. At 4 of 4 it wraps to index 0.
    SetStadiumImg(spriteStadiums[size_t(curStadiumId >= count ? 0 : curStadiumId)]);
}

void StadiumSelectionManager::LoadPrevStadiumImg() {
    const int count = static_cast<int>(spriteStadiums.size());
    if (count == 0) return;
    // From the first stadium it wraps to the last: at 1 of 4, 0 is below 1, so previous is 4 and
    // index 3 is shown.
    const int previous = curStadiumId - 1 < 1 ? count : curStadiumId - 1;
    SetStadiumImg(spriteStadiums[size_t(previous) - 1]);
}

}  // namespace game
