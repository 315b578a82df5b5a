/*
 * Passes each input from libFuzzer to Try, and aborts with a message if an expectation fails or a
 * fault was counted.
 */
#include "fuzz/fuzzer.h"

#include "base/log.h"

void fuzz::Expect(bool condition, std::string_view what) {
    if (condition) return;
    fmt::print(stderr, "expected {}\n", what);
    std::abort();
}

extern "C" {

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Try({reinterpret_cast<const char*>(data), size});
    fuzz::Expect(base::FaultCount() == 0, "no fault");
    return 0;
}
}
