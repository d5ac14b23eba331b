#include "engine/prefs/PrefsDatabase.h"

#include "runtime/Errors.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Engine {

namespace {

// The layout this code writes; a file of ours with a higher number was written by a newer build and is left
// alone.
constexpr int kSchemaVersion = 1;
// The table as this code creates it, and as SQLite keeps its text in the schema (without "IF NOT EXISTS").
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr std::string_view kStoredTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
// How many problems the integrity check looks for before it stops.
constexpr int kIntegrityProblemLimit = 100;
// How many problems of a damaged file, or tables of a foreign one, a report quotes.
constexpr std::size_t kQuoted = 3;
// How long a write waits for another process that holds the file (a second running game) before it fails
// and is tried again at the next flush.
constexpr int kBusyTimeoutMs = 250;
// The write-ahead log is kept small so that a nearly full disk still takes a commit: it is checkpointed after
// every commit (and SQLite's own checkpoint runs past kWalCheckpointPages pages should one fail), cut back to
// kWalSizeLimitBytes when it is reused, and emptied whenever a commit fails for space.
constexpr int kWalCheckpointPages = 64;
constexpr int kWalSizeLimitBytes = 256 * 1024;

enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// A failed SQLite call inside this file: the result code and the text that explains it.
class Failure : public std::runtime_error {
public:
    Failure(int code, const std::string& text) : std::runtime_error(text), code_(code) {}
    int Code() const noexcept { return code_; }

private:
    int code_;
};

[[noreturn]] void Fail(sqlite3* connection, int code) {
    const char* detail = connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
    throw Failure(code, detail != nullptr ? detail : sqlite3_errstr(code));
}

PrefsDatabase::OpenStatus Classify(int code) {
    switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR: // an unexpected table layout, for example
        return PrefsDatabase::OpenStatus::Corrupt;
    default:
        return PrefsDatabase::OpenStatus::Unavailable;
    }
}

// Whether the failure of the last call on `connection` came from a full disk.
bool OutOfSpace(sqlite3* connection, int code) {
    return (code & 0xFF) == SQLITE_FULL ||
           ((code & 0xFF) == SQLITE_IOERR && connection != nullptr && sqlite3_system_errno(connection) == ENOSPC);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

// Runs a query and gives the first column of every row as text. With `keepRowsOnError`, a step that fails
// after some rows ends the rows instead of throwing.
std::vector<std::string> Rows(sqlite3* connection, const char* sql, bool keepRowsOnError = false) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, &sqlite3_finalize);
    if (code != SQLITE_OK) {
        Fail(connection, code);
    }
    std::vector<std::string> rows;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.push_back(ColumnText(statement, 0));
    }
    if (code != SQLITE_DONE && !(keepRowsOnError && !rows.empty())) {
        Fail(connection, code);
    }
    return rows;
}

// Runs a query that gives at most one row; the first column of that row as text ("" without a row).
std::string Single(sqlite3* connection, const char* sql) {
    std::vector<std::string> rows = Rows(connection, sql);
    return rows.empty() ? std::string() : std::move(rows.front());
}

// Checks the file's structure. A damaged file gives a report of up to kIntegrityProblemLimit lines (and the
// check may itself fail part-way on a damaged page), which is summed up as the number of problems and the
// first few of them.
void CheckIntegrity(sqlite3* connection) {
    const std::vector<std::string> rows =
        Rows(connection, fmt::format("PRAGMA quick_check({})", kIntegrityProblemLimit).c_str(), true);
    if (rows.size() == 1 && rows.front() == "ok") {
        return;
    }
    std::vector<std::string_view> problems;
    for (const std::string& row : rows) {
        // A row may hold several problems, one a line, under a line that names the database.
        std::string_view rest = row;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            if (!line.empty() && line.substr(0, 4) != "*** ") {
                problems.push_back(line);
            }
        }
    }
    if (problems.empty()) {
        throw Failure(SQLITE_CORRUPT, "the integrity check failed");
    }
    const std::size_t quoted = std::min(problems.size(), kQuoted);
    const std::string count = problems.size() >= static_cast<std::size_t>(kIntegrityProblemLimit)
                                  ? fmt::format("{} or more problems", kIntegrityProblemLimit)
                                  : fmt::format("{} problem{}", problems.size(), problems.size() == 1 ? "" : "s");
    throw Failure(SQLITE_CORRUPT,
                  fmt::format("the integrity check found {}, {}: {}", count,
                              quoted == problems.size() ? "namely" : fmt::format("the first {}", quoted),
                              fmt::join(problems.begin(), problems.begin() + quoted, "; ")));
}

// Why a file found at the settings path belongs to another program, judged by its header and schema before
// anything is written to it; nothing when it is ours (see the header for the rules).
std::optional<std::string> ForeignReason(sqlite3* connection, std::int32_t applicationId, int version) {
    if (applicationId == PrefsDatabase::kApplicationId) {
        return std::nullopt;
    }
    if (applicationId != 0) {
        return fmt::format("it is another program's database, with the application id {:#010x}",
                           static_cast<std::uint32_t>(applicationId));
    }
    // Without an id the file may still be ours: builds before the id wrote exactly the one table, and an
    // empty database (a file just made, or emptied) holds nothing to lose.
    const std::vector<std::string> schema = Rows(connection, "SELECT type || ' ' || name FROM sqlite_master");
    if (schema.empty() && version == 0) {
        return std::nullopt;
    }
    if (schema == std::vector<std::string>{"table prefs"} && version <= kSchemaVersion &&
        Single(connection, "SELECT sql FROM sqlite_master") == kStoredTable) {
        return std::nullopt;
    }
    const std::size_t quoted = std::min(schema.size(), kQuoted);
    return fmt::format("it has no application id of this game, and its contents ({}{}, layout number {}) are not "
                       "those of a store written before the id",
                       schema.empty() ? "no tables"
                                      : fmt::format("{}", fmt::join(schema.begin(), schema.begin() + quoted, ", ")),
                       quoted < schema.size() ? ", ..." : "", version);
}

// The value of a row, or nothing when the row does not hold a value of its kind.
std::optional<PrefsValue> DecodeValue(sqlite3_stmt* statement);

// Reads every row of the table into `result` (values and skipped rows).
void ReadRows(sqlite3* connection, PrefsDatabase::OpenResult& result) {
    sqlite3_stmt* rows = nullptr;
    int code = sqlite3_prepare_v2(connection, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(rows, &sqlite3_finalize);
    if (code != SQLITE_OK) {
        Fail(connection, code);
    }
    while ((code = sqlite3_step(rows)) == SQLITE_ROW) {
        if (auto value = DecodeValue(rows)) {
            result.values.insert_or_assign(ColumnText(rows, 0), std::move(*value));
        } else {
            ++result.skippedRows;
        }
    }
    if (code != SQLITE_DONE) {
        Fail(connection, code);
    }
}

// The settings of the file as it stands, read without writing anything: no write-ahead log or index beside it is
// made or changed (SQLite's immutable mode), so it works on a full disk. Commits still in a log that a killed
// run left beside the file are not seen. Empty for a file that is not a readable store of ours.
void ReadStanding(const std::string& path, PrefsDatabase::OpenResult& result) {
    std::string uri = "file:";
    for (const char c : path) {
        // The URI's own characters are escaped; everything else stands for itself.
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> owner(raw, &sqlite3_close_v2);
    if (code != SQLITE_OK) {
        return;
    }
    try {
        CheckIntegrity(raw);
        const auto applicationId = static_cast<std::int32_t>(std::stol(Single(raw, "PRAGMA application_id")));
        const int version = std::stoi(Single(raw, "PRAGMA user_version"));
        if (ForeignReason(raw, applicationId, version) || version > kSchemaVersion ||
            Single(raw, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'") == "0") {
            return;
        }
        ReadRows(raw, result);
    } catch (const Failure&) {
        result.values.clear();
        result.skippedRows = 0;
    }
}
std::optional<PrefsValue> DecodeValue(sqlite3_stmt* statement) {
    const sqlite3_int64 kind = sqlite3_column_int64(statement, 1);
    const int type = sqlite3_column_type(statement, 2);
    if (kind == kString && type == SQLITE_TEXT) {
        return PrefsValue(ColumnText(statement, 2));
    }
    if (type != SQLITE_INTEGER) {
        return std::nullopt;
    }
    const sqlite3_int64 number = sqlite3_column_int64(statement, 2);
    if (kind == kInt && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
        return PrefsValue(static_cast<int>(number));
    }
    if (kind == kFloat && number >= 0 && number <= std::numeric_limits<std::uint32_t>::max()) {
        return PrefsValue(std::bit_cast<float>(static_cast<std::uint32_t>(number)));
    }
    return std::nullopt;
}

} // namespace

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

void PrefsDatabase::ConnectionDeleter::operator()(sqlite3* connection) const noexcept {
    sqlite3_close_v2(connection);
}

PrefsDatabase::Statement PrefsDatabase::Prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) {
        Fail(connection_.get(), code);
    }
    return statement;
}

// Runs a statement that gives no rows, then makes it ready for the next run.
void PrefsDatabase::Run(const Statement& statement) const {
    const int code = sqlite3_step(statement.get());
    if (code != SQLITE_DONE && code != SQLITE_ROW) {
        const std::string text = sqlite3_errmsg(connection_.get());
        sqlite3_reset(statement.get());
        sqlite3_clear_bindings(statement.get());
        throw Failure(code, text);
    }
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
}

PrefsDatabase::PrefsDatabase(std::string path, Connection connection)
    : path_(std::move(path)), connection_(std::move(connection)) {
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    clear_ = Prepare("DELETE FROM prefs");
    upsert_ = Prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    remove_ = Prepare("DELETE FROM prefs WHERE key = ?1");
}

PrefsDatabase::~PrefsDatabase() {
    // Statements go before the connection (members are destroyed in reverse order); close_v2 would wait for
    // them anyway.
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    clear_.reset();
    upsert_.reset();
    remove_.reset();
}

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::string& path) {
    OpenResult result;
    sqlite3* raw = nullptr;
    const int openCode = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(raw);
    if (openCode != SQLITE_OK) {
        const bool full = OutOfSpace(raw, openCode);
        result.status = full ? OpenStatus::OutOfSpace : OpenStatus::Unavailable;
        result.problem = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(openCode);
        if (full) {
            connection.reset();
            ReadStanding(path, result);
        }
        return result;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    try {
        // Everything that only reads comes first, so that a file that turns out not to be ours is moved aside
        // exactly as it was found.
        CheckIntegrity(raw);
        const auto applicationId = static_cast<std::int32_t>(std::stol(Single(raw, "PRAGMA application_id")));
        const int version = std::stoi(Single(raw, "PRAGMA user_version"));
        if (std::optional<std::string> foreign = ForeignReason(raw, applicationId, version)) {
            result.status = OpenStatus::Foreign;
            result.problem = std::move(*foreign);
            return result;
        }
        if (version > kSchemaVersion) {
            result.status = OpenStatus::Unavailable;
            result.problem = fmt::format("the file has layout {}, newer than this build's {}", version, kSchemaVersion);
            return result;
        }
        const bool hasTable = Single(raw, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'") != "0";
        if (hasTable) {
            // A table of that name must have our columns; preparing the query checks them.
            sqlite3_stmt* probe = nullptr;
            const int code = sqlite3_prepare_v2(raw, "SELECT key, kind, value FROM prefs", -1, &probe, nullptr);
            const Statement owner(probe);
            if (code != SQLITE_OK) {
                Fail(raw, code);
            }
        }
        if (sqlite3_db_readonly(raw, "main") == 1) {
            result.status = OpenStatus::Unavailable;
            result.problem = "the file is read-only";
            return result;
        }

        Single(raw, "PRAGMA journal_mode = WAL");
        Single(raw, "PRAGMA synchronous = NORMAL");
        Single(raw, fmt::format("PRAGMA wal_autocheckpoint = {}", kWalCheckpointPages).c_str());
        Single(raw, fmt::format("PRAGMA journal_size_limit = {}", kWalSizeLimitBytes).c_str());
        // The table and the marks that make the file recognisably ours are written in one transaction, and
        // only when one is missing, so that opening a store a second running game holds never waits for it.
        if (!hasTable || applicationId != kApplicationId || version < kSchemaVersion) {
            Single(raw, "BEGIN IMMEDIATE");
            Single(raw, kCreateTable);
            Single(raw, fmt::format("PRAGMA application_id = {}", kApplicationId).c_str());
            Single(raw, fmt::format("PRAGMA user_version = {}", kSchemaVersion).c_str());
            Single(raw, "COMMIT");
        }

        ReadRows(raw, result);
        result.database.reset(new PrefsDatabase(path, std::move(connection)));
        result.status = OpenStatus::Opened;
    } catch (const Failure& failure) {
        const bool full = OutOfSpace(raw, failure.Code());
        result.status = full ? OpenStatus::OutOfSpace : Classify(failure.Code());
        result.problem = failure.what();
        result.values.clear();
        result.skippedRows = 0;
        result.database.reset();
        if (full) {
            // What the file holds can still be read and shown; saving waits for space.
            connection.reset();
            ReadStanding(path, result);
        }
    }
    return result;
}

void PrefsDatabase::Commit(bool clearFirst, const Changes& changes) {
    const auto bindText = [this](const Statement& statement, int index, const std::string& text) {
        const int code =
            sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (code != SQLITE_OK) {
            Fail(connection_.get(), code);
        }
    };
    try {
        Run(begin_);
        if (clearFirst) {
            Run(clear_);
        }
        for (const auto& [key, value] : changes) {
            if (!value) {
                bindText(remove_, 1, key);
                Run(remove_);
                continue;
            }
            bindText(upsert_, 1, key);
            sqlite3_stmt* upsert = upsert_.get();
            if (const int* number = std::get_if<int>(&*value)) {
                sqlite3_bind_int(upsert, 2, kInt);
                sqlite3_bind_int64(upsert, 3, *number);
            } else if (const float* real = std::get_if<float>(&*value)) {
                sqlite3_bind_int(upsert, 2, kFloat);
                sqlite3_bind_int64(upsert, 3, std::bit_cast<std::uint32_t>(*real));
            } else {
                sqlite3_bind_int(upsert, 2, kString);
                bindText(upsert_, 3, std::get<std::string>(*value));
            }
            Run(upsert_);
        }
        Run(commit_);
    } catch (const Failure& failure) {
        const bool full = OutOfSpace(connection_.get(), failure.Code());
        if (sqlite3_get_autocommit(connection_.get()) == 0) {
            sqlite3_step(rollback_.get());
            sqlite3_reset(rollback_.get());
        }
        if (full) {
            // The log may hold the space the next commit needs: every committed page in it goes to the file and
            // the log is emptied, so a later commit that fits the disk succeeds.
            sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            throw OutOfSpaceError(
                fmt::format("Could not save the stored settings to '{}': {}.", path_, failure.what()));
        }
        throw Runtime::IoError(fmt::format("Could not save the stored settings to '{}': {}.", path_, failure.what()));
    }
    // Every commit goes on into the file at once, so the log never holds pages the file lacks: it is reused from
    // its start by the next commit (and cut back to its size limit), and a failure for space can always empty it.
    sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

} // namespace Engine
