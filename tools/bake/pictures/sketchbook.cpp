/*
 * Reads XML sheets into shared parts, tables and pictures, then turns each picture into one
 * standalone SVG for each row of its table. The constructor reads all the sheets before Drawings
 * can be called, so a picture may use parts and tables from another sheet whatever the order of
 * the files. Draw fills a row into the picture's body, and PartsUsedBy then follows the references
 * in it to collect the parts. Failures travel as std::runtime_error.
 */
#include "sketchbook.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "bake/common/files.h"
#include "bake/common/svg.h"

namespace bake {
namespace {

/// `#star:#FFD84A` is the part `star` with that colour as its `{{tint}}`; in the SVG it is `star-FFD84A`.
constexpr char TINT_MARK = '-';

// The row goes in first, so a colour that comes from the table is marked as well:
// `#star:{{colour}}` with #FFD84A becomes `#star:#FFD84A` and then `#star-FFD84A`.
std::string Filled(const std::string& text, const Row& row) {
    static const std::regex tinted(":#");
    return std::regex_replace(FillTemplate(text, row), tinted, std::string(1, TINT_MARK));
}

std::vector<std::string> ReferencesIn(const std::string& svg) {
    // The captured name may hold letters, digits, underscores and hyphens. TINT_MARK must be one
    // of these, or the tint would be cut off the name.
    static const std::regex reference(R"((?:url\(|href=")#([\w-]+))");
    return {std::sregex_token_iterator(svg.begin(), svg.end(), reference, 1), {}};
}

std::string Markup(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace

Sketchbook::Sketchbook(const std::filesystem::path& folder) {
    for (const auto& file : FilesIn(folder, ".xml")) ReadSheet(file);
}

void Sketchbook::ReadSheet(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (const auto parsed = document.load_file(file.c_str()); !parsed) {
        throw std::runtime_error(
            fmt::format("{}: {} at byte {}", file.string(), parsed.description(), parsed.offset));
    }
    const pugi::xml_node sheet = document.child("sheet");
    for (pugi::xml_node part : sheet.child("defs")) {
        const std::string id = part.attribute("id").value();
        // The real id becomes the key in parts. The stored markup keeps a placeholder, so one part
        // can appear in the same SVG under several tinted names.
        part.attribute("id") = "{{self}}";
        // Part names are shared by all sheets, so a second use of a name stops the bake even when
        // it is in another file.
        if (!parts.emplace(id, Markup(part)).second) throw std::runtime_error("two parts are called " + id);
    }
    for (const pugi::xml_node table : sheet.children("table")) {
        tables[table.attribute("id").value()] = ParseTable(table.child_value());
    }
    for (const pugi::xml_node node : sheet.children("picture")) {
        Picture& picture = pictures.emplace_back();
        picture.path = node.attribute("path").value();
        // A missing attribute reads as an empty string, which selects the nameless table.
        picture.table = node.attribute("for").value();
        // The size is two whole numbers with a space between them, such as "128 96".
        std::istringstream(node.attribute("size").value()) >> picture.width >> picture.height;
        for (const pugi::xml_node shape : node) picture.body += Markup(shape);
    }
}

std::vector<Drawing> Sketchbook::Drawings() const {
    std::vector<Drawing> drawings;
    for (const Picture& picture : pictures) {
        try {
            if (!tables.contains(picture.table)) throw std::runtime_error("no table " + picture.table);
            for (const Row& row : tables.at(picture.table)) drawings.push_back(Draw(picture, row));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(picture.path + ": " + error.what());
        }
    }
    return drawings;
}

Drawing Sketchbook::Draw(const Picture& picture, const Row& row) const {
    // The body is filled before the parts are looked up, because a row can supply the name or the
    // tint of a reference.
    const std::string body = Filled(picture.body, row);
    return {
        .path = FillTemplate(picture.path, row),
        .svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" stroke-linejoin="round" )"
            R"(stroke-linecap="round" color-interpolation-filters="sRGB" text-anchor="middle" )"
            R"(font-family="Bebas Neue" font-weight="bold"><defs>{}</defs>{}</svg>)",
            picture.width, picture.height, PartsUsedBy(body, row), body),
        .width = picture.width,
        .height = picture.height,
    };
}

// Works through a list of open names, as parts can refer to further parts. The set of seen names
// stops circles and repeats, yet star-FFD84A and star-FF0000 count as two names and give two
// copies. The row is taken by value because self and tint are set anew for each part.
std::string Sketchbook::PartsUsedBy(const std::string& body, Row row) const {
    std::string used;
    std::set<std::string> seen;
    std::vector<std::string> wanted = ReferencesIn(body);
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        if (!seen.insert(id).second) continue;

        // The name is split at its first hyphen, so a part's own name must not contain one.
        // Without a hyphen, find returns npos, substr takes the whole name and the tint stays
        // empty.
        const size_t mark = id.find(TINT_MARK);
        const auto part = parts.find(id.substr(0, mark));
        if (part == parts.end()) throw std::runtime_error("no part " + id);
        row["self"] = id;
        row["tint"] = mark == std::string::npos ? "" : "#" + id.substr(mark + 1);
        const std::string markup = Filled(part->second, row);
        for (std::string& inner : ReferencesIn(markup)) wanted.push_back(std::move(inner));
        used += markup;
    }
    return used;
}

}  // namespace bake
