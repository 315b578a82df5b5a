/*
 * Fills the match card from the stored settings, draws the chance of rain, and films the ground
 * while the card's panels come and go. At the start the settings are read into members, the rain
 * is drawn from those members, and the weather line is written from the drawn chance, so these
 * steps must keep that order. The fly-over is separate and runs only when asked for: one coroutine
 * holds each camera shot for its clip time and switches the panels between shots.
 */
#include "game/match/show/cutscenes/match_intro_scene.h"

#include "base/random.h"
#include "base/strings.h"
#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/show/ambience/stadium_manager.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/cut_scene_camera.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"

namespace game {
namespace {

// Opacity gained per frame, so the length of a fade follows the frame rate and not the clock.
constexpr float FADE_STEP = 0.1f;
/// The fly-over: round the ground, over the stands, then down the pitch.
constexpr std::array FLY_OVER{CutSceneCamera::Shot::GroundCompleteView,
                              CutSceneCamera::Shot::CommentaryFocusEnglish,
                              CutSceneCamera::Shot::FocusPitchForMatchInfo};

/// The formats whose overcast days may bring rain.
constexpr std::array RAIN_FORMATS{GameData::QUICK_MATCH,  GameData::PLC,          GameData::PPL,
                                  GameData::BSL,          GameData::APL,          GameData::CHAMPIONS_LEAGUE,
                                  GameData::WORLD_CUP_50, GameData::WORLD_CUP_20, GameData::ASIA_CUP,
                                  GameData::COF,          GameData::LIVE_EVENTS,  GameData::ODI_SERIES,
                                  GameData::NEWWORLDCUP50};

// Callers pass a setting that counts from 1 less one, so an unset 0 arrives as -1 and gives an
// empty string instead of reading before the table.
template <class Table>
std::string Named(const Table& names, int index) {
    return index >= 0 && index < static_cast<int>(names.size()) ? ToUpper(names[index]) : std::string();
}

}  // namespace

IntroCard FillIntroCard(int format, const std::string& stadiumId, int overs, int difficulty, int pitchType,
                        int matchTime) {
    const auto stadium = GameData::intl_stadiumsdata.Find(stadiumId);
    // The time of day is looked up by its own value, with no shift by one as for the other
    // settings; an unknown value leaves the line empty.
    const auto time = GameData::MATCHTIME_NAMES.find(matchTime);
    return {.matchType = Named(GameData::MATCH_FORMAT_NAMES, format - 1),
            .stadium = stadium ? ToUpper(*stadium) : std::string(),
            .overs = std::to_string(overs),
            .difficulty = Named(GameData::DIFFICULTIES, difficulty - 1),
            .pitchType = Named(GameData::PITCH_TYPE_NAMES, pitchType - 1),
            .matchTime = time == GameData::MATCHTIME_NAMES.end() ? std::string() : time->second};
}

// The limits are tested from the highest down, and each includes its own value: a chance of 50
// reads "Rain Expected", while 10 fails both limits and reads "Cloudy".
std::string WeatherLine(float rainProbability) {
    if (rainProbability >= MatchIntroScene::RAIN_MIN_PROBABLITY) return "Rain Expected";
    if (rainProbability >= MatchIntroScene::DRIZZLE_MIN_PROBABLITY) return "Drizzle Expected";
    if (rainProbability > 0) return "Cloudy";
    return "Clear Sky";
}

// An empty draw means a chance of 0 with the rain over left alone. A 20-over quick match under an
// overcast sky gets a chance from 50 up and an over from 6 up; the same match under a clear sky
// gets the empty draw.
RainDraw DrawRain(int matchTime, int format, int overs) {
    if (matchTime != GameData::TIME_DAY_OVERCAST && matchTime != GameData::TIME_NIGHT_OVERCAST) return {};
    if (std::ranges::find(RAIN_FORMATS, format) == RAIN_FORMATS.end()) return {};
    constexpr float LIGHT_CHANCE = 10;
    switch (overs) {
        // The over is set to 0, not drawn, and still counts as a change, so it replaces whatever
        // over the rain state held.
        case 2: return {.rainProbability = LIGHT_CHANCE, .rainOver = 0, .changesOver = true};
        case 5:
        case 10:
            return {.rainProbability = LIGHT_CHANCE,
                    .rainOver = static_cast<float>(RandomInt(1, 3)),
                    .changesOver = true};
        case 20:
            return {.rainProbability = static_cast<float>(RandomInt(50, 95)),
                    .rainOver = static_cast<float>(RandomInt(6, 11)),
                    .changesOver = true};
        case 50:
            return {.rainProbability = static_cast<float>(RandomInt(50, 95)),
                    .rainOver = static_cast<float>(RandomInt(12, 16)),
                    .changesOver = true};
        // A length without a case of its own stays dry, even in a rain format under an overcast
        // sky.
        default: return {};
    }
}

REGISTER_CONTROLLER(MatchIntroScene);

// Returning early for the duel skips more than the text: the rain draw and the greeting are also
// part of FillDetails, so the rain state is not touched from here.
void MatchIntroScene::OnStart() {
    PanelMatchInfo->node->SetActive(false);
    PanelPitchInfo->node->SetActive(false);
    PanelPlayersList->node->SetActive(false);
    // The duel has no card.
    if (scene.matchManager->IsMultiplayerMode()) return;
    FillDetails();
}

// The layout must have a child of this name with a text called "value" under it, since neither
// lookup is checked.
void MatchIntroScene::Line(std::string_view row, const std::string& value) {
    node->Find(row)->Find<Text>("value")->SetLiteral(value);
}

void MatchIntroScene::FillDetails() {
    using namespace GameData;
    // The format, overs and time are kept in members because SetRainProbability reads them from
    // there, not from the preferences.
    formatID = Preferences::GetInt(PREFS_MATCH_FORMAT, 0);
    const std::string playerTeam = Preferences::GetString(PREFS_LAST_SEL_PLAYER_TEAM);
    const std::string opponentTeam = Preferences::GetString(PREFS_LAST_SEL_OPPONENT_TEAM);
    const std::string playerTeamType = Preferences::GetString(PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
    const std::string opponentTeamType = Preferences::GetString(PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI");
    overs = Preferences::GetInt(PREFS_MATCH_OVERS, 2);
    // The card names the time the set-up screen chose, which is also what may bring rain.
    matchTime = Preferences::GetInt(PREFS_MATCH_TIME, TIME_DAY);
    IntroCard card = FillIntroCard(formatID, Preferences::GetString(PREFS_SELECTED_STADIUM, "1"), overs,
                                   Preferences::GetInt(PREFS_MATCH_DIFFICULTY, 1),
                                   Preferences::GetInt(PREFS_PITCH_TYPE, 1), matchTime);

    // The stadium chosen, which the boards and the grass name too, whichever ground is drawn.
    card.stadium = VenueOfThisMatch();
    const XMLGamePlayers& teams = scene.matchManager->GetGamePlayer();
    textMatchType->Set(card.matchType);
    textPlayerTeamName->SetLiteral(teams.GetTeamNameFromId(playerTeamType, playerTeam));
    textOpponentTeamName->SetLiteral(teams.GetTeamNameFromId(opponentTeamType, opponentTeam));
    // A team without a picture has its flag hidden, so no blank or earlier image stays on the
    // card.
    const auto showFlag = [](Image& flag, const std::string& type, const std::string& id) {
        const std::string picture = XMLGamePlayers::GetTeamFlag(type, id);
        flag.SetPicture(picture);
        flag.SetActive(!picture.empty());
    };
    showFlag(*imgPlayerFlag, playerTeamType, playerTeam);
    showFlag(*imgOpponentFlag, opponentTeamType, opponentTeam);
    Line("venue", card.stadium);
    Line("overs", card.overs);
    Line("level", card.difficulty);
    Line("pitch", card.pitchType);
    // Must come after the members are set and before the weather line, which reads the chance back
    // from the match manager.
    SetRainProbability();
    Line("time", card.matchTime);
    Line("weather", WeatherLine(scene.matchManager->rain.rainProbability));
    scene.commentryManager->Play(Comment::Salutation);
}

void MatchIntroScene::SetRainProbability() {
    const RainDraw draw = DrawRain(matchTime, formatID, overs);
    RainState& rain = scene.matchManager->rain;
    // The chance is written on every draw, so a dry match clears an earlier one; the over is
    // written only when the draw carries one.
    rain.rainProbability = draw.rainProbability;
    if (draw.changesOver) rain.rainOver = draw.rainOver;
}

// The sum of the clips, 4 + 4 + 3 = 11 seconds, for a caller that has to wait, as Show returns at
// once and reports no end.
float MatchIntroScene::Length() const {
    float total = 0;
    for (float clip : CLIP_TIMES) total += clip;
    return total;
}

void MatchIntroScene::Show() {
    StartRoutine(StartCamAnim());
}

// The panels change after each wait, so they run one clip behind the camera: bare ground for
// seconds 0 to 4, match panel over the second shot until 8, pitch panel over the last until 11.
// FLY_OVER and CLIP_TIMES share one index and must stay the same length.
Routine MatchIntroScene::StartCamAnim() {
    CutSceneCamera& camera = scene.cameraManager->GetCutSceneCamera();
    scene.cameraManager->EnableCutSceneCamera();
    for (size_t clip = 0; clip < FLY_OVER.size(); ++clip) {
        // The desk is empty until its voices sit down at it; without a desk the ground is filmed again.
        const Ref<Node> desk =
            FLY_OVER[clip] == CutSceneCamera::Shot::CommentaryFocusEnglish ? camera.CommentaryBox() : nullptr;
        if (desk) {
            desk->SetActive(true);
            for (const Ref<Figure>& voice : desk->GetAllInChildren<Figure>())
                voice->animator->Play("commentary_english_2");
        }
        // Tells a missing desk from a shot that never wanted one, as the pointer is null in both
        // cases.
        const bool deskMissing = FLY_OVER[clip] == CutSceneCamera::Shot::CommentaryFocusEnglish && !desk;
        camera.Play(deskMissing ? CutSceneCamera::Shot::GroundCompleteView : FLY_OVER[clip]);
        co_await Seconds(CLIP_TIMES[clip]);
        if (desk) desk->SetActive(false);
        if (clip == 0) {
            PanelMatchInfo->node->SetActive(true);
            // The fade is started beside this routine and not awaited, so it adds nothing to the
            // clip times.
            StartRoutine(FadeIn(PanelMatchInfo));
        } else if (clip == 1) {
            PanelMatchInfo->node->SetActive(false);
            PanelPitchInfo->node->SetActive(true);
            StartRoutine(FadeIn(PanelPitchInfo));
        }
    }
    PanelPitchInfo->node->SetActive(false);
}

/// Stops short of fully opaque, at 0.9.
Routine MatchIntroScene::FadeIn(Ref<Widget> panel) {
    // Runs for nine frames, from 0 to about 0.8, and the line after the loop sets the final value.
    // The small margin absorbs rounding: ten added steps may land just under 1 and would otherwise
    // let one more pass through.
    for (float alpha = 0; alpha + FADE_STEP < 1 - 1e-4f; alpha += FADE_STEP) {
        panel->alpha = alpha;
        co_await NextFrame();
    }
    panel->alpha = 1 - FADE_STEP;
}

}  // namespace game
