#pragma once
// DataSource<T>: the generic part of a data source (T derives from DataModel, has a no-argument constructor and a
// field table); FileSystemDataSource<T> and KeyValueDataSource<T> supply the store.
//
// Load: nothing when a model is held. Otherwise the store's raw object (LoadDataModel) is checked to be a T
// (InvalidCastError "The type if data ..." otherwise, and nothing is held), a new T is made when the store gave
// none, its OnAfterLoad runs, it is linked back to this source and held. A store whose data could not be read
// counts as none (the kinds log why) and sets HasLoadError.
//
// Save: false without a model, and false (with an error line) while HasLoadError stands: the unread data is kept
// for recovery rather than replaced by the default model. Otherwise OnBeforeSave, then the kind's SaveDataModel.
//
// Close(save): with a model held, saves first when asked; a save that fails keeps the model held (logged) and
// gives false. Then the model is dropped (it keeps its link to the source). Delete, given by each kind, deletes the
// stored data and drops the model without saving it, so that the next save of every source (the pause's) cannot
// write the deleted data back.
//
// A source is shared (std::shared_ptr) and links its model back to itself, so it derives from
// enable_shared_from_this; make sources with std::make_shared.
//
// Thread safety: none; the main thread only.

#include "engine/core/Debug.h"
#include "host/serialization/SerializableTypes.h"
#include "host/storage/DataModel.h"
#include "host/storage/DataSourceUtilities.h"
#include "host/storage/IDataSource.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Modules::Zellum::Storage {

template <class T>
class DataSource : public virtual IDataSource<T>, public std::enable_shared_from_this<DataSource<T>> {
    static_assert(std::is_base_of_v<Storage::DataModel, T>, "a data model derives from DataModel");

public:
    const std::string& Identifier() const override { return identifier_; }
    std::shared_ptr<T> TypedDataModel() const override { return model_; }
    std::shared_ptr<Storage::DataModel> DataModel() const override { return model_; }
    const Runtime::TypeInfo& DataModelType() const override { return Runtime::TypeOf<T>(); }
    bool IsLoaded() const override { return model_ != nullptr; }
    bool HasLoadError() const override { return loadError_; }

    void Load() override {
        if (model_ != nullptr) {
            return;
        }
        loadError_ = false;
        std::shared_ptr<T> model = DataSourceUtilities::ConvertToDataModel<T>(LoadDataModel());
        if (model == nullptr) {
            model = std::make_shared<T>();
        }
        DataModelAccess::OnAfterLoad(*model);
        DataModelAccess::SetDataSource(*model, this->shared_from_this());
        model_ = std::move(model);
    }

    bool Save() override {
        if (model_ == nullptr) {
            return false;
        }
        if (loadError_) {
            Engine::Debug::LogError("Data source '" + identifier_ +
                                    "' is not saved: its stored data could not be read, and saving would replace it. "
                                    "Delete the data source to start anew, or close and load it to read it again.");
            return false;
        }
        DataModelAccess::OnBeforeSave(*model_);
        return SaveDataModel(*model_);
    }

    bool Close(bool save) override {
        if (model_ == nullptr) {
            return true;
        }
        if (save && !Save()) {
            Engine::Debug::LogError("Data source '" + identifier_ +
                                    "' keeps its model open: it could not be saved before closing.");
            return false;
        }
        model_ = nullptr;
        return true;
    }

protected:
    explicit DataSource(const std::string& identifier)
        : identifier_(identifier.empty() ? DataSourceUtilities::GetIdentifierFromType<T>() : identifier) {
        Serialization::SerializableTypes::Register<T>();
    }

    // The raw object read from the store, or none; MarkLoadError when data was there but could not be read.
    virtual std::shared_ptr<Runtime::Object> LoadDataModel() = 0;
    // Whether the model was written.
    virtual bool SaveDataModel(const T& model) = 0;

    void MarkLoadError() noexcept { loadError_ = true; }
    // Drops the model without saving and forgets a load error: the stored data is gone.
    void ForgetModel() noexcept {
        model_ = nullptr;
        loadError_ = false;
    }

private:
    std::string identifier_;
    std::shared_ptr<T> model_;
    bool loadError_ = false;
};

} // namespace Modules::Zellum::Storage
