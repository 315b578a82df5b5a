// How a stand-in behaves, by its setting: it asks the player, or answers by itself with no window.
#pragma once

#include <functional>
#include <string_view>

#include "base/ref.h"

namespace services {

enum class Script { Ask, Succeed, Cancel, Fail, FailToInitialise, NoFill };

Script ScriptOf(std::string_view setting);

/// The "network" setting.
bool IsOnline();

/// Calls back after about as long as a real service would take, unless the stand-in has gone.
void AnswerSoon(const base::Tracked& standIn, std::function<void()> answer);

}  // namespace services
