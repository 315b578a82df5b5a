// The card of the match before the toss: the sides, the format, the ground and the conditions, over a
// fly-over of the ground. Starting it also draws the weather of an overcast match.
#pragma once

#include <string>

#include "engine/ui/widgets.h"
#include "game/match/show/core/match_show.h"

namespace game {

/// What the card says, from the stored settings of the set-up screens. A setting outside its table shows
/// as an empty line.
struct IntroCard {
    std::string matchType;
    std::string stadium;
    std::string overs;
    std::string difficulty;
    std::string pitchType;
    std::string matchTime;
};
IntroCard FillIntroCard(int format, const std::string& stadiumId, int overs, int difficulty, int pitchType,
                        int matchTime);

/// "Clear Sky", "Cloudy", "Drizzle Expected" or "Rain Expected", by the chance of rain in percent.
std::string WeatherLine(float rainProbability);

struct RainDraw {
    float rainProbability = 0;
    /// Unchanged when `changesOver` is false.
    float rainOver = 0;
    bool changesOver = false;
};
/// Only an overcast match of a cup, league or series format may see rain, and only a long one heavily.
RainDraw DrawRain(int matchTime, int format, int overs);

class MatchIntroScene final : public Component {
public:
    static constexpr float DRIZZLE_MIN_PROBABLITY = 30;
    static constexpr float RAIN_MIN_PROBABLITY = 50;
    /// The fly-over's clips.
    static constexpr std::array CLIP_TIMES{4.0f, 4.0f, 3.0f};

    void FillDetails();
    void SetRainProbability();
    void Show();
    void Enable(bool enable) { node->SetActive(enable); }
    float Length() const;

private:
    void OnStart() override;
    Routine StartCamAnim();
    Routine FadeIn(Ref<Widget> panel);
    void Line(std::string_view row, const std::string& value);

    const MatchShow& scene = CurrentShow();
    Bound<Widget> PanelMatchInfo{"PanelMatchInfo"};
    Bound<Widget> PanelPitchInfo{"PanelPitchInfo"};
    Bound<Widget> PanelPlayersList{"PanelPlayersList"};
    Bound<Image> imgPlayerFlag{"imgPlayerFlag"};
    Bound<Image> imgOpponentFlag{"imgOpponentFlag"};
    Bound<Text> textPlayerTeamName{"textPlayerTeamName"};
    Bound<Text> textOpponentTeamName{"textOpponentTeamName"};
    Bound<Text> textMatchType{"textMatchType"};
    int formatID = 0;
    int overs = 2;
    int matchTime = 1;
};

}  // namespace game
