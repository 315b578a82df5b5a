/*
 * Loads the theme once, on the first call of Current, and answers look-ups by name from three
 * maps. The constructor fills them in order, colours, glyphs and then styles, and a colour or
 * style can build only on those read before it. A file that does not load or a name that is
 * missing throws, while FindColor returns nothing instead.
 */
#include "engine/ui/theme.h"

#include <fmt/format.h>

#include <charconv>
#include <pugixml.hpp>
#include <stdexcept>

#include "base/files.h"
#include "base/strings.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

std::optional<uint32_t> ParseHex(std::string_view digits) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    // The whole string must be hex digits: an empty one, one that starts with "0x" or one beyond
    // 32 bits gives nothing.
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

template <class Map>
const auto& Require(const Map& map, std::string_view name, std::string_view kind) {
    const auto found = map.find(name);
    if (found == map.end()) throw std::runtime_error(fmt::format("the theme has no {} \"{}\"", kind, name));
    return found->second;
}

}  // namespace

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t start = 0; (start = text.find_first_not_of(' ', start)) != text.npos;) {
        // For the last word `find` gives npos, and substr cuts the overlong count at the end. The
        // words are views into `text` and must not outlive it.
        words.push_back(text.substr(start, text.find(' ', start) - start));
        start += words.back().size();
    }
    return words;
}

const Theme& Theme::Current() {
    static const Theme theme;
    return theme;
}

Theme::Theme() {
    pugi::xml_document document;
    const auto parsed = document.load_file((base::AssetsFolder() / "layouts/theme.xml").c_str());
    if (!parsed) throw std::runtime_error(fmt::format("layouts/theme.xml: {}", parsed.description()));

    const pugi::xml_node root = document.document_element();
    for (const auto color : root.child("Colors").attributes()) colors[color.name()] = GetColor(color.value());
    for (const auto glyph : root.child("Glyphs").attributes()) {
        glyphs[glyph.name()] = EncodeUtf8(std::u32string(1, ParseHex(glyph.value()).value_or('?')));
    }
    for (const auto style : root.children("Style")) {
        // The attributes of the styles it builds on come first and its own after them; a repeated
        // name stays in the list twice.
        Attributes attributes = GetStyles(style.attribute("style").value());
        for (const auto attribute : style.attributes()) {
            const std::string name = attribute.name();
            if (name != "name" && name != "style") attributes.push_back({name, attribute.value()});
        }
        styles[style.attribute("name").value()] = std::move(attributes);
    }
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
    // The last slash is split off first, so shares multiply: "gold/50/40" has a fifth of the alpha
    // of "gold".
    if (const size_t slash = text.rfind('/'); slash != text.npos) {
        auto color = FindColor(text.substr(0, slash));
        const auto percent = base::ParseFloat(text.substr(slash + 1));
        if (!color || !percent) return std::nullopt;
        color->a *= *percent / 100;
        return color;
    }
    if (text.starts_with('#')) return Color::Parse(text);
    const auto found = colors.find(text);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
}

Color Theme::GetColor(std::string_view text) const {
    if (const auto color = FindColor(text)) return *color;
    // Nothing was found, so this look-up serves to throw the error that names the text.
    return Require(colors, text, "colour");
}

const std::string& Theme::GetGlyph(std::string_view name) const {
    return Require(glyphs, name, "glyph");
}

Attributes Theme::GetStyles(std::string_view names) const {
    Attributes all;
    for (const std::string_view name : Words(names)) {
        const Attributes& style = Require(styles, name, "style");
        all.insert(all.end(), style.begin(), style.end());
    }
    return all;
}

}  // namespace engine
