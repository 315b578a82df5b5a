/*
 * Expands layout XML into a tree of LayoutElement in two passes. First, Expand decides what a node
 * stands for and yields no, one or several elements, recursing through ExpandChildren, Use, Repeat
 * and Include. A Scope goes down by value with the placeholder values, while component definitions
 * are shared by the whole run; kit.xml is expanded first to register its own. Then Inherit moves
 * the font and colour attributes down onto the texts. Attributes are appended throughout, and the
 * last one wins.
 */
#include "engine/ui/layout_document.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>
#include <pugixml.hpp>

#include "base/files.h"
#include "base/strings.h"

namespace engine {
namespace {

using ElementPtr = std::shared_ptr<LayoutElement>;
using Elements = std::vector<ElementPtr>;

// The root of a file is level 1, and levels count on through components and includes, so the 101st
// throws. Without the limit a component that uses itself would exhaust the stack.
constexpr int DEEPEST_NESTING = 100;
constexpr std::string_view INHERITED[] = {"font",  "pt",   "color", "outline", "outline-color",
                                          "align", "caps", "wrap",  "literal"};

/// The built-in elements are only sets of attributes.
const std::map<std::string, Attributes, std::less<>> PRIMITIVES = {
    {"Layout", {}},
    {"Group", {}},
    {"Spacer", {}},
    {"Box", {{"tint", "white"}}},
    {"Image", {{"src", ""}}},
    {"Text", {{"size", "auto"}}},
    {"Tap", {{"tap", "true"}}},
    {"Row", {{"flow", "row"}, {"size", "auto"}}},
    {"Column", {{"flow", "column"}, {"size", "auto"}}},
    {"Grid", {{"flow", "grid"}, {"size", "auto"}}},
    {"Scroll", {{"axis", "y"}, {"clip", "true"}}},
};

struct File {
    std::string name;
    std::string text;
    pugi::xml_document document;

    std::string Place(ptrdiff_t offset) const {
        const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
        return fmt::format("layouts/{}:{}", name, 1 + std::count(text.begin(), end, '\n'));
    }
};

struct Definition {
    const File* file;
    pugi::xml_node node;
};

struct Scope {
    const File* file;
    std::map<std::string, std::string> values;
    Elements* slotted = nullptr;
    int depth = 0;

    std::string Fill(std::string text) const {
        if (text.find('{') == text.npos) return text;
        for (const auto& [name, value] : values) text = base::ReplaceAll(text, "{" + name + "}", value);
        return text;
    }
};

/// The content with the file's own line breaks and indentation taken out.
std::string ContentOf(pugi::xml_node node) {
    std::string content;
    for (const std::string& line : base::Split(node.child_value(), "\n"))
        content += fmt::format("{} ", base::Trim(line));
    // The lines "Play" and "now" have become "Play now" here. A wanted break, written as backslash
    // and n, is put in last, or the split would have eaten it.
    return base::ReplaceAll(base::Trim(content), "\\n", "\n");
}

// The list comes by value, so an element's additions reach its children and not its siblings. They
// go behind the outer ones and win: in a Column with pt 20, a Text with pt 30 holds pt 20, then pt
// 30, and Value gives 30.
void Inherit(LayoutElement& element, Attributes inherited) {
    const auto isInherited = [](const Attribute& attribute) { return IsInherited(attribute.name); };
    Attributes& own = element.attributes;
    std::ranges::copy_if(own, std::back_inserter(inherited), isInherited);
    std::erase_if(own, isInherited);
    // The attribute "text" marks an element as a text; others give their inherited attributes up
    // for good.
    if (std::ranges::count(own, "text", &Attribute::name))
        own.insert(own.end(), inherited.begin(), inherited.end());
    for (const ElementPtr& child : element.children) Inherit(*child, inherited);
}

class Expander {
public:
    ElementPtr Run(const std::string& name, std::string text) {
        ExpandFile(Read("kit.xml"), 0);
        const Elements roots = ExpandFile(Parse(name, std::move(text)), 0);
        if (roots.size() != 1) throw LayoutError(fmt::format("layouts/{}:1: there must be one root", name));
        Inherit(*roots[0], {});
        return roots[0];
    }

    static std::string TextOf(const std::string& name) {
        auto text = base::ReadFile(base::AssetsFolder() / "layouts" / name);
        if (!text) throw std::runtime_error(fmt::format("cannot read layouts/{}", name));
        return std::move(*text);
    }

private:
    const File& Read(const std::string& name) { return Parse(name, TextOf(name)); }

    const File& Parse(const std::string& name, std::string text) {
        File& file = files.emplace_back();
        file.name = name;
        file.text = std::move(text);
        const auto parsed = file.document.load_string(file.text.c_str());
        if (!parsed)
            throw LayoutError(fmt::format("{}: {}", file.Place(parsed.offset), parsed.description()));
        return file;
    }

    Elements ExpandFile(const File& file, int depth) {
        return Expand(file.document.document_element(), {.file = &file, .depth = depth});
    }

    Elements ExpandChildren(pugi::xml_node parent, const Scope& scope) {
        // Definitions are gathered before any sibling is expanded, so a component may be used
        // above its definition. A later one of the same name replaces the earlier for the rest of
        // the run, in other files too.
        for (const auto node : parent.children("Component")) {
            components[node.attribute("is").value()] = {scope.file, node};
        }
        Elements all;
        for (const auto node : parent.children()) {
            if (node.type() != pugi::node_element) continue;
            std::ranges::move(Expand(node, scope), std::back_inserter(all));
        }
        return all;
    }

    Elements Expand(pugi::xml_node node, Scope scope) {
        try {
            if (++scope.depth > DEEPEST_NESTING) throw std::runtime_error("this element contains itself");
            // With if="{badge}" and an empty badge, the element vanishes with all its content.
            // Only an empty value and "false" do this; "0" keeps it.
            const std::string condition = scope.Fill(node.attribute("if").as_string("true"));
            const std::string_view kind = node.name();
            if (condition.empty() || condition == "false" || kind == "Component") return {};
            if (kind == "Slot") return TakeSlotted(node.attribute("name").value(), scope);
            if (kind == "Repeat") return Repeat(node, scope);
            if (kind == "Include") return Include(node, scope);
            if (const auto found = components.find(kind); found != components.end()) {
                return {Use(found->second, node, scope)};
            }
            return {Primitive(node, scope)};
        } catch (const LayoutError&) {
            // This already names the innermost element. The handler below would catch it too and
            // add another place at every level.
            throw;
        } catch (const std::runtime_error& error) {
            throw LayoutError(fmt::format("{}: {}", scope.file->Place(node.offset_debug()), error.what()));
        }
    }

    // Moves the matches out of the caller's list, so a second Slot of the same name gets nothing
    // and Use sees what is left over. A Slot without a name takes the elements without a slot
    // attribute, as both read as empty.
    static Elements TakeSlotted(std::string_view name, const Scope& scope) {
        if (!scope.slotted) throw std::runtime_error("a Slot belongs inside a Component");
        Elements taken;
        std::erase_if(*scope.slotted, [&](const ElementPtr& element) {
            if (element->Value("slot") != name) return false;
            std::erase_if(element->attributes, [](const Attribute& given) { return given.name == "slot"; });
            taken.push_back(element);
            return true;
        });
        return taken;
    }

    Elements Repeat(pugi::xml_node node, Scope scope) {
        const auto count = base::ParseInt(scope.Fill(node.attribute("count").value()));
        if (!count) throw std::runtime_error("a Repeat needs a count");
        Elements all;
        for (int i = 0; i < *count; ++i) {
            // A count of 3 gives i 0, 1, 2 and n 1, 2, 3. The scope is a copy, so neither outlives
            // the Repeat.
            scope.values["i"] = std::to_string(i);
            scope.values["n"] = std::to_string(i + 1);
            std::ranges::move(ExpandChildren(node, scope), std::back_inserter(all));
        }
        return all;
    }

    Elements Include(pugi::xml_node node, const Scope& scope) {
        const File& file = Read(scope.Fill(node.attribute("file").value()));
        // The file starts without the includer's values or slots. Only the depth goes along, which
        // stops files that include each other.
        Elements included = ExpandFile(file, scope.depth);
        // A Layout root gives way to its children. They are copied first, because the assignment
        // releases the element that owns the list.
        if (file.document.child("Layout")) included = Elements(included.at(0)->children);
        for (const ElementPtr& element : included) {
            AddAttributes(*element, node, scope, [](std::string_view name) { return name == "file"; });
        }
        return included;
    }

    ElementPtr Use(Definition definition, pugi::xml_node node, const Scope& scope) {
        // The children see the caller's values, but the body sees only its text and parameters: a
        // Repeat outside must pass its i as a parameter.
        Elements children = ExpandChildren(node, scope);
        Scope inner{definition.file, {{"text", scope.Fill(ContentOf(node))}}, &children, scope.depth};
        // The definition's attributes are the parameters and their defaults. With label="OK"
        // there, and a use with label="Play {n}" and tint="red" where n is 2, {label} becomes
        // "Play 2"; tint is no parameter and goes to the root, over the root's own.
        for (const auto parameter : definition.node.attributes()) {
            inner.values[parameter.name()] =
                scope.Fill(node.attribute(parameter.name()).as_string(parameter.value()));
        }
        const Elements body = ExpandChildren(definition.node, inner);
        if (body.size() != 1) throw std::runtime_error("a component must have one root");

        // Children that no slot asked for, such as a badge, hang on the root.
        const ElementPtr& root = body[0];
        root->children.insert(root->children.end(), children.begin(), children.end());
        if (!root->hasId) root->name = node.name();
        root->source = scope.file->Place(node.offset_debug());
        AddAttributes(*root, node, scope,
                      [&](const std::string& name) { return inner.values.contains(name); });
        return root;
    }

    ElementPtr Primitive(pugi::xml_node node, const Scope& scope) {
        const auto found = PRIMITIVES.find(std::string_view(node.name()));
        if (found == PRIMITIVES.end())
            throw std::runtime_error(fmt::format("unknown element <{}>", node.name()));

        auto element = std::make_shared<LayoutElement>(
            LayoutElement{found->first, scope.file->Place(node.offset_debug()), found->second});
        // Added even when empty, since Inherit knows texts by it, and ahead of the node's own
        // attributes, so a text attribute wins over the content.
        if (found->first == "Text") element->attributes.push_back({"text", scope.Fill(ContentOf(node))});
        AddAttributes(*element, node, scope, [](std::string_view) { return false; });
        element->children = ExpandChildren(node, scope);
        return element;
    }

    // Styles go in first, so the node's own attributes win over them. An Include or component use
    // calls this later on the same element and wins over both.
    static void AddAttributes(LayoutElement& element, pugi::xml_node node, const Scope& scope, auto isTaken) {
        const Attributes styled = Theme::Current().GetStyles(scope.Fill(node.attribute("style").value()));
        element.attributes.insert(element.attributes.end(), styled.begin(), styled.end());
        for (const auto attribute : node.attributes()) {
            const std::string name = attribute.name();
            if (name == "style" || name == "if" || isTaken(name)) continue;
            if (name == "id") {
                element.name = scope.Fill(attribute.value());
                element.hasId = true;
            } else {
                element.attributes.push_back({name, scope.Fill(attribute.value())});
            }
        }
    }

    // A deque, because scopes and definitions point at the files and adding one must not move the
    // others.
    std::deque<File> files;
    std::map<std::string, Definition, std::less<>> components;
};

}  // namespace

std::string_view LayoutElement::Value(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes.rbegin(), attributes.rend(), attribute, &Attribute::name);
    return found == attributes.rend() ? std::string_view() : found->value;
}

bool IsInherited(std::string_view attribute) {
    return std::ranges::count(INHERITED, attribute) > 0;
}

std::shared_ptr<const LayoutElement> ReadLayout(const std::string& file) {
    static std::map<std::string, std::shared_ptr<const LayoutElement>> read;
    // Parsing comes before the entry is made, so a layout that throws is not remembered and is
    // tried again next time.
    if (!read.contains(file)) read.emplace(file, ParseLayout(Expander::TextOf(file), file));
    return read.at(file);
}

std::shared_ptr<const LayoutElement> ParseLayout(const std::string& xml, const std::string& file) {
    return Expander().Run(file, xml);
}

}  // namespace engine
