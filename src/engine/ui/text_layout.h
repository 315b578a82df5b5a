// Sets a text in a box: colour tags, wrapping, shrinking to fit and alignment.
// A pure function of its arguments, so widgets can keep the result.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/geometry.h"

namespace engine {

class Font;

struct TextFormat {
    std::string font = "body";
    float size = 34;
    Vec2 align{0.5f};  ///< 0 is left or top, 1 right or bottom.
    bool wrap = true;
    bool capitals = false;
    bool literal = false;  ///< Tags are shown as they stand: for anything a player typed.

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    Font* font;
    char32_t character;
    std::optional<Color> color;  ///< Set inside a colour tag.
    Vec2 pen{0};                 ///< On the baseline, from the box's top left.
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;  ///< After shrinking.
    int lines = 0;
    Vec2 size{0};
    Vec2 end{0};  ///< Where the next character would go, at mid height.
};

/// The room that the text takes at full size when it may be at most `width` wide.
Vec2 MeasureText(std::string_view text, const TextFormat& format, float width = UNBOUNDED);
TextBlock SetText(std::string_view text, const TextFormat& format, Vec2 box);

/// The text as it is read, without its tags.
std::string PlainText(std::string_view text);

/// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
