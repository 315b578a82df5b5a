/*
 * Picks a tip at random from a fixed table and puts its title, text and picture on the widget.
 * Nothing remembers the last pick, so the same tip may come twice running.
 */
#include "game/screens/shell/tips_manager.h"

#include "base/random.h"
#include "engine/render/texture.h"
#include "engine/ui/layout.h"

namespace game {
namespace {

struct Tip {
    const char* text;
    // A bare name, not a path: Show turns "coach" into "tips/coach" before loading it.
    const char* picture;
};

constexpr Tip XP_TIP{
    "1 RUN = 1 XP & 1 WICKET = 3 XP. On Medium and Hard Modes you will get 2 times and 3times more XPs "
    "respectively for winning matches.",
    "xp"};

/// Each place is as likely as any other, so the first tip comes five times in nine.
constexpr Tip GENERAL_TIPS[] = {
    XP_TIP,
    XP_TIP,
    XP_TIP,
    XP_TIP,
    XP_TIP,
    {"Try hitting FOURS to increase the BATSMAN POWER steadily.", "bat_coach"},
    {"Hitting Continuous Sixers will reduce the POWER of the batsman.", "coach"},
    {"In My Career mode, try to stay NOT OUT* for improving your Batting Average.", "bat_coach"},
    {"In My Career mode, try to take last ball single to keep your Strike ON!", "bat_coach"},
};

}  // namespace

REGISTER_CONTROLLER(TipsManager);

void TipsManager::ShowRandomTip() {
    // The reference stays valid because the table is a constant that lives as long as the program.
    const Tip& tip = Random().Pick(GENERAL_TIPS);
    Show("TIP", tip.picture, tip.text);
}

void TipsManager::Show(const std::string& title, std::string_view picture, const std::string& message) {
    txtTitle->Set(title);
    txtInfo->Set(message);
    imgPhoto->SetPicture(Texture::TryLoad(fmt::format("tips/{}", picture)));
}

}  // namespace game
