#pragma once
// DataModel: the base of every data model, a plain record (its fields listed with BRINDLE_FIELDS) that a data
// source loads, hands out and writes back.
//
// DataSource() is the source that loaded the model, set only by the sources and kept as a weak link (the source
// owns the model, not the other way round); it is not a field of the record, so no serializer ever writes it.
// Save asks the source to save (false without one); Close asks it to close with saving.
//
// Thread safety: none; the main thread only.

#include "host/storage/IDataSource.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Modules::Zellum::Storage {

class DataModel : public virtual Runtime::Object {
public:
    BRINDLE_OBJECT(DataModel)

    DataModel() = default;
    // A copy is a model no source loaded, and assigning values to a loaded model keeps it loaded: the link to
    // the source is never copied.
    DataModel(const DataModel& /*other*/) : Runtime::Object() {}
    DataModel& operator=(const DataModel& /*other*/) { return *this; }
    ~DataModel() override = default;

    std::shared_ptr<IDataSource<>> DataSource() const { return dataSource_.lock(); }

    bool Save();
    virtual void Close();

protected:
    virtual void OnAfterLoad() {}
    virtual void OnBeforeSave() {}

private:
    friend class DataModelAccess;

    std::weak_ptr<IDataSource<>> dataSource_;
};
BRINDLE_TYPE(DataModel, "Modules.Zellum.Storage", "DataModel");

// What only the data sources do to a model: link it and call its hooks.
class DataModelAccess {
public:
    DataModelAccess() = delete;

    static void SetDataSource(DataModel& model, const std::shared_ptr<IDataSource<>>& source) {
        model.dataSource_ = source;
    }
    static void OnAfterLoad(DataModel& model) { model.OnAfterLoad(); }
    static void OnBeforeSave(DataModel& model) { model.OnBeforeSave(); }
};

} // namespace Modules::Zellum::Storage
