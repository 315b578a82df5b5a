/*
 * Formats each line once and writes it to standard error and, when one is open, to the log file.
 * Faults go through ReportFault, which counts them as well as logging them, and RunGuarded sorts
 * exceptions into faults and plain errors.
 */
#include "base/log.h"

#include <atomic>
#include <cstdio>
#include <system_error>

namespace base {
namespace {

std::FILE* logFile = nullptr;
bool infoEnabled = true;
std::atomic<int> faults = 0;

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    if (level == LogLevel::Info && !infoEnabled) return;
    constexpr std::string_view PREFIXES[] = {"", "warning: ", "error: "};
    // The prefix is picked by the level's number, so PREFIXES must keep the order of LogLevel.
    const std::string text = fmt::format("{}{}\n", PREFIXES[static_cast<int>(level)], line);
    for (std::FILE* stream : {stderr, logFile}) {
        if (!stream) continue;
        std::fwrite(text.data(), 1, text.size(), stream);
        std::fflush(stream);
    }
}

void OpenLogFile(const std::filesystem::path& file) {
    if (logFile) std::fclose(logFile);
    // If the open fails this is null, and WriteLog skips it.
    logFile = std::fopen(file.c_str(), "we");
}

void SetLogEnabled(bool enabled) {
    infoEnabled = enabled;
}

void ReportFault(std::string_view what) {
    ++faults;
    LogError("fault: {}", what);
}

int FaultCount() {
    return faults;
}

void RunGuarded(std::string_view where, FunctionRef<void()> callback) {
    try {
        // Must stand before the std::exception handler, which would catch this derived type too.
        callback();
    } catch (const std::system_error& failure) {
        // The machine let us down, as with a full disk. That is no bug.
        LogError("{}: {}", where, failure.what());
    } catch (const std::exception& failure) {
        ReportFault(fmt::format("{}: {}", where, failure.what()));
    }
}

}  // namespace base
