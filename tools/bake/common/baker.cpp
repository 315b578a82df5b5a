/*
 * Frames a baker's run, turning bad arguments into exit code 2 and an exception into 1, and shares
 * jobs among threads through one atomic counter.
 */
#include "baker.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <iostream>
#include <thread>

namespace bake {

int Main(int argc, char** argv, const std::function<void(const Folders&)>& bake) {
    const std::string program = std::filesystem::path(argv[0]).filename();
    if (argc != 3) {
        std::cerr << "usage: " << program << " SOURCE_ASSETS_DIR OUTPUT_ASSETS_DIR\n";
        return 2;
    }
    try {
        bake({.source = argv[1], .output = argv[2]});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return 1;
    }
}

void RunInParallel(const std::vector<Job>& jobs) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        try {
            for (size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
        } catch (...) {
            // Moves the counter past the last job, so the other workers finish what they have in
            // hand and take no more.
            next = jobs.size();
            throw;
        }
    };
    // The core count comes back as 0 when it is unknown.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // A worker's exception is rethrown by get. The futures after it still wait for their threads
    // when the vector is destroyed, so no job outlives this call.
    for (auto& worker : workers) worker.get();
}

}  // namespace bake
