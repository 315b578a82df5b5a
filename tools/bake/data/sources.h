// Reading the tables and documents of assets/data. Everything here throws on a bad cell, naming it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bake/common/files.h"
#include "bake/common/table.h"
#include "game/records/data/cards.h"

namespace bake {

class Sources {
public:
    explicit Sources(std::filesystem::path assets) : assets(std::move(assets)) {}

    std::vector<Row> Table(const std::string& name) const {
        return ParseTable(ReadFile(assets / "data" / name));
    }

    template <class Record>
    Record Document(const std::string& name) const {
        auto record = base::FromJsonText<Record>(ReadFile(assets / "data" / name));
        if (!record) throw std::runtime_error(name + " is malformed");
        return *record;
    }

    std::string Setting(const std::string& name) const;

private:
    std::filesystem::path assets;
};

/// What a cell holds when it has nothing to say.
inline constexpr std::string_view NONE = "-";

int Number(const std::string& cell);
game::CardLevel Grade(const std::string& cell);
std::vector<std::string> Words(const std::string& cell);

}  // namespace bake
