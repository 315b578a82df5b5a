/*
 * Turns a string into placed glyphs. Spell cuts out the tags, decodes the UTF-8 and gives letters
 * with their advances in ems; BreakLines groups these into lines, also in ems. As the letters do
 * not depend on the font size, SetText spells once and only breaks the lines again for each
 * smaller size it tries. MeasureText takes the same path without shrinking. Lines refer to letters
 * by index, so they hold only for the list they were broken from.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <cctype>

#include "engine/ui/font.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

constexpr float LINE_HEIGHT = 1.18f;
constexpr float SHRINK_STEP = 0.95f;
constexpr float SMALLEST_SIZE = 6;
// A box sized from a measure must not wrap or shrink its text over a rounding error.
constexpr float SLACK = 0.5f;
constexpr char32_t REPLACEMENT = 0xFFFD;

struct Run {
    std::string_view text;
    std::optional<Color> color;
};

/// Cuts the text at its tags. Anything that only looks like a tag stays text.
std::vector<Run> SplitAtTags(std::string_view text) {
    std::vector<Run> runs;
    // The bottom entry, no colour, is never popped, so a stray closing tag is cut out and changes
    // nothing else.
    std::vector<std::optional<Color>> colors(1);
    size_t start = 0;
    for (size_t open = 0; (open = text.find_first_of("<[", open)) != text.npos; ++open) {
        const size_t close = text.find(text[open] == '<' ? '>' : ']', open);
        if (close == text.npos) continue;

        std::string tag(text.substr(open + 1, close - open - 1));
        std::ranges::transform(tag, tag.begin(), [](unsigned char c) { return std::tolower(c); });
        std::erase(tag, '"');
        const auto color =
            tag.starts_with("color=") ? Theme::Current().FindColor(tag.substr(6)) : std::nullopt;
        const bool emphasis = tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
        // Only the bracket is passed over, so a tag within a false one is still found: in "a [ b
        // [b]c" the first bracket stays text and "[b]" is cut out.
        if (!color && tag != "/color" && !emphasis) continue;

        runs.push_back({text.substr(start, open - start), colors.back()});
        if (color) colors.push_back(color);
        if (tag == "/color" && colors.size() > 1) colors.pop_back();
        start = close + 1;
        open = close;
    }
    runs.push_back({text.substr(start), colors.back()});
    return runs;
}

struct Letter {
    PlacedGlyph glyph;
    float advance;  ///< In ems, with the kerning towards the next letter.
};

std::vector<Letter> Spell(std::string_view text, const TextFormat& format) {
    Font& font = Font::Named(format.font);
    std::vector<Letter> letters;
    for (const Run& run : format.literal ? std::vector{Run{text, {}}} : SplitAtTags(text)) {
        for (char32_t character : DecodeUtf8(run.text)) {
            if (character == '\t') character = ' ';
            if (character < ' ' && character != '\n') continue;
            if (format.capitals && character < 0x80) character = std::toupper(int(character));

            Font& source = font.Providing(character);
            // Kerning goes into the advance of the letter before, so line widths include it. It
            // applies only between letters of the same font.
            if (!letters.empty() && letters.back().glyph.font == &source) {
                letters.back().advance += source.Kerning(letters.back().glyph.character, character);
            }
            letters.push_back({{&source, character, run.color}, source.Advance(character)});
        }
    }
    return letters;
}

struct Line {
    size_t begin;
    size_t end;
    float width;
};

/// Breaks at blanks only: a word that is too long makes its line overflow, and the text then shrinks.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float limit) {
    std::vector<Line> lines;
    Line line{};
    std::optional<Line> upToLastBlank;
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].glyph.character;
        if (character == ' ') upToLastBlank = line;
        // With advances of 1 and a limit of 4, the last letter of "aa bb" would make 5. The line
        // then ends as it stood before the blank, 2 wide, and the loop goes back to that blank to
        // measure "bb" afresh. A blank itself never overflows.
        const bool overflows = character != ' ' && upToLastBlank && line.width + letters[i].advance > limit;
        if (character == '\n' || overflows) {
            lines.push_back(character == '\n' ? line : *upToLastBlank);
            i = lines.back().end;
            line = {i + 1, i + 1, 0};
            // Without the reset, a word longer than the line would send the loop back to the same
            // blank for ever.
            upToLastBlank.reset();
        } else {
            line.end = i + 1;
            line.width += letters[i].advance;
        }
    }
    // Even an empty text gives one line, which Extent needs to take a maximum.
    lines.push_back(line);
    return lines;
}

std::vector<Line> LinesAt(const std::vector<Letter>& letters, bool wrap, float size, float width) {
    // Dividing by the size gives the limit in ems, the unit of the advances.
    return BreakLines(letters, wrap ? (width + SLACK) / size : UNBOUNDED);
}

Vec2 Extent(const std::vector<Line>& lines, float size) {
    return Vec2(std::ranges::max(lines, {}, &Line::width).width, float(lines.size()) * LINE_HEIGHT) * size;
}

}  // namespace

Vec2 MeasureText(std::string_view text, const TextFormat& format, float width) {
    const Vec2 extent = Extent(LinesAt(Spell(text, format), format.wrap, format.size, width), format.size);
    // A word wider than the limit is reported at the limit, and SetText then shrinks it to fit.
    return {std::min(extent.x, width), extent.y};
}

TextBlock SetText(std::string_view text, const TextFormat& format, Vec2 box) {
    const std::vector<Letter> letters = Spell(text, format);
    float size = format.size;
    std::vector<Line> lines;
    for (;; size *= SHRINK_STEP) {
        lines = LinesAt(letters, format.wrap, size, box.x);
        // The leading above the first line and below the last may stick out.
        const Vec2 ink = Extent(lines, size) - Vec2(0, (LINE_HEIGHT - 1) * size);
        // One line at size 34 takes 40.12 with its leading but needs only 34 here. The loop ends
        // at the first size of 6 or less, even when the text still does not fit.
        if ((ink.x <= box.x + SLACK && ink.y <= box.y + SLACK) || size <= SMALLEST_SIZE) break;
    }

    TextBlock block{.fontSize = size, .lines = int(lines.size()), .size = Extent(lines, size)};
    // The baseline lies half a capital's height below the middle, so that capitals stand centred
    // on the line.
    const float belowMiddle = Font::Named(format.font).CapHeight() * size / 2;
    float middle = (box.y - block.size.y) * format.align.y + LINE_HEIGHT * size / 2;
    for (const Line& line : lines) {
        float x = (box.x - line.width * size) * format.align.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            block.glyphs.push_back(letters[i].glyph);
            block.glyphs.back().pen = {x, middle + belowMiddle};
            x += letters[i].advance * size;
        }
        block.end = {x, middle};
        middle += LINE_HEIGHT * size;
    }
    return block;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    for (const Run& run : SplitAtTags(text)) plain += run.text;
    return plain;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = uint8_t(text[i++]);
        // The count of leading ones is the length of the sequence, 0 for ASCII; 1 marks a stray
        // continuation byte. For C3 A9 the length is 2, the lead gives 3, and 3 << 6 | 0x29 is
        // U+00E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = length == 0 ? 0 : length - 1;
        // Stops before a byte that does not continue the sequence, so that byte is decoded on its
        // own.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        decoded += missing > 0 || length == 1 || length > 4 ? REPLACEMENT : character;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        const int extra = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast keeps the low byte of the shifted mask: 0xC0 for one extra byte, 0xE0 for two,
        // 0xF0 for three.
        encoded += char(extra == 0 ? character : (0xFF80 >> extra) | character >> 6 * extra);
        for (int i = extra - 1; i >= 0; --i) encoded += char(0x80 | (character >> 6 * i & 0x3F));
    }
    return encoded;
}

}  // namespace engine
