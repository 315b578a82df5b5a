// Settings that differ between the two phones.
#pragma once

#include <string>

#include "engine/host/application.h"
#include "engine/host/settings.h"
#include "game/records/fwd.h"

namespace game {

inline bool IsIos() {
    return Application::GetPlatform() == Platform::IOS;
}

/// The setting `name`_android or `name`_ios.
inline std::string PlatformSetting(const std::string& name) {
    return Settings::Get(name + (IsIos() ? "_ios" : "_android"));
}

}  // namespace game
