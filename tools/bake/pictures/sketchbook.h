// The sheets of assets/pictures: their pictures, their tables and the parts that all of them share.
// It turns each picture into a complete SVG that holds only the parts it uses.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/common/table.h"

namespace bake {

struct Drawing {
    std::string path;
    std::string svg;
    int width = 0;
    int height = 0;
};

class Sketchbook {
public:
    explicit Sketchbook(const std::filesystem::path& folder);

    std::vector<Drawing> Drawings() const;

private:
    struct Picture {
        std::string path;
        std::string body;
        std::string table;
        int width = 0;
        int height = 0;
    };

    void ReadSheet(const std::filesystem::path& file);
    Drawing Draw(const Picture& picture, const Row& row) const;
    std::string PartsUsedBy(const std::string& body, Row row) const;

    std::vector<Picture> pictures;
    std::map<std::string, std::string> parts;
    /// A picture that names no table is drawn once, from the nameless table's one empty row.
    std::map<std::string, std::vector<Row>> tables{{"", {Row{}}}};
};

}  // namespace bake
