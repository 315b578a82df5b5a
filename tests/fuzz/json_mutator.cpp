// Changes an input that is JSON as JSON, since random bytes seldom get past a parser, and anything else as
// bytes.
#include "base/json.h"
#include "base/random.h"
#include "support/scramble.h"

extern "C" {

size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t room);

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
