// Runs the outside programs that bakers lean on, such as the SVG renderer and the voices.
// Arguments are passed as they stand: no shell ever sees them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Feeds `input` to the program and returns what it printed. Throws unless it exits with 0.
std::string RunProgram(std::vector<std::string> arguments, std::string_view input = {});

/// The same, run only the first time these arguments and this input are seen.
std::string RunProgramCached(const std::vector<std::string>& arguments, std::string_view input = {});

}  // namespace bake
