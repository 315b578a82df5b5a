// The SQLite file under everything the server keeps.
// Statements are literals and values are bound, so no outside text can become SQL.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class Sql {
public:
    /// Text that is known at compile time.
    struct Statement {
        consteval Statement(const char* text) : text(text) {}
        const char* text;
    };

    using Value = std::variant<int64_t, std::string>;
    using Values = std::initializer_list<Value>;

    struct Row {
        /// NULL reads as empty text and as 0.
        const std::string& Text(size_t column) const { return columns.at(column); }
        int64_t Number(size_t column) const;

        std::vector<std::string> columns;
    };

    /// Creates the file, for its owner only. This and every statement throw std::runtime_error on failure.
    explicit Sql(const std::filesystem::path& file);
    ~Sql();
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;

    /// Returns the number of rows changed.
    int Run(Statement statement, Values values = {});
    std::vector<Row> All(Statement statement, Values values = {});
    std::optional<Row> First(Statement statement, Values values = {});

    /// All of `work` is written, or none of it when it throws. An inner call joins the outer one.
    void Transaction(const std::function<void()>& work);
    /// Grows with every row that this connection changes.
    int64_t Changes() const;
    std::filesystem::path File() const;
    /// Waits until the log is on disk, whoever wrote it. False when the disk fails.
    bool SyncLog();
    /// Copies as much of the log into the file as it can without waiting for anyone.
    void Checkpoint();

    /// How many statements have failed so far.
    int Failures() const { return failures; }

private:
    sqlite3_stmt* Prepare(Statement statement);
    [[noreturn]] void Fail();

    sqlite3* connection = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> prepared;
    int failures = 0;
};

}  // namespace server
