// The log, and the count of faults.
// A fault is a bug that the program survived: players play on, and every test fails.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string_view>

#include "base/function_ref.h"

namespace base {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);

/// Lines go to standard error, and from now on to this file too.
void OpenLogFile(const std::filesystem::path& file);

/// Switches information lines off or on. Warnings and errors are always written.
void SetLogEnabled(bool enabled);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

void ReportFault(std::string_view what);
int FaultCount();

/// Runs one callback. If it throws, that is a fault in `where`, and the caller goes on.
void RunGuarded(std::string_view where, FunctionRef<void()> callback);

}  // namespace base
