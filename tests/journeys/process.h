// A child program with pipes to its standard input and output. It does not outlive this object.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace journeys {

class Process {
public:
    enum class Errors { Shown, Captured };

    explicit Process(const std::vector<std::string>& command, Errors errors = Errors::Shown);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void WriteLine(const std::string& line);
    /// None once it has closed its output.
    std::optional<std::string> ReadLine();

    /// -1 once it has been waited for.
    int Id() const { return pid; }
    void Signal(int signal);
    /// Closes its input and waits. The exit status, or minus the signal that ended it.
    int Wait();

private:
    int pid = -1;
    int status = 0;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
};

}  // namespace journeys
