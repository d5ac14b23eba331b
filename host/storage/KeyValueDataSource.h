#pragma once
// KeyValueDataSource<T>: a data source that keeps its model as one text value under a key of a key-value store.
// The string form of the serializer gives the text; a serializer with only the stream form stores the Base64 text
// of its bytes.
//
// The arguments are checked in this order: key none, empty or white space (ArgumentNullError "key"), storage none
// ("storage"), serializer none ("serializer"). A save stores the text and saves the storage; a delete removes the
// key and saves the storage too, so that the deletion lasts, and drops the held model. A value that is there but
// cannot be read sets HasLoadError, and the source then refuses to save over it.
//
// Thread safety: none; the main thread only.

#include "engine/core/Debug.h"
#include "host/serialization/DataSourceSerialization.h"
#include "host/serialization/ISerializer.h"
#include "host/storage/DataSource.h"
#include "host/storage/IKeyValueStorage.h"
#include "runtime/Errors.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace Modules::Zellum::Storage {

template <class T> class KeyValueDataSource : public DataSource<T> {
public:
    BRINDLE_OBJECT(KeyValueDataSource)

    KeyValueDataSource(const std::string& identifier, std::string key, std::shared_ptr<IKeyValueStorage> storage,
                       std::shared_ptr<ISerializer> serializer)
        : DataSource<T>(identifier), key_(std::move(key)) {
        if (DataSourceUtilities::IsNullOrWhiteSpace(key_)) {
            throw Runtime::ArgumentNullError("key");
        }
        if (storage == nullptr) {
            throw Runtime::ArgumentNullError("storage");
        }
        if (serializer == nullptr) {
            throw Runtime::ArgumentNullError("serializer");
        }
        storage_ = std::move(storage);
        serializer_ = std::move(serializer);
    }
    KeyValueDataSource(std::string key, std::shared_ptr<IKeyValueStorage> storage,
                       std::shared_ptr<ISerializer> serializer)
        : KeyValueDataSource(std::string(), std::move(key), std::move(storage), std::move(serializer)) {}

    const std::string& Key() const noexcept { return key_; }
    const std::shared_ptr<ISerializer>& Serializer() const noexcept { return serializer_; }
    const std::shared_ptr<IKeyValueStorage>& Storage() const noexcept { return storage_; }

    bool IsExists() override { return storage_->ContainsKey(key_); }

    // The stored model (OnAfterLoad run), neither kept nor linked; none when missing or unreadable.
    std::shared_ptr<T> Peek() {
        bool unreadable = false;
        auto model = DataSourceUtilities::ConvertToDataModel<T>(Read(unreadable));
        if (model != nullptr) {
            DataModelAccess::OnAfterLoad(*model);
        }
        return model;
    }

    void Delete() override {
        storage_->Remove(key_);
        storage_->Save();
        this->ForgetModel();
    }

protected:
    std::shared_ptr<Runtime::Object> LoadDataModel() override {
        bool unreadable = false;
        auto data = Read(unreadable);
        if (unreadable) {
            Engine::Debug::LogError("Data source '" + this->Identifier() + "' holds a new model: the value of key '" +
                                    key_ + "' could not be read and is kept as it is.");
            this->MarkLoadError();
        }
        return data;
    }

    bool SaveDataModel(const T& model) override {
        try {
            std::string text;
            if (!DataSourceSerialization::TrySerializeAsString(*serializer_, text, model) &&
                !DataSourceSerialization::TrySerializeAsStream(*serializer_, text, model)) {
                Engine::Debug::LogError("Unsupported serializer type: '" +
                                        DataSourceSerialization::SerializerTypeName(*serializer_));
                return false;
            }
            storage_->Set(key_, text);
            storage_->Save();
            return true;
        } catch (const Runtime::ArgumentNullError&) {
            LogWithError("Failed to set data. Key is null.");
        } catch (const std::exception&) {
            LogWithError("Failed to serialize object for key '" + key_ + "'. See below for details.");
        }
        return false;
    }

private:
    static void LogWithError(const std::string& text) {
        Engine::Debug::LogError(text);
        Engine::Debug::LogException(std::current_exception());
    }

    std::shared_ptr<Runtime::Object> Read(bool& unreadable) {
        try {
            std::string text;
            if (!storage_->TryGetValue(key_, text)) {
                return nullptr;
            }
            std::shared_ptr<Runtime::Object> data;
            if (!DataSourceSerialization::TryDeserializeAsString(*serializer_, text, data, Runtime::TypeOf<T>()) &&
                !DataSourceSerialization::TryDeserializeAsStream(*serializer_, text, data, Runtime::TypeOf<T>())) {
                Engine::Debug::LogError("Unsupported serializer type: " +
                                        DataSourceSerialization::SerializerTypeName(*serializer_));
                unreadable = true;
                return nullptr;
            }
            return data;
        } catch (const Runtime::ArgumentNullError&) {
            LogWithError("Failed to get data. Key is null");
        } catch (const Runtime::KeyNotFoundError&) {
            LogWithError("Failed to get data by key '" + key_ + "'");
        } catch (const std::exception&) {
            LogWithError("Failed to deserialize object from data by key '" + key_ + "'. See below for details.");
        }
        unreadable = true;
        return nullptr;
    }

    std::string key_;
    std::shared_ptr<IKeyValueStorage> storage_;
    std::shared_ptr<ISerializer> serializer_;
};
BRINDLE_GENERIC_TYPE(KeyValueDataSource, "Modules.Zellum.Storage", "KeyValueDataSource`1", Parameters("T"));

} // namespace Modules::Zellum::Storage
