// One JSON tree over SQLite. A write is stored as one row, unless it falls inside a row that is there
// already. This is the server's own view: it checks no rights. Clients come through the access rules.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/json_fwd.h"

namespace server {

class Sql;

using Keys = std::vector<std::string>;

/// The steps of "a/b/c". None unless each is a plain key and there are not too many.
std::optional<Keys> SplitPath(std::string_view path);
/// The path that a client's read or write names, without a slash at either end. SplitPath still judges it.
std::string RequestedPath(const base::Json& request);

class Tree {
public:
    explicit Tree(Sql& sql);

    /// Null when the node has no value. This and Set throw a Refusal for a path that SplitPath rejects.
    base::Json Get(const std::string& path);
    /// Replaces the node. Null removes it.
    void Set(const std::string& path, const base::Json& value);
    /// The same with a value given as text, which the caller has checked. False, with nothing written,
    /// when the node lies inside a row above it: then only Set will do.
    bool SetWhole(const std::string& path, std::string_view valueText);

    /// Replaces a value that is there already inside a row, in place, without reading the row into values,
    /// as a flag in a save is set. False, with nothing written, when the node is not inside a row.
    bool Replace(const std::string& path, const base::Json& value);

    /// The paths set since the last call.
    std::vector<std::string> TakeChanges();
    /// Paths that another connection to the same file has set, and the text of some nodes that it has just
    /// written, which saves reading them back for a listener.
    void NoteChanges(std::vector<std::string>& paths, std::unordered_map<std::string, std::string>& texts);
    /// The text of a node that NoteChanges gave, from the next TakeChanges until ForgetWritten: a null when
    /// none.
    const std::string* Written(const std::string& path) const;
    void ForgetWritten();

private:
    /// How many of the keys lead to the row at this node or above it; 0 when there is none.
    size_t DepthOfRowHolding(std::span<const std::string> keys);
    void Store(const std::string& path, const base::Json& value);

    Sql& sql;
    std::vector<std::string> changes;
    std::unordered_map<std::string, std::string> written, taken;
};

}  // namespace server
