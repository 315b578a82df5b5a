#include "game/match/show/marks/six_distance_meter.h"

#include "engine/render/camera.h"
#include "game/match/play/core/ball.h"
#include "game/match/show/marks/ball_indicator.h"

namespace game {
namespace {

// Metres a second.
constexpr float SLOW_COUNT = 21;
constexpr float FAST_COUNT = 47;

}  // namespace

SixDistanceMeter::SixDistanceMeter(Ref<Ball> target, Ref<Node> label)
    : target(target), label(label), sixDistance(label->Find<Text>("label")) {}

void SixDistanceMeter::ShowSixDistance(int min, int max, bool slow) {
    if (!isShowSixController) return;
    isShowSix = true;
    newSixDistance = 0;
    incrementVal = 0;
    randomDivider = RandomInt(min, max);
    speedOfSix = slow ? SLOW_COUNT : FAST_COUNT;
    sixDistance->Set("0 m");
    label->SetActive(true);
}

void SixDistanceMeter::HideSixDistance() {
    isShowSix = false;
    label->SetActive(false);
}

void SixDistanceMeter::OnLateUpdate() {
    if (!isShowSix) return;
    // Once the ball is down among the crowd, the figure stays where it was.
    const Ref<Camera> camera = Camera::Main();
    if (camera && target->Height() > 0) PlaceOver(*label, *camera, target->DrawnPosition());
    // The count stops on the frame that reaches the length, so a long frame may carry it a metre past.
    if (incrementVal < static_cast<float>(randomDivider)) incrementVal += Time::Delta() * speedOfSix;
    if (incrementVal < 1) return;
    sixDistancePlayer = newSixDistance = static_cast<int>(incrementVal);
    sixDistance->Set(fmt::format("{} m", newSixDistance));
}

}  // namespace game
