/*
 * Reads the platform from the settings, where anything but "ios" means Android.
 */
#include "engine/host/application.h"

#include "engine/host/settings.h"

namespace engine {

Platform Application::GetPlatform() {
    return Settings::Get("platform") == "ios" ? Platform::IOS : Platform::Android;
}

}  // namespace engine
