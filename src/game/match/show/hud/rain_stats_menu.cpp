/*
 * Runs the rain break from one stored start time, which both classes share through a preference.
 * RainStatsMenu::SetTeam writes that time if none is pending, and OnUpdate compares it with the
 * wall clock until the wait is spent or a rewarded video ends it. Either way the match manager is
 * told once through OnRainOver. RainDLS then shows the target, and its OnPerformDLS removes the
 * cover, clears the stored time and lets play go on.
 */
#include "game/match/show/hud/rain_stats_menu.h"

#include "base/clock.h"
#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/innings/match_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"

namespace game {
namespace {

/// Over the pitch, where the ground staff pull it.
constexpr Vec2 RAIN_COVER_SIZE{40, 220};
constexpr float RAIN_COVER_HEIGHT = 0.4f;
// Tints the grey strips, as the sprite's colour is set on top of the texture.
constexpr Color RAIN_COVER_COLOUR = Color::FromBytes(214, 226, 240);

/// The sheets of the cover run the length of the pitch, each a shade apart where they overlap.
Bitmap TarpaulinStrips() {
    constexpr int STRIPS = 8;
    constexpr uint8_t SHADES[] = {255, 226};
    Bitmap strips{.width = STRIPS, .height = 1, .pixels = {}};
    // Even strips are white and odd ones slightly darker, so the eight pixels alternate 255, 226,
    // 255 and so on.
    for (int strip = 0; strip < STRIPS; ++strip) {
        const uint8_t shade = SHADES[strip % 2];
        // Four bytes a pixel, the last an opaque alpha; the count must stay in step with the width
        // of STRIPS and the height of one.
        strips.pixels.insert(strips.pixels.end(), {shade, shade, shade, 255});
    }
    return strips;
}

void FillTeam(Node& side, const std::string& name, const std::string& flag, const std::string& score) {
    ShowSide(side, name, flag);
    side.Find<Text>("score")->Set(score);
}

// No value means that no break is pending, and this is what the rest of the code tests for.
std::optional<base::DateTime> BreakStart() {
    return base::DateTime::Parse(Preferences::GetString(RainStatsMenu::PREFS_LAST_SAVED_RAIN_TIME));
}

double SecondsSinceBreakStart() {
    const auto start = BreakStart();
    // Zero stands both for no break and for one that has just begun, so callers that must tell
    // them apart ask BreakStart as well.
    return start ? (base::WallClock().LocalNow() - *start).TotalSeconds() : 0;
}

}  // namespace

std::string RainCountdownText(double remaining) {
    int minutes = static_cast<int>(std::floor(remaining / 60));
    // Rounding can lift the seconds to 60, which the next step carries into the minutes. With
    // 119.6 left, the minutes are 1 and 59.6 rounds to 60, so the text reads 02:00 and not 01:60.
    int seconds = static_cast<int>(std::nearbyint(std::fmod(remaining, 60)));
    if (seconds == 60) {
        seconds = 0;
        ++minutes;
    }
    return fmt::format("WAIT FOR {:02}:{:02}s", minutes, seconds);
}

REGISTER_CONTROLLER(RainDLS);
REGISTER_CONTROLLER(RainStatsMenu);

void RainDLS::SetTeam(const std::string& team1Name, const std::string& team1Flag,
                      const std::string& team1Score, const std::string& team2Name,
                      const std::string& team2Flag, const std::string& team2Score) {
    FillTeam(*team1, team1Name, team1Flag, team1Score);
    FillTeam(*team2, team2Name, team2Flag, team2Score);
}

void RainDLS::BringRainCover() {
    // One cover at a time: a repeated call leaves the present one alone.
    if (RainCover) return;
    RainCover = scene.gameScene->AddChild("RainCover", {0, RAIN_COVER_HEIGHT, 0});
    // A quarter turn about the x axis lays the upright sprite flat over the pitch.
    RainCover->SetLocalRotation(Euler(90, 0, 0));
    // Built on the first call and shared by later covers.
    static const TexturePtr tarpaulin = Texture::FromBitmap(TarpaulinStrips());
    RainCover->Add<SpriteRenderer>(tarpaulin, RAIN_COVER_SIZE)->color = RAIN_COVER_COLOUR;
}

void RainDLS::OnPerformDLS() {
    if (RainCover) RainCover->Destroy();
    // Without this reset the guard in BringRainCover would refuse a cover for the next break.
    RainCover = nullptr;
    Preferences::SetString(RainStatsMenu::PREFS_LAST_SAVED_RAIN_TIME, "");
    scene.matchManager->ShowAllGroundCharacters();
    Show(false);
    // Called last, when the cover, the stored time and the screen are already dealt with. The
    // callback is kept, so it runs again after a later break unless it is replaced.
    if (onPerformed) onPerformed();
}

void RainStatsMenu::OnBind() {
    OnClick("skip", &RainStatsMenu::OnSkipRain);
    OnClick("home", &RainStatsMenu::Home);
}

void RainStatsMenu::OnEnable() {
    // Listens only while enabled; OnDisable takes the handler off again, so the menu is not added
    // twice when it is shown anew.
    MyPluginManager::OnRewardedAdsCompleteEvent.Add(this, &RainStatsMenu::SkipRainCallBack);
}

void RainStatsMenu::OnDisable() {
    MyPluginManager::OnRewardedAdsCompleteEvent.Remove(this);
}

void RainStatsMenu::Init() {
    if (BreakStart()) CheckTimer();
}

void RainStatsMenu::CheckTimer() {
    // Drops a break whose wait ran out, for instance while the game was closed.
    if (SecondsSinceBreakStart() >= GameData::RAIN_WAIT_SECS)
        Preferences::SetString(PREFS_LAST_SAVED_RAIN_TIME, "");
}

bool RainStatsMenu::IsRainOver() {
    return !BreakStart();
}

double RainStatsMenu::GetRemainingTime() {
    return SecondsSinceBreakStart();
}

void RainStatsMenu::SetHeader(int totalOvers, const std::string& format, const std::string& difficulty) {
    heading.ShowTerms(totalOvers, format, difficulty);
}

void RainStatsMenu::SetTeam(const std::string& team1Name, const std::string& team1Flag,
                            const std::string& team1Score, const std::string& team2Name,
                            const std::string& team2Flag, const std::string& team2Score) {
    FillTeam(*heading.team1, team1Name, team1Flag, team1Score);
    FillTeam(*heading.team2, team2Name, team2Flag, team2Score);
    // A pending start is kept, so reopening the menu 200 seconds into a break resumes the
    // countdown there and does not begin a new one.
    if (!BreakStart())
        Preferences::SetString(PREFS_LAST_SAVED_RAIN_TIME, base::WallClock().LocalNow().ToString());
    // Lets OnUpdate run again after an earlier break has ended.
    isTimerOver = false;
    scene.rainDLS->SetTeam(team1Name, team1Flag, team1Score, team2Name, team2Flag, team2Score);
}

void RainStatsMenu::OnUpdate() {
    if (isTimerOver) return;
    // Without a pending break the elapsed time is zero, which would look like a full wait for
    // ever; the check turns it into no wait at all. The menu therefore ends on its first update if
    // no start is stored.
    const double remaining = BreakStart() ? GameData::RAIN_WAIT_SECS - SecondsSinceBreakStart() : 0;
    if (remaining > 0) return UpdateCountdownTimer(remaining);
    // Set before the match manager is called, so that a video finishing later finds the break
    // already ended.
    isTimerOver = true;
    if (butttonRemainingTime) txtRemainingTime->Set("WAIT FOR 00:00s");
    scene.matchManager->OnRainOver();
    Show(false);
}

void RainStatsMenu::UpdateCountdownTimer(double seconds) {
    if (butttonRemainingTime) txtRemainingTime->Set(RainCountdownText(seconds));
}

void RainStatsMenu::OnSkipRain() {
    MiscManager::PlayButtonClickSound();
    MyPluginManager::instance->ShowAdNetworkRewardedVideo(SKIP_PLACEMENT);
}

void RainStatsMenu::SkipRainCallBack(const std::string& placement) {
    // The event serves other rewarded videos too, so the placement decides whether this one is
    // meant.
    if (placement == SKIP_PLACEMENT) OnSkipRainSuccessful();
}

void RainStatsMenu::OnSkipRainSuccessful() {
    // The exchange reads and sets the flag in one step: if the timer ran out first, or the event
    // comes twice, the second ending does nothing.
    if (std::exchange(isTimerOver, true)) return;
    scene.matchManager->OnRainOver();
    Show(false);
}

void RainStatsMenu::Home() {
    MiscManager::PlayButtonClickSound();
    // The stored start is left alone, so the wait goes on counting while the player is at home.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    Scenes::Load(scenes::LOADING_HOME);
}

}  // namespace game
