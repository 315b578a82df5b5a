// The named colours, glyphs and styles of "layouts/theme.xml".
// Everything that looks like the game comes from there, so it can be restyled in one place.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

struct Attribute {
    std::string name;
    std::string value;
};
using Attributes = std::vector<Attribute>;

/// The look-ups that return no optional throw on a name that the theme lacks.
class Theme {
public:
    static const Theme& Current();

    /// A name, "#rrggbb" or "#rrggbbaa"; "/40" after it makes it 40 % as opaque.
    std::optional<Color> FindColor(std::string_view text) const;
    Color GetColor(std::string_view text) const;
    /// The glyph as text, which any font can show.
    const std::string& GetGlyph(std::string_view name) const;
    /// The attributes of the styles in a list separated by blanks, in order.
    Attributes GetStyles(std::string_view names) const;

private:
    Theme();

    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::string, std::less<>> glyphs;
    std::map<std::string, Attributes, std::less<>> styles;
};

/// `ThemeColor("gold")`
inline Color ThemeColor(std::string_view name) {
    return Theme::Current().GetColor(name);
}

/// The pieces of a text between its blanks.
std::vector<std::string_view> Words(std::string_view text);

}  // namespace engine
