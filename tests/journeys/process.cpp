/*
 * Starts a program with fork and exec and talks to it in lines over two pipes, one to its input
 * and one from its output. Signal and Wait act on the child while its id is held; the destructor
 * kills it before waiting, so it cannot hang on a child that is still running.
 */
#include "journeys/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace journeys {

Process::Process(const std::vector<std::string>& command, Errors errors) {
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int toChild[2];
    int fromChild[2];
    // Both pipes close on exec, while the copies made by dup2 stay open. Without the flag the
    // child would hold the writing end of its own input and not see it end.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0 || (pid = fork()) < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A limit on file size then makes writes fail, as a full disk does.
        std::signal(SIGXFSZ, SIG_IGN);
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        if (errors == Errors::Captured) dup2(fromChild[1], STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    input = fdopen(toChild[1], "w");
    output = fdopen(fromChild[0], "r");
}

Process::~Process() {
    Signal(SIGKILL);
    Wait();
    std::fclose(output);
}

void Process::WriteLine(const std::string& line) {
    if (!input) return;
    std::fputs((line + "\n").c_str(), input);
    std::fflush(input);
}

std::optional<std::string> Process::ReadLine() {
    std::string line;
    for (int c; (c = std::fgetc(output)) != '\n'; line += static_cast<char>(c)) {
        if (c == EOF) return std::nullopt;
    }
    return line;
}

void Process::Signal(int signal) {
    if (pid > 0) kill(pid, signal);
}

int Process::Wait() {
    // Exchanging the members makes a second call harmless: it closes and reaps nothing and returns
    // the stored status again.
    if (input) std::fclose(std::exchange(input, nullptr));
    if (pid > 0) waitpid(std::exchange(pid, -1), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace journeys
