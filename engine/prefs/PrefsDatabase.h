#pragma once
// The SQLite file behind a PrefsStore: one table of (key, kind, value) rows, written in WAL mode so that a
// committed transaction survives the process being killed.
//
// Storage: ints as INTEGER, strings as TEXT (embedded NUL bytes kept), floats as the INTEGER of their IEEE-754
// bit pattern, so every float, NaN (with its payload), the infinities and -0 included, reads back exactly.
// Keys are bound as parameters of prepared statements, never spliced into SQL. The commit uses
// synchronous=NORMAL: with WAL that keeps every committed transaction across a crash of the process and never
// corrupts the file; only a power loss or kernel crash can roll back the last commits.
//
// The write-ahead log stays small: it is checkpointed after every commit, cut back to 256 KiB when it is reused, and
// emptied when a commit fails for space, so a nearly full disk never fills up with it and saving goes on as soon as a
// commit fits. On a full disk the file cannot even be opened for writing (the log and its index cannot be made); Open
// then reads the file as it stands without writing and says OutOfSpace.
//
// Recognising the file: a store this code creates carries kApplicationId in SQLite's application-id header
// field and the layout number in user_version. A file found at the settings path is opened as ours when it
// carries that id, and also without an id (0) when it is an empty database or holds exactly the one table
// this code creates with a layout number up to this build's: stores written before the id existed look so,
// and they are stamped with the id on opening. Any other database (another id, or no id and other tables)
// belongs to another program: it is reported as Foreign before anything is written to it, so that it can be
// moved aside untouched.
//
// Thread: whichever thread owns the PrefsStore (the main thread).

#include "engine/prefs/PrefsValue.h"
#include "runtime/Errors.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class PrefsDatabase {
public:
    // The application id of a settings store: the ASCII letters "BRPF".
    static constexpr std::int32_t kApplicationId = 0x42525046;

    // Changes by key; no value means the key was deleted.
    using Changes = std::map<std::string, std::optional<PrefsValue>, std::less<>>;

    enum class OpenStatus {
        Opened,      // the file was opened (or created) and read
        Corrupt,     // the file is not a readable settings database: it should be moved aside
        Foreign,     // the file is another program's database: it should be moved aside
        Unavailable, // the file could not be opened at all (permissions, missing folder, locked, newer format)
        OutOfSpace,  // the disk is full: the file's settings were read as it stands (values), nothing can be
                     // written; opening again once there is space gives the writable store
    };

    // A commit that failed because the disk is full; the log was emptied, so a later commit that fits succeeds.
    class OutOfSpaceError : public Runtime::IoError {
    public:
        using IoError::IoError;
    };

    struct OpenResult {
        OpenStatus status = OpenStatus::Unavailable;
        std::unique_ptr<PrefsDatabase> database; // set when Opened
        PrefsValues values;                      // the stored settings when Opened or OutOfSpace
        std::string problem;                     // what went wrong otherwise
        int skippedRows = 0;                     // rows of unknown kind or a value not of their kind
    };

    // Opens or creates the database file and reads every setting.
    static OpenResult Open(const std::string& path);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Writes the changes in one transaction, after deleting every row first when `clearFirst`. Throws
    // Runtime::IoError (with SQLite's reason) when the transaction fails; the file then keeps its former content.
    void Commit(bool clearFirst, const Changes& changes);

    const std::string& FilePath() const noexcept { return path_; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const noexcept;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    struct ConnectionDeleter {
        void operator()(sqlite3* connection) const noexcept;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

    PrefsDatabase(std::string path, Connection connection);
    Statement Prepare(const char* sql) const;
    void Run(const Statement& statement) const;

    std::string path_;
    Connection connection_;
    Statement begin_, commit_, rollback_, clear_, upsert_, remove_;
};

} // namespace Engine
