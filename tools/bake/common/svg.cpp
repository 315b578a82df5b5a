/*
 * Fills the blanks of an SVG template from a table row, and has rsvg-convert turn a drawing into a
 * PNG. FillTemplate walks the text once and asks ValueOf for each blank, which looks up the cell
 * and, if a percentage follows the column's name, passes it through Shaded. RenderSvg stands apart
 * and takes any finished drawing.
 */
#include "svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "process.h"

namespace bake {
namespace {

std::string Shaded(const std::string& colour, int percent) {
    int red = 0, green = 0, blue = 0;
    if (std::sscanf(colour.c_str(), "#%2x%2x%2x", &red, &green, &blue) != 3) {
        throw std::runtime_error("cannot shade " + colour + ": it is not a #RRGGBB colour");
    }
    const float amount = std::abs(percent) / 100.0f;
    // At least 1, so that black does not divide by zero below.
    const float strongest = std::max({red, green, blue, 1});
    // Plus 50 turns a channel of 128 into 191, halfway to 255. Minus 50 turns #FF8000 into
    // #922400: the strongest channel keeps 57.5 %, while the 128 falls to 36.
    const auto shade = [&](int channel) {
        if (percent > 0) return static_cast<int>(std::lerp(channel, 255, amount));
        // Weak channels fall faster, so that shadows grow richer: gold darkens to amber and not to mud.
        return static_cast<int>(channel * (1 - amount * 0.85f) * std::pow(channel / strongest, amount * 2));
    };
    char shaded[sizeof "#RRGGBB"];
    std::snprintf(shaded, sizeof shaded, "#%02X%02X%02X", shade(red), shade(green), shade(blue));
    return shaded;
}

std::string ValueOf(std::string_view blank, const Row& row) {
    // The first sign ends the column's name, so a name cannot hold + or - itself. "shirt-30" reads
    // the cell "shirt" and shades it by -30.
    const size_t sign = blank.find_first_of("+-");
    const auto cell = row.find(blank.substr(0, sign));
    if (cell == row.end()) throw std::runtime_error("no value for {{" + std::string(blank) + "}}");
    if (sign == std::string_view::npos) return cell->second;
    return Shaded(cell->second, std::stoi(std::string(blank.substr(sign))));
}

}  // namespace

std::string FillTemplate(std::string_view text, const Row& row) {
    constexpr std::string_view OPEN = "{{";
    constexpr std::string_view CLOSE = "}}";
    std::string filled;
    for (size_t open = text.find(OPEN); open != std::string_view::npos; open = text.find(OPEN)) {
        filled += text.substr(0, open);
        text.remove_prefix(open + OPEN.size());
        const size_t close = text.find(CLOSE);
        if (close == std::string_view::npos) throw std::runtime_error("a {{ is never closed");
        // The value goes straight to the result and is not searched again, so a cell that holds {{
        // stays as it is.
        filled += ValueOf(text.substr(0, close), row);
        text.remove_prefix(close + CLOSE.size());
    }
    return filled += text;
}

std::string RenderSvg(std::string_view svg, int width, int height) {
    // The size is among the arguments, so each size of a drawing has a cache entry of its own.
    return RunProgramCached({"rsvg-convert", "-w", std::to_string(width), "-h", std::to_string(height)}, svg);
}

}  // namespace bake
