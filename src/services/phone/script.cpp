#include "services/phone/script.h"

#include "engine/host/settings.h"
#include "engine/scene/component.h"

namespace services {

// The value must match a name exactly: "no_fill" gives NoFill, while "No_Fill" is logged and the
// player is asked.
Script ScriptOf(std::string_view setting) {
    constexpr std::pair<std::string_view, Script> SCRIPTS[] = {
        {"ask", Script::Ask},
        {"succeed", Script::Succeed},
        {"cancel", Script::Cancel},
        {"fail", Script::Fail},
        {"fail_to_initialise", Script::FailToInitialise},
        {"no_fill", Script::NoFill},
    };
    const std::string value = engine::Settings::Get(setting);
    for (const auto& [name, script] : SCRIPTS) {
        if (name == value) return script;
    }
    base::LogWarning("the setting {} cannot be \"{}\"; asking instead", setting, value);
    return Script::Ask;
}

// Only the exact word "offline" turns the network off; another value, even an empty one, counts as
// online.
bool IsOnline() {
    return engine::Settings::Get("network") != "offline";
}

void AnswerSoon(const base::Tracked& standIn, std::function<void()> answer) {
    constexpr float ANSWER_TIME = 0.5f;
    // The service runs on its own clock: a game that is paused does not hold it up.
    engine::InvokeLaterInRealTime(ANSWER_TIME, standIn.IfAlive(std::move(answer)));
}

}  // namespace services
