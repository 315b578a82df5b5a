/*
 * Answers for a phone with what the Linux machine reports, and turns links, sharing and ratings
 * into events for a listener to show. OpenUrl records an accepted link, and LaunchLastUrl later
 * starts a program with the latest one.
 */
#include "services/phone/device_stand_in.h"

#include <spawn.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "base/strings.h"
#include "engine/host/settings.h"
#include "services/phone/script.h"

namespace services {

DeviceInfo DeviceStandIn::Info() const {
    constexpr int MEGABYTE = 1024 * 1024;
    utsname system{};
    uname(&system);
    // Zeroed beforehand, so a failed call reads as no memory. `totalram` counts units of
    // `mem_unit` bytes: 8589934592 units of one byte give 8192 megabytes.
    struct sysinfo memory{};
    sysinfo(&memory);
    return {
        .model = system.machine,
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .name = system.nodename,
        .memoryMegabytes = static_cast<int>(memory.totalram * memory.mem_unit / MEGABYTE),
        .processors = processors > 0 ? processors : std::max(1, int(std::thread::hardware_concurrency()))};
}

bool DeviceStandIn::IsNetworkReachable() const {
    return IsOnline();
}

void DeviceStandIn::Vibrate() {
    base::LogInfo("the device vibrates");
}

void DeviceStandIn::OpenUrl(const std::string& url) {
    constexpr std::string_view SCHEMES[] = {"http://", "https://", "mailto:"};
    // The lower-case copy serves the comparison alone; the link is passed on as written, because
    // paths can depend on case.
    const std::string lower = base::ToLower(url);
    if (std::ranges::none_of(SCHEMES, [&](std::string_view scheme) { return lower.starts_with(scheme); })) {
        return base::LogWarning("refused to open a link that is neither a web nor a mail address");
    }
    openedUrls.push_back(url);
    urlAsked(url);
}

// True means that the program started, not that it opened the link. The link is passed as one
// argument, with no shell to interpret it. A detached thread collects the child's exit, so it
// leaves no zombie and the caller does not wait.
bool DeviceStandIn::LaunchLastUrl() const {
    if (openedUrls.empty()) return false;
    std::string program = engine::Settings::Get("url_opener");
    std::string url = openedUrls.back();
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // An opener may last as long as the browser that it starts.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    return true;
}

// The task ends when a listener ends the promise it is handed here.
base::Task<std::string> DeviceStandIn::AskForRating(RatingRequest request) {
    const base::Promise<std::string> answer;
    ratingAsked(request, answer);
    return answer.GetTask();
}

}  // namespace services
