// Reads a layout file into plain elements: includes, repeats, components and styles are all
// worked out here, so that building widgets from the result is a straight walk.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/theme.h"

namespace engine {

/// Its message opens with the file and line.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct LayoutElement {
    std::string name;
    std::string source;     ///< "layouts/menu.xml:12"
    Attributes attributes;  ///< Later ones win. A text's content is the attribute "text".
    std::vector<std::shared_ptr<LayoutElement>> children;
    bool hasId = false;

    /// The last value given, or nothing.
    std::string_view Value(std::string_view attribute) const;
};

/// Whether a text takes this attribute from the elements around it.
bool IsInherited(std::string_view attribute);

/// `file` lies under "layouts/". Each file is read once.
std::shared_ptr<const LayoutElement> ReadLayout(const std::string& file);
std::shared_ptr<const LayoutElement> ParseLayout(const std::string& xml, const std::string& file);

}  // namespace engine
