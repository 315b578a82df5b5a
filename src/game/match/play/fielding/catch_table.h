// What the keeper's catch table and the fielders' stunt table share: a point in the catcher's own space, the
// take each row measures, and the whole table, read and written as one XML document.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "base/record.h"

namespace game::CatchTable {

/// In the catcher's own space.
struct Position {
    float x = 0;
    float y = 0;
    float z = 0;
    RECORD(Position, x, y, z)
};

/// One take: its clip, and when after the clip's start and where the ball meets the hands.
struct Take {
    std::string animation_name;
    float catch_frame_time = 0;
    Position catch_position;
    RECORD(animation_info, animation_name, catch_frame_time, catch_position)
};

/// The table's file of that name in the player's data folder, where its trainer writes it.
base::Path PlayerCopy(std::string_view file);

/// The name of the document's first element, past its declaration and comments.
std::string_view RootName(std::string_view text);

/// None, and a line in the log, when the file is missing, malformed or another table.
template <class Table>
std::optional<Table> Load(const base::Path& file) {
    const auto text = base::ReadFile(file);
    const bool ours = text && RootName(*text) == base::record::ItemName<Table>();
    auto table = ours ? base::FromXmlText<Table>(*text) : std::nullopt;
    if (!table) base::LogError("File Load Exception:{} is {}", file.string(), text ? "malformed" : "missing");
    return table;
}

/// Into a new file, replacing one that is there.
template <class Table>
bool Save(const Table& table, const base::Path& file) {
    return base::WriteFile(file, base::ToXmlText(table));
}

/// A whole table of `Info` rows under the root element `root`. The game reads the built-in copy, the assets'
/// `file`; the trainer writes one of the same name to the player's data folder.
template <class Info, const char* root, const char* file>
struct Table {
    using Position = CatchTable::Position;
    using AnimationInfo = Info;

    std::vector<Info> animations;

    static constexpr std::string_view RECORD_NAME = root;
    void VisitFields(auto&& visit) { visit("animations", animations); }
    void VisitFields(auto&& visit) const { visit("animations", animations); }

    /// None, and a line in the log, when the file is missing or is no such table.
    static std::optional<Table> Load(const base::Path& from = base::AssetsFolder() / file) {
        return CatchTable::Load<Table>(from);
    }
    bool Save(const base::Path& to) const { return CatchTable::Save(*this, to); }
    /// Saved to the player's copy, replacing it.
    bool SaveToPlayerCopy() const { return Save(PlayerCopy(file)); }
};

}  // namespace game::CatchTable
