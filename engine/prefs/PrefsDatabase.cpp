#include "engine/prefs/PrefsDatabase.h"

#include "runtime/Errors.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Engine {

namespace {

// The layout this code writes; a file with a higher number was written by a newer build and is left alone.
constexpr int kSchemaVersion = 1;
// How long a write waits for another process that holds the file (a second running game) before it fails
// and is tried again at the next flush.
constexpr int kBusyTimeoutMs = 250;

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

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

// The value of a row, or nothing when the row does not hold a value of its kind.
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
        result.status = OpenStatus::Unavailable;
        result.problem = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(openCode);
        return result;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    // One query that gives at most one row; the first column of that row as text.
    const auto single = [raw](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr);
        const Statement owner(statement);
        if (code != SQLITE_OK) {
            Fail(raw, code);
        }
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            return ColumnText(statement, 0);
        }
        if (code != SQLITE_DONE) {
            Fail(raw, code);
        }
        return std::string();
    };

    try {
        // Everything that only reads comes first, so that a file that turns out not to be ours is moved aside
        // exactly as it was found.
        const std::string check = single("PRAGMA quick_check");
        if (check != "ok") {
            throw Failure(SQLITE_CORRUPT, "integrity check failed: " + check);
        }
        const int version = std::stoi(single("PRAGMA user_version"));
        if (version > kSchemaVersion) {
            result.status = OpenStatus::Unavailable;
            result.problem = fmt::format("the file has layout {}, newer than this build's {}", version, kSchemaVersion);
            return result;
        }
        if (single("SELECT count(*) FROM sqlite_master WHERE name = 'prefs'") != "0") {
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

        single("PRAGMA journal_mode = WAL");
        single("PRAGMA synchronous = NORMAL");
        single("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
               "WITHOUT ROWID");
        if (version < kSchemaVersion) {
            single("PRAGMA user_version = 1");
        }

        sqlite3_stmt* rows = nullptr;
        int code = sqlite3_prepare_v2(raw, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr);
        const Statement owner(rows);
        if (code != SQLITE_OK) {
            Fail(raw, code);
        }
        while ((code = sqlite3_step(rows)) == SQLITE_ROW) {
            if (auto value = DecodeValue(rows)) {
                result.values.insert_or_assign(ColumnText(rows, 0), std::move(*value));
            } else {
                ++result.skippedRows;
            }
        }
        if (code != SQLITE_DONE) {
            Fail(raw, code);
        }
        result.database.reset(new PrefsDatabase(path, std::move(connection)));
        result.status = OpenStatus::Opened;
    } catch (const Failure& failure) {
        result.status = Classify(failure.Code());
        result.problem = failure.what();
        result.values.clear();
        result.skippedRows = 0;
        result.database.reset();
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
        if (sqlite3_get_autocommit(connection_.get()) == 0) {
            sqlite3_step(rollback_.get());
            sqlite3_reset(rollback_.get());
        }
        throw Runtime::IoError(fmt::format("Could not save the stored settings to '{}': {}.", path_, failure.what()));
    }
}

} // namespace Engine
