/*
 * Asks the backend for the time, falls back on the device's clock, and then starts a routine that
 * moves the text on by a second at a time. Fetch stops the previous routine before it starts the
 * next, so that two do not write the same text.
 */
#include "game/records/data/time_manager.h"

#include "base/clock.h"
#include "base/json.h"
#include "services/backend.h"

namespace game {

Routine TimeManager::Fetch() {
    const auto answer = co_await services::TheBackend().Fetch(wire::PROBE_PATH);
    // A failed request, unreadable JSON and a zero time all end as 0, which below means that no
    // time was heard.
    const int64_t heard =
        answer.Succeeded() ? IntMember(ParseJson(answer.Result()).value_or(Json()), "time") : 0;
    if (heard == 0) LogWarning("The network did not tell the time; using the device's");

    TimerCoroutine.Stop();
    TimerCoroutine = StartRoutine(StartDateTimeCoroutine(
        heard == 0 ? WallClock().LocalNow() : DateTime::FromUnixMilliseconds(heard).ToLocalTime()));
    // Raised after the fallback too, so listeners are not left waiting when the network fails.
    clockSet();
}

Routine TimeManager::StartDateTimeCoroutine(DateTime time) {
    while (true) {
        time = time.AddSeconds(1);
        _currentTimeFromServer = time.ToString();
        co_await RealSeconds(1);
    }
}

}  // namespace game
