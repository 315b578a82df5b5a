// One JSON tree over SQLite. A write is stored as one row, unless it falls inside a row that is there
// already. This is the server's own view: it checks no rights. Clients come through the access rules.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/json_fwd.h"

namespace server {

class Sql;

using Keys = std::vector<std::string>;

/// The steps of "a/b/c". None unless each is a plain key and there are not too many.
std::optional<Keys> SplitPath(std::string_view path);

class Tree {
public:
    explicit Tree(Sql& sql);

    /// Null when the node has no value. This and Set throw a Refusal for a path that SplitPath rejects.
    base::Json Get(const std::string& path);
    /// Replaces the node. Null removes it.
    void Set(const std::string& path, const base::Json& value);

    /// The paths set since the last call.
    std::vector<std::string> TakeChanges();

private:
    /// How many of the keys lead to the row at this node or above it; 0 when there is none.
    size_t DepthOfRowHolding(std::span<const std::string> keys);
    void Store(const std::string& path, const base::Json& value);

    Sql& sql;
    std::vector<std::string> changes;
};

}  // namespace server
