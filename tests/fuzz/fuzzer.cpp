#include "fuzz/fuzzer.h"

#include "base/log.h"
#include "support/scramble.h"

void fuzz::Expect(bool condition, std::string_view what) {
    if (condition) return;
    fmt::print(stderr, "expected {}\n", what);
    std::abort();
}

extern "C" {

size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t room);

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Try({reinterpret_cast<const char*>(data), size});
    fuzz::Expect(base::FaultCount() == 0, "no fault");
    return 0;
}

size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t room, unsigned seed) {
    constexpr int MOST_CHANGES = 6;
    base::RandomSource random(seed);
    std::optional<base::Json> document = base::ParseJson({reinterpret_cast<const char*>(data), size});
    if (!document || random.Int(0, 8) == 0) return LLVMFuzzerMutate(data, size, room);

    for (int changes = random.Int(1, MOST_CHANGES + 1); changes > 0; --changes)
        support::Scrambler(random).Scramble(*document);
    return base::JsonText(*document).copy(reinterpret_cast<char*>(data), room);
}
}
