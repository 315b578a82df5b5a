// The materials that the grounds and props are modelled in, by name, and the step from a modeller to a model
// file. The game finds "Boards", "Crowd" and "Ball" by these names.
#pragma once

#include <string>

#include "modeller.h"

namespace bake {

/// The bytes of a ".model". Pictures that differ between grounds are looked for in `groundFolder`.
std::string ExportModel(const Modeller& source, const std::string& groundFolder = {});

}  // namespace bake
