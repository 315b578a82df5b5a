/*
 * Keeps a tree of JSON in a table, where a row holds a whole subtree under its path. Reads and
 * writes first look for the row that covers a path, at the node or above it. They work inside that
 * row if there is one, and otherwise on the rows below. Writers keep one rule: no row lies beneath
 * another. Changed paths and fresh texts gather until TakeChanges hands them over, and Written
 * answers for that batch until ForgetWritten.
 */
#include "server/database/tree.h"

#include "base/json.h"
#include "base/strings.h"
#include "server/database/sql.h"
#include "server/session.h"

namespace server {
namespace {

using base::Json;

constexpr size_t MAX_PATH_LENGTH = 512;
constexpr size_t MAX_PATH_DEPTH = 12;

Keys KeysOf(const std::string& path) {
    std::optional<Keys> keys = SplitPath(path);
    Require(keys.has_value(), "malformed path");
    return std::move(*keys);
}

/// Everything below a path sorts between these two, because '0' follows '/'.
std::string FirstBelow(const std::string& path) {
    return path + '/';
}

// For `users3/ab` this takes in `users3/ab/x` but neither `users3/ab` itself nor `users3/abc`.
std::string PastLastBelow(const std::string& path) {
    return path + '0';
}

// A branch that is missing from its row arrives as NULL, hence as empty text, and must read as
// null.
Json ParseRow(const std::string& text) {
    return base::ParseJson(text).value_or(Json());
}

// Descends one key per call. A value creates the objects on its way and replaces anything there
// that is no object. A null creates nothing and erases the last key: `a/b` set to null in
// `{"a":{"b":1}}` leaves `{"a":{}}`.
void Put(Json& node, std::span<const std::string> keys, const Json& value) {
    if (keys.empty()) {
        node = value;
    } else if (!value.is_null()) {
        if (!node.is_object()) node = Json::object();
        Put(node[keys.front()], keys.subspan(1), value);
    } else if (node.contains(keys.front())) {
        Put(node[keys.front()], keys.subspan(1), value);
        if (keys.size() == 1) node.erase(keys.front());
    }
}

/// Where a node lies inside the row that holds it, as SQLite's JSON functions name it.
std::string BranchOf(std::span<const std::string> keys) {
    // No keys give `$`, the whole row; `b` and `c` give `$."b"."c"`.
    std::string branch = "$";
    for (const std::string& key : keys) branch += ".\"" + key + '"';
    return branch;
}

}  // namespace

std::string RequestedPath(const Json& request) {
    std::string path = base::TextMember(request, "path");
    // Takes off one slash at each end, so `/users3/x/` and `users3/x` name the same node.
    if (path.starts_with('/')) path.erase(0, 1);
    if (path.ends_with('/')) path.pop_back();
    return path;
}

std::optional<Keys> SplitPath(std::string_view path) {
    if (path.size() > MAX_PATH_LENGTH) return std::nullopt;
    Keys keys = base::Split(path, "/");
    if (keys.size() > MAX_PATH_DEPTH || !std::ranges::all_of(keys, base::IsPlainKey)) return std::nullopt;
    return keys;
}

Tree::Tree(Sql& sql) : sql(sql) {
    sql.Run("CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY, json TEXT NOT NULL)");
}

// Tries the path from the top, one query a level. With a row at `users3/u`, the path
// `users3/u/onlineData` gives 2. As no row lies beneath another, the first hit is the only one; 0
// means none.
size_t Tree::DepthOfRowHolding(std::span<const std::string> keys) {
    for (size_t depth = 1; depth <= keys.size(); ++depth) {
        if (sql.First("SELECT 1 FROM nodes WHERE path = ?", {base::Join(keys.first(depth), "/")}))
            return depth;
    }
    return 0;
}

Json Tree::Get(const std::string& path) {
    const Keys keys = KeysOf(path);
    if (const size_t depth = DepthOfRowHolding(keys)) {
        // SQLite finds a branch of a save many times faster than we would build the whole of it.
        const std::string branch = BranchOf(std::span(keys).subspan(depth));
        // `->` yields JSON text, so a string keeps its quotes and can be parsed again.
        const auto row = sql.First("SELECT json -> ? FROM nodes WHERE path = ?",
                                   {branch, base::Join(std::span(keys).first(depth), "/")});
        return row ? ParseRow(row->Text(0)) : Json();
    }
    // Stays null when there are no rows below either.
    Json assembled;
    for (const Sql::Row& row :
         sql.All("SELECT path, json FROM nodes WHERE path > ? AND path < ? ORDER BY path",
                 {FirstBelow(path), PastLastBelow(path)})) {
        // Cuts off the path and its slash: for `users3`, the row `users3/u` is put under `u`.
        Put(assembled, base::Split(row.Text(0).substr(path.size() + 1), "/"), ParseRow(row.Text(1)));
    }
    return assembled;
}

// Edits a node inside a larger row without building that row. It returns false, with nothing
// written, when no row above holds the node; Set handles that case. A null is stored as null here,
// whereas Set removes the key.
bool Tree::Replace(const std::string& path, const Json& value) {
    const Keys keys = KeysOf(path);
    const size_t depth = DepthOfRowHolding(std::span(keys).first(keys.size() - 1));
    if (depth == 0) return false;
    // Without `json(?)` the value would go in as a string.
    sql.Run("UPDATE nodes SET json = json_set(json, ?, json(?)) WHERE path = ?",
            {BranchOf(std::span(keys).subspan(depth)), base::JsonText(value),
             base::Join(std::span(keys).first(depth), "/")});
    changes.push_back(path);
    return true;
}

void Tree::Set(const std::string& path, const Json& value) {
    const Keys keys = KeysOf(path);
    // One transaction, so that nobody sees the row between its reading and its writing, or the old
    // rows gone and the new one not yet there.
    sql.Transaction([&] {
        if (const size_t depth = DepthOfRowHolding(std::span(keys).first(keys.size() - 1))) {
            const std::string above = base::Join(std::span(keys).first(depth), "/");
            Json whole = Get(above);
            Put(whole, std::span(keys).subspan(depth), value);
            // Leaves only the lambda, so the change is still noted below.
            return Store(above, whole);
        }
        // Rows below would otherwise lie beneath the new one and keep parts of the old value.
        sql.Run("DELETE FROM nodes WHERE path > ? AND path < ?", {FirstBelow(path), PastLastBelow(path)});
        Store(path, value);
    });
    // Comes after the transaction, so a write that throws is not noted.
    changes.push_back(path);
}

// Stores the text unparsed, so the caller must have made sure that it is JSON. Returns false, with
// nothing written, when a row above holds the node.
bool Tree::SetWhole(const std::string& path, std::string_view valueText) {
    const Keys keys = KeysOf(path);
    bool isSet = false;
    sql.Transaction([&] {
        if (DepthOfRowHolding(std::span(keys).first(keys.size() - 1))) return;
        sql.Run("DELETE FROM nodes WHERE path > ? AND path < ?", {FirstBelow(path), PastLastBelow(path)});
        sql.Run("INSERT INTO nodes VALUES (?, ?) ON CONFLICT DO UPDATE SET json = excluded.json",
                {path, std::string(valueText)});
        isSet = true;
    });
    if (isSet) changes.push_back(path);
    return isSet;
}

void Tree::Store(const std::string& path, const Json& value) {
    if (value.is_null()) {
        sql.Run("DELETE FROM nodes WHERE path = ?", {path});
    } else {
        // Unlike REPLACE, this leaves the index alone, and those pages of a save that have not changed.
        sql.Run("INSERT INTO nodes VALUES (?, ?) ON CONFLICT DO UPDATE SET json = excluded.json",
                {path, base::JsonText(value)});
    }
}

void Tree::NoteChanges(std::vector<std::string>& paths, std::unordered_map<std::string, std::string>& texts) {
    for (std::string& path : paths) {
        // Drops texts that the change may have outdated, above and below it. Plain prefixes also
        // match `a/bc` for `a/b`, which costs no more than a fresh read.
        std::erase_if(written, [&](const auto& entry) {
            return entry.first.starts_with(path) || path.starts_with(entry.first);
        });
        changes.push_back(std::move(path));
    }
    paths.clear();
    // After the erasing, or the new texts would be dropped by their own paths.
    for (auto& [path, text] : texts) written.insert_or_assign(path, std::move(text));
    texts.clear();
}

void Tree::ForgetWritten() {
    taken.clear();
}

// The pointer holds until the next ForgetWritten or TakeChanges. Null means that the value has to
// be read from the tree.
const std::string* Tree::Written(const std::string& path) const {
    const auto found = taken.find(path);
    return found == taken.end() ? nullptr : &found->second;
}

std::vector<std::string> Tree::TakeChanges() {
    // Moves the texts aside with their changes, so that whatever is noted from now on belongs to
    // the next batch.
    taken = std::exchange(written, {});
    return std::exchange(changes, {});
}

}  // namespace server
