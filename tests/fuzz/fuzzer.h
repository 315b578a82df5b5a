// What the fuzzers share. Each defines Try. Those whose inputs are JSON link the mutator that changes them
// mostly as JSON; the rest take plain bytes.
#pragma once

#include <string_view>

namespace fuzz {

/// A finding is a crash, an exception, a fault, or a failed Expect.
void Try(std::string_view input);

void Expect(bool condition, std::string_view what);

}  // namespace fuzz
