/*
 * Runs SQL over one SQLite connection and returns every column as text. Run and First go through
 * All, which takes a cached statement from Prepare, binds the values, steps to the end and resets
 * it. A failed prepare, bind or step ends in Fail, which turns SQLite's error into an exception.
 * Transaction groups such calls, while SyncLog and Checkpoint work on the write-ahead log and do
 * not throw.
 */
#include "server/database/sql.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "base/files.h"

namespace server {
namespace {

/// How long to wait for the operator's tool, or the write queue, to finish a write.
constexpr auto LONGEST_WAIT = std::chrono::milliseconds(5000);
/// SQLite's own waits start at a millisecond, far longer than a group of saves holds the file.
constexpr auto BETWEEN_TRIES = std::chrono::microseconds(100);

// SQLite calls this while another connection holds a lock: 1 means try again, 0 gives up with a
// busy error. 50000 tries of 100 microseconds make the 5 seconds, or somewhat more, as a sleep may
// overrun.
int WaitForTheWriter(void*, int tries) {
    if (tries * BETWEEN_TRIES >= LONGEST_WAIT) return 0;
    std::this_thread::sleep_for(BETWEEN_TRIES);
    return 1;
}

int Bind(sqlite3_stmt* statement, int index, const Sql::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    const std::string& text = std::get<std::string>(value);
    // SQLITE_STATIC makes no copy, so the text must outlive the stepping. The caller's list of
    // values does. A reset does not unbind, so each call has to pass a value for every parameter.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Sql::Row ReadRow(sqlite3_stmt* statement) {
    Sql::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is fetched before its length, because the conversion to text can change the
        // number of bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.columns.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

int64_t Sql::Row::Number(size_t column) const {
    // Text that does not start with a number gives 0, and a number too large is clamped to the
    // limits of the type.
    return std::strtoll(Text(column).c_str(), nullptr, 10);
}

Sql::Sql(const std::filesystem::path& file) {
    // SQLite would make the file readable by everyone; its journal copies whatever mode the file has.
    if (const int made = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY, S_IRUSR | S_IWUSR); made >= 0) {
        close(made);
    }
    const char* const setUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL";
    // Opened without SQLITE_OPEN_CREATE, since the file was made above. The busy handler goes in
    // before the set-up, which may itself have to wait for a lock.
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_busy_handler(connection, WaitForTheWriter, nullptr) != SQLITE_OK ||
        sqlite3_exec(connection, setUp, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message and the error codes belong to the connection and must be read before it is
        // closed.
        const std::string why = sqlite3_errmsg(connection);
        // A full disk shows as a failed write, or as one of input or output, by what the opening needed.
        const bool isFull = sqlite3_errcode(connection) == SQLITE_FULL ||
                            base::IsForWantOfRoom(sqlite3_system_errno(connection));
        sqlite3_close(connection);
        if (isFull) {
            throw std::runtime_error(fmt::format(
                "The disk is full, so {} cannot be opened. Free some space on it and start again.",
                file.string()));
        }
        throw std::runtime_error("cannot open " + file.string() + ": " + why);
    }
}

Sql::~Sql() {
    // sqlite3_close refuses to close a connection that still has statements.
    for (const auto& [text, statement] : prepared) sqlite3_finalize(statement);
    sqlite3_close(connection);
}

int Sql::Run(Statement statement, Values values) {
    All(statement, values);
    // Meaningful after INSERT, UPDATE or DELETE; other statements leave the count of an earlier
    // one.
    return sqlite3_changes(connection);
}

std::vector<Sql::Row> Sql::All(Statement statement, Values values) {
    // The reset happens on every way out, also when Fail throws. It ends the read and frees the
    // statement for its next use.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> query(Prepare(statement), sqlite3_reset);
    int index = 0;
    for (const Value& value : values) {
        if (Bind(query.get(), ++index, value) != SQLITE_OK) Fail();
    }
    std::vector<Row> rows;
    int step;
    while ((step = sqlite3_step(query.get())) == SQLITE_ROW) rows.push_back(ReadRow(query.get()));
    if (step != SQLITE_DONE) Fail();
    return rows;
}

std::optional<Sql::Row> Sql::First(Statement statement, Values values) {
    std::vector<Row> rows = All(statement, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Sql::Transaction(const std::function<void()>& work) {
    // Autocommit is off inside a transaction, so an inner call just does its work and leaves the
    // commit to the outer one.
    if (!sqlite3_get_autocommit(connection)) return work();
    // IMMEDIATE takes the write lock now, where the busy handler can wait for it. A transaction
    // that began by reading could be refused the lock halfway.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // SQLite rolls back by itself after some errors, such as a full disk. Another ROLLBACK
        // would then fail and hide the first error.
        if (!sqlite3_get_autocommit(connection)) Run("ROLLBACK");
        throw;
    }
}

int64_t Sql::Changes() const {
    return sqlite3_total_changes64(connection);
}

std::filesystem::path Sql::File() const {
    return sqlite3_db_filename(connection, "main");
}

bool Sql::SyncLog() {
    sqlite3_file* log = nullptr;
    // A log that is not open has no methods, which counts as failure.
    return sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK &&
           log->pMethods && log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) == SQLITE_OK;
}

void Sql::Checkpoint() {
    sqlite3_wal_checkpoint(connection, "main");
}

sqlite3_stmt* Sql::Prepare(Statement statement) {
    // Keyed by the address of the literal, which stays valid for the whole run. A failed prepare
    // leaves the slot null, so the next call tries again.
    sqlite3_stmt*& slot = prepared[statement.text];
    if (!slot && sqlite3_prepare_v2(connection, statement.text, -1, &slot, nullptr) != SQLITE_OK) Fail();
    return slot;
}

void Sql::Fail() {
    ++failures;
    const std::string what = std::string("database: ") + sqlite3_errmsg(connection);
    // Both system_errors are runtime_errors as well, so a handler for the latter catches all
    // three.
    switch (sqlite3_errcode(connection)) {
        case SQLITE_FULL: throw std::system_error(make_error_code(std::errc::no_space_on_device), what);
        case SQLITE_IOERR: throw std::system_error(make_error_code(std::errc::io_error), what);
        default: throw std::runtime_error(what);
    }
}

}  // namespace server
