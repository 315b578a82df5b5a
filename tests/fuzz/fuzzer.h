// What the fuzzers share. Each defines Try; their inputs are JSON, and are mostly changed as JSON.
#pragma once

#include <string_view>

namespace fuzz {

/// A finding is a crash, an exception, a fault, or a failed Expect.
void Try(std::string_view input);

void Expect(bool condition, std::string_view what);

}  // namespace fuzz
