/*
 * Runs a program with files in memory as its standard input and output, and waits for it to end.
 * RunProgram fills one MemoryFile with the input, lets the child write to another and reads that
 * back after a good exit. RunProgramCached puts the same run behind the disk cache.
 */
#include "process.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "files.h"

namespace bake {
namespace {

/// Stands in for a pipe: it never fills up, and a program may seek in it, as WAV writers do.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view bytes = {}) : descriptor(memfd_create("bake", MFD_CLOEXEC)) {
        // Writing at offset 0 does not move the file position, so the child reads from the start.
        // If memfd_create failed, the descriptor is -1 and this write fails too.
        if (pwrite(descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
            throw std::runtime_error("cannot make a file in memory");
        }
    }
    // A copy would close the same descriptor a second time.
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(descriptor); }

    // Opening the file by its /proc path gives a new position at the start; the descriptor's own
    // has moved with the child's output.
    std::string Bytes() const { return ReadFile("/proc/self/fd/" + std::to_string(descriptor)); }

    const int descriptor;
};

}  // namespace

std::string RunProgram(std::vector<std::string> arguments, std::string_view input) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const MemoryFile in(input);
    const MemoryFile out;
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    // The duplicates do not inherit the close-on-exec flag, so they stay open in the child while
    // the originals close.
    posix_spawn_file_actions_adddup2(&redirections, in.descriptor, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, out.descriptor, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &redirections, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0] + " (see packages.txt)");

    int status = 0;
    // A child killed by a signal also has a status other than 0.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(arguments[0] + " failed");
    return out.Bytes();
}

std::string RunProgramCached(const std::vector<std::string>& arguments, std::string_view input) {
    std::string recipe;
    // The null keeps arguments apart: without it, "ab", "c" and "a", "bc" would give the same
    // recipe.
    for (const std::string& argument : arguments) recipe += argument + '\0';
    recipe += input;
    return Cached(recipe, [&] { return RunProgram(arguments, input); });
}

}  // namespace bake
