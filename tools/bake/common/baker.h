// The frame of a baker program: its two folders, its exit code and its pool of workers.
// A baker turns text sources under assets/ into the files that the game loads.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace bake {

struct Folders {
    std::filesystem::path source;
    std::filesystem::path output;
};

/// The whole of a baker's `main`: reads `SOURCE OUTPUT`, and turns an exception into one line and exit
/// code 1.
int Main(int argc, char** argv, const std::function<void(const Folders&)>& bake);

using Job = std::function<void()>;

/// Runs the jobs on every core. The first failure stops the rest and is thrown here.
void RunInParallel(const std::vector<Job>& jobs);

}  // namespace bake
