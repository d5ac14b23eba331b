#pragma once
// FileSystemDataSource<T>: a data source that keeps its model in one file of a storage scope. With the backup mode
// KeepPreviousCopy (the default sources' mode) every save goes through a temporary file and keeps the save before
// it as a backup copy: for an actual file "Profile.dat" the copies are "Profile_tmp.dat" and "Profile_bak.dat" in
// the same directory. With backups Disabled every kind names the actual file.
//
// Paths: `Path` is absolute (rooted: the scope is then Undefined and the path used as it is) or relative to the
// storage's root of `Scope`; a relative path with scope Undefined is used unchanged (relative to the working
// directory). The arguments are checked in this order: path none, empty or white space (ArgumentNullError "path"),
// storage none ("storage"), serializer none ("serializer"); then a relative scoped path may not climb out of its
// scope with "..", and no file name may end in "_tmp" or "_bak" before its extension, the names of another file's
// copies (ArgumentError "path").
//
// The save protocol (KeepPreviousCopy) never leaves less than the newest complete save or the one before it:
//   1. The model is serialized in memory; a serializer failure writes nothing.
//   2. The temporary file is written whole (written, synced and renamed into place, so it is complete whenever
//      it exists). A failure gives false; the actual and backup files are untouched.
//   3. When the actual file exists: normally the backup is deleted and the actual file moved to the backup path;
//      but when the last load found the actual file unreadable (the model came from another copy), the unreadable
//      file is deleted instead, so the good backup is kept rather than replaced by the damaged file.
//   4. The temporary file is moved to the actual path (the directory is synced after each move).
// Errors of steps 3 and 4 reach the caller. Loading reads the actual file; when it is missing or unreadable, a
// temporary file (which, being complete, is a save interrupted between its moves and newer than the backup), then
// the backup. When the files are there but none can be read, HasLoadError is set and the files are left alone.
//
// Delete removes the backup, then the temporary file, then the actual file, so that an interrupted delete leaves
// the newest data (as if it had not begun) rather than bring an older save back; then it drops the held model.
//
// Thread safety: none; the main thread only.

#include "engine/core/Debug.h"
#include "engine/files/Path.h"
#include "host/serialization/ISerializer.h"
#include "host/storage/DataSource.h"
#include "host/storage/DataSourceBackupMode.h"
#include "host/storage/DataSourceFileKind.h"
#include "host/storage/FileDataIo.h"
#include "host/storage/IFileSystemStorage.h"
#include "host/storage/StorageScope.h"
#include "runtime/Errors.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Modules::Zellum::Storage {

template <class T> class FileSystemDataSource : public DataSource<T> {
public:
    BRINDLE_OBJECT(FileSystemDataSource)

    FileSystemDataSource(const std::string& identifier, std::string path, std::shared_ptr<IFileSystemStorage> storage,
                         std::shared_ptr<ISerializer> serializer, StorageScope scope,
                         DataSourceBackupMode backupMode = DataSourceBackupMode::KeepPreviousCopy)
        : DataSource<T>(identifier), path_(std::move(path)), backupMode_(backupMode) {
        if (DataSourceUtilities::IsNullOrWhiteSpace(path_)) {
            throw Runtime::ArgumentNullError("path");
        }
        if (storage == nullptr) {
            throw Runtime::ArgumentNullError("storage");
        }
        if (serializer == nullptr) {
            throw Runtime::ArgumentNullError("serializer");
        }
        const bool rooted = path_.front() == '/';
        scope_ = rooted ? StorageScope::Undefined : scope;
        DataSourceUtilities::CheckPath(path_, scope_ != StorageScope::Undefined);
        storage_ = std::move(storage);
        serializer_ = std::move(serializer);
        if (scope_ == StorageScope::Undefined) {
            absolutePath_ = path_;
        }
    }
    FileSystemDataSource(std::string path, std::shared_ptr<IFileSystemStorage> storage,
                         std::shared_ptr<ISerializer> serializer, StorageScope scope,
                         DataSourceBackupMode backupMode = DataSourceBackupMode::KeepPreviousCopy)
        : FileSystemDataSource(std::string(), std::move(path), std::move(storage), std::move(serializer), scope,
                               backupMode) {}

    const std::string& Path() const noexcept { return path_; }
    StorageScope Scope() const noexcept { return scope_; }
    DataSourceBackupMode BackupMode() const noexcept { return backupMode_; }
    const std::shared_ptr<ISerializer>& Serializer() const noexcept { return serializer_; }
    const std::shared_ptr<IFileSystemStorage>& Storage() const noexcept { return storage_; }

    bool IsExists() override {
        CheckBackupMode();
        if (backupMode_ == DataSourceBackupMode::Disabled) {
            return Exists(DataSourceFileKind::Actual);
        }
        return Exists(DataSourceFileKind::Actual) || Exists(DataSourceFileKind::Temp) ||
               Exists(DataSourceFileKind::Backup);
    }

    bool Exists(DataSourceFileKind kind) { return storage_->FileExists(GetAbsolutePath(kind)); }

    // The model in the file of that kind (OnAfterLoad run), neither kept nor linked; none when unreadable.
    std::shared_ptr<T> Peek(DataSourceFileKind kind) {
        auto model = DataSourceUtilities::ConvertToDataModel<T>(ReadFile(GetAbsolutePath(kind)).data);
        if (model != nullptr) {
            DataModelAccess::OnAfterLoad(*model);
        }
        return model;
    }

    void Delete() override {
        CheckBackupMode();
        if (backupMode_ == DataSourceBackupMode::KeepPreviousCopy) {
            storage_->DeleteFile(GetAbsolutePath(DataSourceFileKind::Backup));
            storage_->DeleteFile(GetAbsolutePath(DataSourceFileKind::Temp));
        }
        storage_->DeleteFile(GetAbsolutePath(DataSourceFileKind::Actual));
        actualUnreadable_ = false;
        this->ForgetModel();
    }

    void Delete(DataSourceFileKind kind) { storage_->DeleteFile(GetAbsolutePath(kind)); }

    // The file of that kind; NotSupportedError "File kind '{0}' is not supported." outside the enumeration.
    std::string GetAbsolutePath(DataSourceFileKind kind) {
        if (!absolutePath_) {
            absolutePath_ = Engine::Path::Combine(storage_->GetRootPath(scope_), path_);
        }
        if (kind != DataSourceFileKind::Actual && kind != DataSourceFileKind::Temp &&
            kind != DataSourceFileKind::Backup) {
            throw Runtime::NotSupportedError("File kind '" + Runtime::EnumName(kind) + "' is not supported.");
        }
        if (backupMode_ == DataSourceBackupMode::Disabled || kind == DataSourceFileKind::Actual) {
            return *absolutePath_;
        }
        const std::string& actual = *absolutePath_;
        const std::string stem = Engine::Path::Combine(Engine::Path::GetDirectoryName(actual),
                                                       Engine::Path::GetFileNameWithoutExtension(actual));
        return stem + (kind == DataSourceFileKind::Temp ? "_tmp" : "_bak") + Engine::Path::GetExtension(actual);
    }

protected:
    std::shared_ptr<Runtime::Object> LoadDataModel() override {
        CheckBackupMode();
        actualUnreadable_ = false;
        bool unreadable = false;
        const DataSourceFileKind order[] = {DataSourceFileKind::Actual, DataSourceFileKind::Temp,
                                            DataSourceFileKind::Backup};
        for (const DataSourceFileKind kind : order) {
            if (backupMode_ == DataSourceBackupMode::Disabled && kind != DataSourceFileKind::Actual) {
                break;
            }
            FileDataIo::ReadOutcome outcome = ReadFile(GetAbsolutePath(kind));
            const bool read = outcome.status == FileDataIo::ReadStatus::Read && outcome.data != nullptr;
            if (kind == DataSourceFileKind::Actual) {
                actualUnreadable_ = !read && outcome.status != FileDataIo::ReadStatus::Missing;
            }
            if (read) {
                return std::move(outcome.data);
            }
            unreadable = unreadable || outcome.status != FileDataIo::ReadStatus::Missing;
        }
        if (unreadable) {
            Engine::Debug::LogError("Data source '" + this->Identifier() +
                                    "' holds a new model: its files could not be read and are kept as they are.");
            this->MarkLoadError();
        }
        return nullptr;
    }

    bool SaveDataModel(const T& model) override {
        CheckBackupMode();
        const std::string actual = GetAbsolutePath(DataSourceFileKind::Actual);
        const auto bytes = FileDataIo::Serialize(*serializer_, model, actual);
        if (!bytes) {
            return false;
        }
        if (backupMode_ == DataSourceBackupMode::Disabled) {
            return FileDataIo::Write(*storage_, actual, *bytes);
        }
        const std::string temp = GetAbsolutePath(DataSourceFileKind::Temp);
        if (!FileDataIo::Write(*storage_, temp, *bytes)) {
            return false;
        }
        if (storage_->FileExists(actual)) {
            if (actualUnreadable_) {
                Engine::Debug::LogWarning("Data source '" + this->Identifier() + "' replaces its unreadable file '" +
                                          actual + "' and keeps its backup.");
                storage_->DeleteFile(actual);
            } else {
                const std::string backup = GetAbsolutePath(DataSourceFileKind::Backup);
                storage_->DeleteFile(backup);
                storage_->MoveFile(actual, backup);
            }
        }
        storage_->MoveFile(temp, actual);
        actualUnreadable_ = false;
        return true;
    }

private:
    FileDataIo::ReadOutcome ReadFile(const std::string& path) {
        return FileDataIo::Read(*storage_, *serializer_, path, Runtime::TypeOf<T>());
    }

    void CheckBackupMode() const {
        if (backupMode_ != DataSourceBackupMode::Disabled && backupMode_ != DataSourceBackupMode::KeepPreviousCopy) {
            throw Runtime::NotSupportedError("Backup mode '" + Runtime::EnumName(backupMode_) + "' is not supported.");
        }
    }

    std::string path_;
    StorageScope scope_ = StorageScope::Undefined;
    DataSourceBackupMode backupMode_;
    std::shared_ptr<IFileSystemStorage> storage_;
    std::shared_ptr<ISerializer> serializer_;
    std::optional<std::string> absolutePath_;
    // The last load found the actual file unreadable (and took the model from another copy, or made a new one):
    // the next save deletes that file instead of moving it over the backup.
    bool actualUnreadable_ = false;
};
BRINDLE_GENERIC_TYPE(FileSystemDataSource, "Modules.Zellum.Storage", "FileSystemDataSource`1", Parameters("T"));

} // namespace Modules::Zellum::Storage
