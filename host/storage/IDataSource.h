#pragma once
// IDataSource<>: a source that loads one data model from a store, hands it out and writes it back; IDataSource<T>
// is the same with the model typed as T (C++ cannot give a class and a class template one name, so the untyped form
// is IDataSource<>).
//
// Beside the loaded state (IsLoaded: a model is held) a source reports HasLoadError: its store held data that
// could not be read, so the model it holds is a new default one. Such a source refuses to save over the unread
// data (Save gives false) until the data is deleted or read again (Close and Load).

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

namespace Modules::Zellum::Storage {

class DataModel;

template <class T = void> class IDataSource;

template <> class IDataSource<void> : public virtual Runtime::Object {
public:
    virtual const std::string& Identifier() const = 0;
    // The loaded model, or none.
    virtual std::shared_ptr<Storage::DataModel> DataModel() const = 0;
    virtual const Runtime::TypeInfo& DataModelType() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool HasLoadError() const = 0;
    virtual bool IsExists() = 0;
    virtual void Load() = 0;
    // Whether the model was written.
    virtual bool Save() = 0;
    // Deletes the stored data and drops the held model, so that nothing writes the data back unasked.
    virtual void Delete() = 0;
    // Drops the held model, saving it first when `save` is true. A failed save keeps the model held (nothing is
    // lost) and gives false; otherwise true.
    virtual bool Close(bool save) = 0;
};
BRINDLE_TYPE(IDataSource<>, "Modules.Zellum.Storage", "IDataSource", Interface);

template <class T> class IDataSource : public virtual IDataSource<> {
public:
    virtual std::shared_ptr<T> TypedDataModel() const = 0;
};

} // namespace Modules::Zellum::Storage
