// SVG templates: fills their blanks from a table row and renders the result to a PNG.
// Rendering is cached by the drawing's text, so only a drawing that changed costs anything.
#pragma once

#include <string>
#include <string_view>

#include "table.h"

namespace bake {

/// Replaces each `{{column}}` with the row's cell. For a cell that is a `#RRGGBB` colour, `{{column+30}}` is
/// 30 % lighter and `{{column-30}}` 30 % darker. An unknown column throws.
std::string FillTemplate(std::string_view text, const Row& row);

/// The bytes of a PNG of exactly that size.
std::string RenderSvg(std::string_view svg, int width, int height);

}  // namespace bake
